/*
 * The frequent-terms window: a sorted list of the current terms file's terms, a second list of the
 * proposals folder's .fut files that takes the same place when shown, and buttons that switch
 * auto-complete, add, edit or remove a term, or change the terms' case. Form_Load creates the rest
 * of the button arrays, reads the current terms file and places the window: topmost at its stored
 * or default place on a wide screen, otherwise centered. Picking a file in the second list reads
 * that file and brings the terms list back. AttachTermsWindow hands other code hooks into the
 * window through gTermsWindow and gTermsWindowParts.
 */
#include "tools/frmFUT.h"
#include "platform/program_state.h"

#include <cmath>

#include "document/preference_reading.h"
#include "document/preference_reread.h"
#include "document/terms_edits.h"
#include "shared/core_state.h"
#include "shared/wide_screen.h"
#include "shared/main_window_face.h"
#include "shared/main_menu.h"
#include "shared/document_state.h"
#include "document/page_guides.h"
#include "document/term_lists.h"
#include "pages/page_window.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/eventfilter.h"
#include "platform/files.h"
#include "platform/units.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "storage/file_names.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "storage/terms_file.h"
#include "tools/dialog_helpers.h"
#include "shared/drag_text.h"
#include "tools/frmFile.h"
#include "tools/term_dialogs.h"
#include "document/terms_reading.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct FrmFUTState {
    // True from Form_Load until Form_Unload; the isOpen hook reports it.
    bool FUTOpen = false;
    // Set while arrow keys move through the file list, so the Click each move raises does not read
    // a file; Return or a mouse press clears it.
    bool FUTListArrowKeys = false;
    bool operator==(const FrmFUTState&) const = default;
};
FrmFUTState& TheFrmFUTState() { return vb::ProgramState<FrmFUTState>(); }

}  // namespace

// These globals are references into the state, so putting the state back also resets them.
bool& gFUTOpen = TheFrmFUTState().FUTOpen;
bool& gFUTListArrowKeys = TheFrmFUTState().FUTListArrowKeys;


namespace {

// Indexed by cmdOpt's index; index 0's caption is set again by Form_Load from gAutoComplete.
// kCaseCaptions runs lower, proper, upper, the order cmdCase_Click maps indexes to.
const char* const kOptCaptions[] = {"Disable Auto Complete", "Add New Term to List", "Edit Selected Term",
                                    "Remove Selected Term"};
const char* const kCaseCaptions[] = {"abc", "Abc", "ABC"};

// Whether the current terms file may be deleted: a legal name ending in
// ".fut" that names a file of the proposals folder exactly.
bool DeletableTermsFile(const QString& name)
{
    return IsLegalFileName(name) && name.endsWith(QStringLiteral(".fut"), Qt::CaseInsensitive) &&
           vb::ResolveName(gProposalsFolder, name) == name;
}

}  // namespace

// Every caller gets the window loaded, and loading runs Form_Load; AttachTermsWindow's comment
// says why two hooks avoid this.
frmFUT& TermsWindow()
{
    frmFUT& w = vb::Instance<frmFUT>();
    w.Load();
    return w;
}

// Only index 0 of each button array is made here; Form_Load adds the others, which take their
// events from the Design() handlers set below.
frmFUT::frmFUT() : vb::Form(QStringLiteral("frmFUT"))
{
    SetCaption(QStringLiteral("Frequent Terms"));
    SetBorderStyle(2);
    SetMaxButton(false);
    SetWidth(kFUTDesignWidth);
    SetHeight(kFUTDesignHeight);

    lstFUT.SetSorted(true);
    lstFUT.Move(60, 60, 2535, 1230);
    lstMoreFUT.SetSorted(true);
    lstMoreFUT.Move(60, 60, 2535, 1230);
    // The file list lies exactly over the terms list and starts hidden; the two take turns, and
    // the gray marks the file list.
    lstMoreFUT.SetBackColor(0xC0C0C0);
    lstMoreFUT.SetVisible(false);
    picOpt.SetBorderStyle(0);
    picOpt.Move(120, 3000, 2415, 1455);

    cmdOpt(0).SetContainer(&picOpt);
    cmdOpt(0).SetCaption(QString::fromLatin1(kOptCaptions[0]));
    cmdOpt(0).Move(0, 0, 2355, 255);
    cmdCase(0).SetContainer(&picOpt);
    cmdCase(0).SetCaption(QString::fromLatin1(kCaseCaptions[0]));
    cmdCase(0).Move(0, 1200, 675, 255);

    cmdOpt.Design().Events.Click = [this](int i) { cmdOpt_Click(i); };
    cmdCase.Design().Events.Click = [this](int i) { cmdCase_Click(i); };
    lstFUT.Events.MouseDown = [this](int, int button, int, double, double) { lstFUT_MouseDown(button); };
    lstFUT.Events.MouseMove = [this](int, int button, int, double, double) { lstFUT_MouseMove(button); };
    lstFUT.Events.MouseUp = [this](int, int, int, double, double) { lstFUT_MouseUp(); };
    lstMoreFUT.Events.Click = [this](int) { lstMoreFUT_Click(); };
    lstMoreFUT.Events.KeyDown = [this](int, int& keyCode, int) { lstMoreFUT_KeyDown(keyCode); };
    lstMoreFUT.Events.MouseDown = [this](int, int, int, double, double) { lstMoreFUT_MouseDown(); };

    mnuFileShowAll.Click = [this] { mnuFileShowAll_Click(); };
    mnuFileOpenFUT.Click = [this] { mnuFileOpenFUT_Click(); };
    mnuFileNewFUT.Click = [this] { mnuFileNewFUT_Click(); };
    mnuFileDelete.Click = [this] { mnuFileDelete_Click(); };
    mnuFileDefaultFUT.Click = [this] { mnuFileDefaultFUT_Click(); };
    mnuWindowSavePosition.Click = [this] { mnuWindowSavePosition_Click(); };
}

