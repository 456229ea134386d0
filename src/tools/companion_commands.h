// Attaches the commands that open the companion windows (footnotes,
// deposits, contract language editor, titles, preferences, printers, printer
// offsets, event dates) to the main window's menus.
#pragma once

class MainWindowFace;

void AttachCompanionCommands(MainWindowFace& main);
