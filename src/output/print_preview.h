// The print preview: the shown page drawn onto itself as it prints, its
// controls hidden; Resume Editing gives the editable page back. The main
// window's preview button and the File menu's Print Preview and Resume
// Editing items switch between the two, by the button's caption.
#pragma once

class PageWindow;

void TogglePrintPreview();

// Ends a preview of the main window's shown page (the argument is not
// used): clears the drawing and shows again every control not tagged "Hide".
// Errors are reported as "ResumeEditing".
void ResumeEditing(PageWindow* page = nullptr);