void frmFUT::Form_Load()
{
    // Buttons 1 to 3 stack 300 twips apart (tops 300, 600, 900); case buttons 1 and 2 sit at lefts
    // 840 and 1680 beside button 0.
    for (int i = 1; i <= 3; ++i) {
        cmdOpt.Load(i);
        cmdOpt(i).SetCaption(QString::fromLatin1(kOptCaptions[i]));
        cmdOpt(i).Move(0, 300.0 * i, 2355, 255);
        cmdOpt(i).SetVisible(true);
    }
    for (int i = 1; i <= 2; ++i) {
        cmdCase.Load(i);
        cmdCase(i).SetCaption(QString::fromLatin1(kCaseCaptions[i]));
        cmdCase(i).Move(840.0 * i, 1200, 675, 255);
        cmdCase(i).SetVisible(true);
    }
    ShowDesignedControls(*this);

    gFUTOpen = true;
    // Opening the window always switches auto-complete on.
    gAutoComplete = true;
    ReadFrequentlyUsedTerms();
    // The caption drops the last four characters, the extension: "Default Terms.fut" shows as
    // "Default Terms".
    SetCaption(vb::Left(gFUTFile, gFUTFile.size() - 4));
    cmdOpt(0).SetCaption(gAutoComplete ? QStringLiteral("Disable Auto Complete")
                                       : QStringLiteral("Enable Auto Complete"));

    const double tx = gTwipsPerPixelX;
    const double ty = gTwipsPerPixelY;
    if (IsWideScreen()) {
        double left = gFUTLeft, top = gFUTTop, width = gFUTWidth, height = gFUTHeight;
        // No stored place: the design size at the right edge of the screen.
        if (width <= 0 || height <= 0) {
            width = kFUTDesignWidth;
            height = kFUTDesignHeight;
            left = vb::Screen::Width() - width - 300;
            top = 1200;
        }
        SetTopMost(true);
        Move(OnWholePixels(left, tx), OnWholePixels(top, ty), OnWholePixels(width, tx), OnWholePixels(height, ty));
        Show();
    } else {
        CenterForm(*this);
    }
}

void frmFUT::Form_Resize()
{
    // Below 2000 twips of inner height nothing is laid out. At 3000 twips high and 2700 wide, both
    // lists become 1245 by 2550 and the button panel moves to top 1455, centered.
    if (ScaleHeight() < 2000)
        return;
    const double width = ScaleWidth() - 150;
    if (width < 0) {
        vb::MsgBox(QStringLiteral("Can't resize this window that small. Minimize the window if you need more space."));
        return;
    }
    const double height = ScaleHeight() - 1755;
    lstFUT.SetHeight(height);
    lstFUT.SetWidth(width);
    lstMoreFUT.SetHeight(height);
    lstMoreFUT.SetWidth(width);
    picOpt.SetTop(lstFUT.Height() + 210);
    picOpt.SetLeft(ScaleWidth() / 2 - picOpt.Width() / 2);
}

void frmFUT::Form_Unload(int&) { gFUTOpen = false; }

void frmFUT::Form_DblClick() { ShowWindowRectangle(*this); }

