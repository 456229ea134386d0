// Attaches the print, preview and text-report commands to the main window's
// File menu (the toolbar's print image and preview button run the same items).
#pragma once

class MainWindowFace;

void AttachOutputCommands(MainWindowFace& main);
