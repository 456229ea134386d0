/*
 * Attaches the main window's menu commands, each to a named function or to a lambda that shows the
 * matching window through vb::Instance. It also gives the footnotes window the callback that
 * updates the main window's footnote icon.
 */
#include "tools/companion_commands.h"

#include "shared/main_window_face.h"
#include "storage/footnotes_file.h"
#include "tools/frmDates.h"
#include "tools/frmDeposits.h"
#include "tools/frmEditor.h"
#include "tools/frmNotes.h"
#include "tools/frmPOffsets.h"
#include "tools/frmPref.h"
#include "tools/frmPrinters.h"
#include "tools/frmTitle.h"
#include "document/companion_files.h"

void AttachCompanionCommands(MainWindowFace& main)
{
    main.mnuFileOpenFootnotes.Click = OpenFootnotesWindow;
    main.mnuManageDeposits.Click = [] { vb::Instance<frmDeposits>().Show(); };
    main.mnuManageEditor.Click = OpenContractEditor;
    main.mnuEditTitles.Click = [] { vb::Instance<frmTitle>().Show(); };
    main.mnuOptUserPref.Click = [] { vb::Instance<frmPref>().Show(); };
    main.mnuOptPrinter.Click = ChangeDefaultPrinter;
    main.mnuToolsPrinterOffsets.Click = [] { vb::Instance<frmPOffsets>().Show(); };
    main.mnuViewEventDates.Click = [] { ShowEventDates(false, false); };
    main.mnuViewExpiredEvents.Click = [] { ShowEventDates(true, false); };
    main.mnuViewNewEvents.Click = [] { ShowEventDates(false, true); };
    // The footnotes window calls this with whether notes exist. It copies picture 1 of imgFNote
    // into imgFootNotes when notes exist, and picture 0 otherwise.
    gFootnotesWindow.showFootnoteIcon = [](bool present) {
        MainWindowFace& m = MainWindow();
        m.imgFootNotes.SetPicture(m.imgFNote(present ? 1 : 0).Picture());
    };
}
