// Switching between terms files from the keyboard (F5 lists the files of the
// proposals folder in the terms window, F6 makes the next one current) and
// adding a page's selected words to the current terms.
#pragma once

#include "shared/seam.h"

#include <functional>

namespace vb {
class Form;
class ListBox;
class Menu;
}  // namespace vb

// The position in the terms window's file list of the file made current by
// SelectFUTFile.
extern int& gFUTIndex;

// The parts of the terms window these procedures work on. The window fills
// the seam in when the program starts; asking for the parts loads the window
// when it is not loaded.
struct TermsWindowParts {
    vb::Form* window = nullptr;
    vb::ListBox* lstFUT = nullptr;      // the current terms
    vb::ListBox* lstMoreFUT = nullptr;  // the terms files
    vb::Menu* mnuFile = nullptr;
    vb::Menu* mnuFileDelete = nullptr;
};
extern MainWindowSeam<TermsWindowParts()>& gTermsWindowParts;

// Lists the "*.fut" files of the proposals folder in place of the terms (only
// while the terms window is visible) and gives that list the focus.
void ListFUTFiles();
// Makes the next file of that list current, after the last the first.
void NextFUTFile();
// Makes the file at gFUTIndex of that list current, shows its terms and gives
// the focus back to the text area being edited.
void SelectFUTFile();
// Adds the selected text of the current text area, lower-cased and trimmed,
// to the current terms and writes the terms file.
void AddSelectionToFUT();