void frmFUT::cmdOpt_Click(int Index)
{
    switch (Index) {
    case 0:
        // The caption itself holds the button's state; it is compared with the exact text to
        // choose which way to switch.
        if (cmdOpt(0).Caption() == QStringLiteral("Disable Auto Complete")) {
            cmdOpt(0).SetCaption(QStringLiteral("Enable Auto Complete"));
            gAutoComplete = false;
        } else {
            cmdOpt(0).SetCaption(QStringLiteral("Disable Auto Complete"));
            gAutoComplete = true;
        }
        break;
    case 1:
        vb::Instance<frmAddFUT>().Show();
        break;
    case 2:
        // A negative ListIndex means no term is selected.
        if (lstFUT.ListIndex() < 0) {
            vb::MsgBox(QStringLiteral("Nothing selected to edit."));
            return;
        }
        OpenTermEditor(lstFUT.Text());
        break;
    case 3:
        if (lstFUT.ListIndex() < 0) {
            vb::MsgBox(QStringLiteral("Nothing selected to remove."));
            return;
        }
        // Removing the last term leaves an empty terms file.
        SaveFrequentlyUsedTerms({TermsEdit::Remove, lstFUT.Text(), {}});
        break;
    default:
        break;
    }
}

void frmFUT::cmdCase_Click(int Index)
{
    // Each step is passed over when it fails and the next one runs: the
    // list shows the terms as far as they could be changed.
    vb::Try([&] { lstFUT.SetVisible(false); });
    vb::Try([&] {
        // Index 0 lowers, 1 proper-cases, any other index upper-cases.
        const int mode = Index == 0 ? vb::vbLowerCase : Index == 1 ? vb::vbProperCase : vb::vbUpperCase;
        // gTermCount is the last used index, inclusive; the size check keeps the loop inside
        // gTerms when the two disagree.
        for (int i = 0; i <= gTermCount && i < gTerms.size(); ++i)
            gTerms[i] = vb::StrConv(gTerms[i], mode);
        // The file takes the new case with the next add, edit or removal
        // made on it.
        PendTermsCase(mode);
    });
    vb::Try([&] {
        lstFUT.Clear();
        // The list is refilled with terms 0 through gTermCount, the same span the loop changed.
        lstFUT.AddItems(gTerms.mid(0, gTermCount + 1));
        lstFUT.SetVisible(true);
    });
}

void frmFUT::lstFUT_MouseDown(int Button)
{
    // A left press only arms the drag; the move below starts it.
    if (Button == vb::vbLeftButton)
        dragArmed_ = true;
}

void frmFUT::lstFUT_MouseMove(int Button)
{
    // A drag starts only with the left button held, the drag armed and a term selected; the
    // selected text goes into gDragText for the drop.
    if (!dragArmed_ || !(Button & vb::vbLeftButton) || lstFUT.ListIndex() < 0)
        return;
    gDragText = lstFUT.Text();
    // The drag takes the mouse until the drop: its release never reaches
    // the list, so the drag is disarmed here.
    dragArmed_ = false;
    lstFUT.Drag(vb::vbBeginDrag);
}

// A release without a drag disarms, so a later move without a fresh press starts nothing.
void frmFUT::lstFUT_MouseUp() { dragArmed_ = false; }

void frmFUT::lstMoreFUT_KeyDown(int KeyCode)
{
    // Up and Down move the selection without choosing; Return clears the flag first so
    // PickTermsFile goes on.
    if (KeyCode == vb::vbKeyUp || KeyCode == vb::vbKeyDown) {
        gFUTListArrowKeys = true;
    } else if (KeyCode == vb::vbKeyReturn) {
        gFUTListArrowKeys = false;
        PickTermsFile();
    }
}

void frmFUT::lstMoreFUT_MouseDown() { gFUTListArrowKeys = false; }

void frmFUT::lstMoreFUT_Click() { PickTermsFile(); }

void frmFUT::PickTermsFile()
{
    // While the flag is set, the Click raised by an arrow key is ignored.
    if (gFUTListArrowKeys)
        return;
    if (lstMoreFUT.ListIndex() < 0) {
        vb::MsgBox(QStringLiteral("No list selected."));
        return;
    }
    // Each step is passed over when it fails and the next one runs; the
    // terms reader reports its own failures.
    vb::Try([&] { gFUTFile = lstMoreFUT.Text(); });
    vb::Try([] { ReadFrequentlyUsedTerms(); });
    vb::Try([&] { lstMoreFUT.SetVisible(false); });
    vb::Try([&] { lstFUT.SetVisible(true); });
    vb::Try([&] { mnuFileDelete.SetEnabled(true); });
    // Focus goes back to the active text area of the current page, when one is open.
    vb::Try([] {
        if (gCurrentForm)
            gCurrentForm->txt(gCurrentArea).SetFocus();
    });
}

void frmFUT::mnuFileShowAll_Click()
{
    // Dir returns the .fut files of the proposals folder; an empty list means none.
    if (vb::Dir(gProposalsFolder, QStringLiteral("*.fut")).isEmpty()) {
        vb::MsgBox(QStringLiteral("No file exists."));
        return;
    }
    ListFUTFiles();
}

