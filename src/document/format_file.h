// Format files ("<name>.fmt"): a reusable page layout (bold rows, tax-exempt
// marks, quantity rows with their texts, template texts of text areas,
// changed labels, the page-1 logo and the common text font). Saved from the
// layout on screen; opened and applied whenever a new proposal starts while
// a format is current.
#pragma once

#include <QString>

#include "shared/format_open.h"         // gFormatOpen: a format is current
#include "shared/preference_targets.h"  // gFormatLogoFile, gFormatLogoLeft, gFormatLogoTop:
                                         // the format's logo and its place in twips

// The current format's file name with ".fmt"; "" while it has none.
extern QString& gFormatFile;
// The format on view: the folder and name of the file it was opened from or
// last written to ("" while it has none). A reading of the preferences moves
// gFormatFolder, where a new format goes, but not this: the save, the delete
// and each new proposal act on the format's own file.
extern QString& gFormatOnViewFolder;
extern QString& gFormatOnViewFile;
// A format is opened from `folder` + `name` (a pick in the file browser, the
// default format of a new proposal): it becomes the current format's file and
// the format on view.
void TakeFormatFile(const QString& folder, const QString& name);
// The format named gFormatFile is the one on view, with a file of its own.
bool FormatOnViewIsCurrent();
// The layout no longer shows a format's file (cleared or deleted).
void ForgetFormatOnView();
// One-shot requests of the format commands, cleared at the end of every save.
extern bool& gSaveFormatAs;         // ask for a new name even when the format has one
extern bool& gSaveFormatAsDefault;  // record the saved file as the default format

// A format line put a logo on page 1; the new-proposal reset takes it and clears this.
extern bool& gFormatLogoSet;
// The page-1 logo was moved, replaced or set by a format (the format counts as changed).
extern bool& gLogoChanged;

// Saves the layout on screen as the current format: asks for a name when the
// format has none or gSaveFormatAs is set ("Please input the File Name
// below.", "Saving File As..."), refuses an empty or illegal name, asks
// before a typed name replaces an existing file, collects the text areas'
// features, builds the format lines and writes them: a typed name into
// gFormatFolder (the proposals folder when empty), the format on view back
// into its own file. A named format that is not the one on view asks before
// it replaces a file of its name. A file changed since it was read (or since
// the user was asked whether to replace it) is asked about as another
// computer's save ("File Changed on Another Computer"), judged under the
// file's lock; No writes nothing. With gSaveFormatAsDefault the file also
// becomes the default format in the preferences. Afterwards the format is
// current and the main window's caption names it. Both request flags are
// cleared whatever happened. True when the file was written.
bool SaveFileFormat();

// Copies the texts of the non-amount text areas of pages 1 to 5 that hold
// text into gFormatTextProps, then builds gFormatLines (BuildFormatLines).
// Errors are reported as "AssignFormatPropChanges".
void AssignFormatPropChanges();
// Builds gFormatLines from the format tables, the logo and the common text
// font, and sets Listed of every changed format label and clears QtyPending
// of every listed quantity row.
void BuildFormatLines();

// Reads the format on view (taken from gFormatFolder + gFormatFile when it
// names another file than gFormatFile) into gFormatLines (gFormatTextProps is
// cleared first) and, when it holds a line, makes the format current, names
// it in the main window's caption and applies it (ParseFormatFile, then
// ApplyFormatBold). A file that can't be read is reported under
// "<folder><file>:OpenFormatFile".
void OpenFormatFile();

// Applies gFormatLines to the pages, gFormatTextProps, gFormatLabelProps and
// gLabelPropsSaved, up to the first empty line or a label line cut short,
// with gSuppressPageEvents held. A line that can't be applied is skipped and
// nothing is reported; a logo line records the format's logo even when its
// picture can't be loaded.
void ParseFormatFile();

// Makes bold every text area of pages 1 to 5 whose format record is bold.
void ApplyFormatBold();

// The main window's caption while a format is current.
QString FormatCaption();