void frmFUT::mnuFileOpenFUT_Click()
{
    // These globals tell the file browser which files to offer before it is shown.
    gFileDialogPattern = QStringLiteral("*.fut");
    gFileDialogOther = true;
    frmFile& browser = vb::Instance<frmFile>();
    browser.SetCaption(QStringLiteral("Opening Frequent Terms File"));
    browser.Show();
}

void frmFUT::mnuFileNewFUT_Click()
{
    CreateNewFUTFile();
    // When no new file was made the window is left as it was.
    if (!gNewFUTCreated)
        return;
    // The window names the new, empty list its commands now act on.
    FollowCurrentTermsFile();
    vb::Instance<frmAddFUT>().Show();
    lstFUT.Clear();
}

void frmFUT::mnuFileDelete_Click()
{
    // Deleting acts only while the terms list, not the file list, is showing.
    if (!lstFUT.Visible() || lstMoreFUT.Visible())
        return;
    if (vb::Dir(gProposalsFolder, QStringLiteral("*.fut")).isEmpty()) {
        vb::MsgBox(QStringLiteral("No file to delete."));
        return;
    }
    // Only a terms file of the proposals folder, named exactly, is deleted;
    // a failure is told below with the missing file's message.
    const bool deleted = DeletableTermsFile(gFUTFile) &&
                         vb::Try([] { vb::Kill(gProposalsFolder + gFUTFile); });
    if (!deleted) {
        vb::MsgBox(QStringLiteral("File not Found."));
        return;
    }
    lstFUT.Clear();
    gFUTIndex = 0;
    // The first remaining terms file becomes current; with none left the
    // standard list is made anew.
    const QStringList remaining = vb::Dir(gProposalsFolder, QStringLiteral("*.fut"));
    lstMoreFUT.Clear();
    lstMoreFUT.AddItems(remaining);
    if (remaining.isEmpty()) {
        gFUTFile = QStringLiteral("Default Terms.fut");
        ReadFrequentlyUsedTerms();
        return;
    }
    // SelectFUTFile makes a remaining file current; when it fails, the same missing-file message
    // is shown.
    vb::TryCatch(SelectFUTFile, [] { vb::MsgBox(QStringLiteral("File not Found.")); });
}

void frmFUT::mnuFileDefaultFUT_Click()
{
    gPrefFUTFile = gFUTFile;
    SetPreferenceLine(25, QStringLiteral("Frequent Terms File:") + gFUTFile);
    SavePreferencesKeepingProposalLook();
}

void frmFUT::mnuWindowSavePosition_Click()
{
    gFUTLeft = static_cast<float>(Left());
    gFUTTop = static_cast<float>(Top());
    gFUTWidth = static_cast<float>(Width());
    gFUTHeight = static_cast<float>(Height());
    gFUTPositionText = QStringLiteral("Left=") + vb::CStrSingle(static_cast<float>(gFUTLeft)) +
                       QStringLiteral(":Top=") + vb::CStrSingle(static_cast<float>(gFUTTop)) +
                       QStringLiteral(":Width=") + vb::CStrSingle(static_cast<float>(gFUTWidth)) +
                       QStringLiteral(":Height=") + vb::CStrSingle(static_cast<float>(gFUTHeight));
    SetPreferenceLine(28, QStringLiteral("FUT Position:") + gFUTPositionText);
    SaveUserPreferences();
}

void AttachTermsWindow()
{
    // Each hook closes over nothing but globals, so one call is enough for the run.
    gTermsWindow.isOpen = [] { return gFUTOpen; };
    // Reading the terms without the window (a narrow screen) must not load
    // it: loading switches auto-complete on against the preference. The
    // window's own load reads the terms and sets both anew.
    gTermsWindow.setCaption = [](const QString& caption) {
        if (vb::InstanceExists<frmFUT>())
            TermsWindow().SetCaption(caption);
    };
    gTermsWindow.enableFileMenu = [] {
        if (vb::InstanceExists<frmFUT>())
            TermsWindow().mnuFile.SetEnabled(true);
    };
    // Reading or filling the list loads the window when it is not loaded.
    gTermsWindow.listItems = [] {
        frmFUT& w = TermsWindow();
        QStringList items;
        items.reserve(w.lstFUT.ListCount());
        for (int i = 0; i < w.lstFUT.ListCount(); ++i)
            items << w.lstFUT.List(i);
        return items;
    };
    gTermsWindow.fillList = [](const QStringList& terms) {
        frmFUT& w = TermsWindow();
        w.lstFUT.Clear();
        w.lstFUT.AddItems(terms);
    };
    // Gives pointers to the window and its two lists, File menu and Delete item; the window is
    // loaded first.
    gTermsWindowParts = [] {
        frmFUT& w = TermsWindow();
        return TermsWindowParts{&w, &w.lstFUT, &w.lstMoreFUT, &w.mnuFile, &w.mnuFileDelete};
    };
}
