/*
 * Runs the address window's record view: eleven text boxes placed from parallel layout tables, the
 * sorted name list, the Save and Exit buttons, and the menus that open, save, delete, print, find,
 * copy and merge records. The constructor designs element 0 of each control array and wires its
 * events, and Form_Load then loads the other elements from the same tables, so the design has to
 * come first. Every box edit passes through txt_Change, which takes out text the box cannot store,
 * marks the boxes that differ from the baseline and enables menus. Shared global flags decide
 * whether a record is being displayed, the company data is being edited or a batch is running.
 * Saving, deleting, finding and opening records are handed to helper functions that share that
 * state.
 */
#include "addressbook/frmAddress.h"

#include "addressbook/address_state.h"
#include "addressbook/address_store.h"
#include "addressbook/batch_end.h"
#include "addressbook/batch_state.h"
#include "addressbook/book_search.h"
#include "addressbook/company_info.h"
#include "addressbook/record_checks.h"
#include "addressbook/record_open.h"
#include "pages/frmP1.h"
#include "pages/page_window.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/eventfilter.h"
#include "platform/keys_owner.h"
#include "platform/printer.h"
#include "platform/system.h"
#include "platform/units.h"
#include "platform/vbdates.h"
#include "platform/vbstrings.h"
#include "shared/document_state.h"
#include "shared/error_report.h"
#include "shared/printer_state.h"
#include "storage/preferences.h"

namespace {

// Four parallel tables in twips, indexed by box 0 to 10. Boxes 4 and 5, and 6 and 7, share a row
// (tops 2760 and 3360), with the second of each pair at left 2280 and both at half width 1815.
constexpr int kBoxTop[] = {360, 960, 1560, 2160, 2760, 2760, 3360, 3360, 3960, 4560, 5160};
constexpr int kBoxLeft[] = {120, 120, 120, 120, 120, 2280, 120, 2280, 120, 120, 120};
constexpr int kBoxWidth[] = {3975, 3975, 3975, 3975, 1815, 1815, 1815, 1815, 3975, 3975, 3975};
constexpr int kBoxTag[] = {40, 40, 40, 40, 20, 20, 20, 20, 40, 40, 200};

// The default caption of each box's label, by box index; Form_Load relabels some of them for the
// business book.
const QString kLoadCaptions[kAddressBoxCount] = {
    QStringLiteral("Name"), QStringLiteral("Address 1"), QStringLiteral("Address 2"),
    QStringLiteral("City, State Zip"), QStringLiteral("Phone"), QStringLiteral("Work Phone"),
    QStringLiteral("Cell Phone"), QStringLiteral("Event Date"), QStringLiteral("Other Contact"),
    QStringLiteral("Email"), QStringLiteral("Notes")};

// "1234567890" (ten digits, blanks around allowed) as "(123) 456-7890";
// any other text is no phone number to reformat.
bool FormatPhone(const QString& text, QString& formatted)
{
    // Trimming first is what allows blanks around the number: " 5551234567 " still counts as ten
    // characters.
    const QString t = text.trimmed();
    if (t.size() != 10)
        return false;
    // Only the ASCII digits 0 to 9 pass, so any other character refuses the reformat.
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // The parts are left(3), mid(3, 3) and the last four from mid(6): "5551234567" becomes "(555)
    // 123-4567".
    formatted = QStringLiteral("(") + t.left(3) + QStringLiteral(") ") + t.mid(3, 3) + QStringLiteral("-") + t.mid(6);
    return true;
}

}  // namespace

// Every caller gets a loaded window: the first call loads it, and later calls return the same
// instance.
frmAddress& AddressWindow()
{
    frmAddress& w = vb::Instance<frmAddress>();
    if (!w.IsLoaded())
        w.Load();
    return w;
}

// Checks only whether the instance exists, without making it.
bool AddressWindowLoaded() { return vb::InstanceExists<frmAddress>(); }

// Only the design happens here; the runtime elements of the control arrays are loaded in
// Form_Load.
frmAddress::frmAddress()
{
    SetCaption(QStringLiteral("Address Book"));
    SetBorderStyle(1);
    SetWidth(7575);
    SetHeight(7650);
    DesignRecordView();
    DesignImportPanel();
}

void frmAddress::DesignRecordView()
{
    // Only element 0 of txt is designed here. Each handler takes the element's index, so one
    // handler serves every box in the array.
    vb::TextBox& box = txt.Design();
    box.Move(kBoxLeft[0], kBoxTop[0], kBoxWidth[0], 285);
    box.SetHideSelection(false);
    box.Events.Change = [this](int i) { txt_Change(i); };
    box.Events.GotFocus = [this](int i) { txt_GotFocus(i); };
    box.Events.KeyDown = [this](int i, int& k, int s) { txt_KeyDown(i, k, s); };
    box.Events.KeyPress = [this](int i, int& a) { txt_KeyPress(i, a); };
    box.Events.KeyUp = [this](int i, int& k, int s) { txt_KeyUp(i, k, s); };
    box.Events.DblClick = [this](int i) { txt_DblClick(i); };
    box.Events.MouseMove = [this](int i, int, int, double, double) { txt_MouseMove(i); };
    lblInfo.Design().SetAutoSize(true);
    lblInfo.Design().SetBackStyle(0);
    // Each label sits 240 twips above its box and 60 twips in from the box's left edge.
    lblInfo.Design().Move(kBoxLeft[0] + 60, kBoxTop[0] - 240);
    lblInfo.Design().SetCaption(kLoadCaptions[0]);

    lstNames.Move(4260, 360, 3075, 6495);
    lstNames.SetSorted(true);
    lstNames.Events.Click = [this](int) { lstNames_Click(); };
    cmdExit.Move(120, 6540, 1815, 315);
    cmdExit.SetCaption(QStringLiteral("Exit without Saving"));
    cmdExit.Events.Click = [this](int) { cmdExit_Click(); };
    cmdSave.Move(2280, 6540, 1815, 315);
    cmdSave.SetCaption(QStringLiteral("Save"));
    cmdSave.Events.Click = [this](int) { cmdSave_Click(); };

    mnuFileOpenClientele.Click = [this] { mnuFileOpenClientele_Click(); };
    mnuFileOpenBusiness.Click = [this] { mnuFileOpenBusiness_Click(); };
    mnuFileNew.Click = [this] { mnuFileNew_Click(); };
    mnuFileDelete.Click = [this] { mnuFileDelete_Click(); };
    mnuFileSave.Click = [this] { mnuFileSave_Click(); };
    mnuFilePrint.Click = [this] { mnuFilePrint_Click(); };
    mnuEditFind.Click = [this] { mnuEditFind_Click(); };
    mnuEditFindAgain.Click = [this] { mnuEditFindAgain_Click(); };
    mnuOptMerge.Click = [this] { mnuOptMerge_Click(); };
    mnuOptMergeExit.Click = [this] { mnuOptMergeExit_Click(); };
    mnuOptMergeCeremony.Click = [this] { mnuOptMergeCeremony_Click(); };
    mnuOptCopyNameAddress.Click = [this] { mnuOptCopyNameAddress_Click(); };
    mnuOptCopyAll.Click = [this] { mnuOptCopyAll_Click(); };
    mnuToolsImportBatch.Click = [this] { mnuToolsImportBatch_Click(); };
}

void frmAddress::Form_Load()
{
    SetCaption(QStringLiteral("Address Book"));
    // The loop starts at 1 because element 0 was designed in the constructor. Box 10 (Notes) is
    // the only multi-line box, and it is 1245 twips tall instead of 285.
    for (int i = 1; i < kAddressBoxCount; ++i) {
        txt.Load(i);
        if (i == 10)
            txt(i).SetMultiLine(true);
        txt(i).Move(kBoxLeft[i], kBoxTop[i], kBoxWidth[i], i == 10 ? 1245 : 285);
        txt(i).SetVisible(true);
        lblInfo.Load(i);
        lblInfo(i).Move(kBoxLeft[i] + 60, kBoxTop[i] - 240);
        lblInfo(i).SetCaption(kLoadCaptions[i]);
        lblInfo(i).SetVisible(true);
    }
    // The hint above the name list.
    lblInfo.Load(11);
    lblInfo(11).Move(4320, 120);
    lblInfo(11).SetCaption(QStringLiteral("Click to Open Record"));
    lblInfo(11).SetVisible(true);
    // This loop starts at 0, so the designed box gets its tag too.
    for (int i = 0; i < kAddressBoxCount; ++i)
        txt(i).SetTag(QString::number(kBoxTag[i]));
    // Format labels 1 to 8 are loaded 300 twips apart, starting at 420; element 0 was designed at
    // 120.
    for (int i = 1; i < 9; ++i) {
        lblFormat.Load(i);
        lblFormat(i).Move(60, 120 + 300 * i, 2475, 255);
        lblFormat(i).SetVisible(true);
    }
    // The captions and tips are parallel by option index; the CSV option has an empty tip.
    static const char* const kListCaptions[] = {"Fields Separated by Carriage Returns", "Fields Separated by Commas",
                                                "Fields Separated by Tabs", "Microsoft CSV Address Book"};
    static const char* const kListTips[] = {
        "Fields separated by Carriage Returns, Records separated by Double Carriage Returns.",
        "Fields separated by Commas, Records separated by Carriage Returns.",
        "Fields separated by Tabs, Records separated by Carriage Returns.", ""};
    // Option 0 is designed, so only options 1 to 3 are loaded and placed, 240 twips apart; all
    // four get their caption and tip.
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            optList.Load(i);
            optList(i).Move(180, 240 + 240 * i, 3195, 255);
            optList(i).SetVisible(true);
        }
        optList(i).SetCaption(QString::fromLatin1(kListCaptions[i]));
        optList(i).SetToolTipText(QString::fromLatin1(kListTips[i]));
    }
    // The carriage-return list is the type selected by default.
    optList(0).SetValue(true);

    if (gCompanyInfoMode) {
        LoadCompanyInfo(*this);
    } else {
        SetCaption(QStringLiteral("Address Book/") + gAddressBookFile);
        // With the flag set, txt_Change returns at once, so clearing the boxes marks no field and
        // enables no menu.
        gSuppressFieldEvents = true;
        for (int i = 0; i < kAddressBoxCount; ++i)
            txt(i).SetText(QString());
        gSuppressFieldEvents = false;
        // Only the two known books are relabelled; any other file keeps the captions from
        // kLoadCaptions for boxes 0, 5 and 8.
        if (gAddressBookFile == kPersonalBookFile || gAddressBookFile == kBusinessBookFile) {
            const bool business = gAddressBookFile == kBusinessBookFile;
            lblInfo(0).SetCaption(QStringLiteral("Name"));
            lblInfo(5).SetCaption(business ? QStringLiteral("Fax") : QStringLiteral("Work Phone"));
            lblInfo(8).SetCaption(business ? QStringLiteral("Contact") : QStringLiteral("Other Contact"));
        }
        lblInfo(6).SetCaption(QStringLiteral("Cell Phone"));
        lblInfo(7).SetCaption(QStringLiteral("Event Date"));
        lblInfo(9).SetCaption(QStringLiteral("Email"));
        cmdSave.SetCaption(QStringLiteral("Save"));
        // The order matters: everything is disabled first, and then only the options fit for a
        // loaded book are enabled again.
        DisableAllMenuOptions();
        EnableLoadMenuOptions();
    }
    // The designed controls come up with the window.
    for (vb::Control* c : Controls())
        if (c->Visible())
            c->SetVisible(true);
}

void frmAddress::Form_Unload(int&)
{
    // These flags are cleared so that the next load starts with no company role, no open book and
    // no pending change.
    gCompanyInfoMode = false;
    gAddressBookOpen = false;
    gRecordChanged = false;
    // Closing abandons a batch under way: nothing of it is left to go on
    // when the window opens again, maybe on the other book.
    if (gBatchUnderWay) {
        ForgetBatch();
        gCSVImportMode = false;
    }
    ReleaseFindCopy();
    // Passed over: only the focus goes back to the page being edited, and a
    // page already gone or unable to take it loses nothing.
    vb::Try([] {
        if (gCurrentForm && gCurrentForm->Visible())
            gCurrentForm->SetFocus();
    });
}

// ---- Boxes ----------------------------------------------------------------

void frmAddress::txt_Change(int index)
{
    // Set while boxes are being filled in code, so no text check or change mark applies.
    if (gSuppressFieldEvents)
        return;
    // A pasted line break or control character is cut at once; a record
    // read from the book is shown as it is stored.
    if (!gDisplayingRecord) {
        // Setting the kept text fires txt_Change again. That second pass finds the text storable
        // and does the marking, which is why this pass returns.
        const QString kept = StorableBoxText(index, txt(index).Text());
        if (kept != txt(index).Text()) {
            vb::Beep();
            txt(index).SetText(kept);
            return;
        }
    }
    if (gCompanyInfoMode) {
        CompanyBoxChanged();
        return;
    }
    // Menus come on only once the name box holds something other than blanks. The two merge
    // options and the ceremony merge are exclusive: which one is enabled depends on the book.
    if (!txt(0).Text().trimmed().isEmpty()) {
        EnableTextChangeMenuOptions();
        const bool business = IsBusinessBook();
        mnuOptMerge.SetEnabled(!business);
        mnuOptMergeExit.SetEnabled(!business);
        mnuOptMergeCeremony.SetEnabled(business);
    }
    // While a record is being displayed, each change only moves the baseline, so text read from
    // the book never counts as changed.
    if (gDisplayingRecord) {
        gFieldBaseline[index] = txt(index).Text();
        return;
    }
    // The mark compares the text with the baseline, so typing back the stored text clears the mark
    // again.
    gFieldChanged[index] = txt(index).Text() != gFieldBaseline[index];
    ShowChangedFields();
}

void frmAddress::txt_GotFocus(int index) { gLastField = index; }

// Returns -1 past the last box. In the company role box 7 is skipped and box 9 is the last, so 6
// leads to 8 and 9 leads to -1; otherwise 10 leads to -1.
int frmAddress::NextBox(int index) const
{
    if (gCompanyInfoMode) {
        if (index == 9)
            return -1;
        return index == 6 ? 8 : index + 1;
    }
    return index >= 10 ? -1 : index + 1;
}

// Mirrors NextBox: box 0 gives -1, and in the company role 8 goes back to 6.
int frmAddress::PreviousBox(int index) const
{
    if (index == 0)
        return -1;
    if (gCompanyInfoMode && index == 8)
        return 6;
    return index - 1;
}

void frmAddress::MoveFocusTo(int index)
{
    // -1 from NextBox or PreviousBox means there is no box to move to, and focus stays where it
    // is.
    if (index < 0)
        return;
    // Only the focus: a box hidden in the company role leaves it where it was.
    vb::Try([&] { txt(index).SetFocus(); });
}

void frmAddress::txt_KeyDown(int index, int& keyCode, int)
{
    // Return moves to the next box in every single-line box; Notes (box 10) keeps the key for its
    // own line breaks.
    if (keyCode == vb::vbKeyReturn && index != 10)
        MoveFocusTo(NextBox(index));
}

void frmAddress::txt_KeyPress(int index, int& keyAscii)
{
    // Zeroing the character stops a single-line box from taking the Return that KeyDown already
    // used to move focus.
    if (keyAscii == 13 && index != 10)
        keyAscii = 0;
}

void frmAddress::txt_KeyUp(int index, int& keyCode, int)
{
    // The caret is recorded on every key release, not only on arrow keys.
    gLastCaret = txt(index).SelStart();
    if (keyCode == vb::vbKeyDown)
        MoveFocusTo(NextBox(index));
    else if (keyCode == vb::vbKeyUp)
        MoveFocusTo(PreviousBox(index));
}

void frmAddress::txt_DblClick(int index)
{
    vb::TextBox& box = txt(index);
    // In the company role no box is reformatted; the double-click only selects the box's text.
    if (!gCompanyInfoMode) {
        // Boxes 0 to 3 get proper case, boxes 4 to 6 the phone format and box 7 the date format;
        // the same ranges pick the tooltips in txt_MouseMove.
        if (index <= 3) {
            box.SetText(vb::StrConv(box.Text(), vb::vbProperCase));
        } else if (index <= 6) {
            QString phone;
            if (FormatPhone(box.Text(), phone))
                box.SetText(phone);
        } else if (index == 7) {
            if (vb::IsDate(box.Text())) {
                // With the pattern "mmm dd,yyyy", "12/17/08" becomes "Dec 17,2008". The caret is
                // then put at the end instead of selecting everything.
                box.SetText(vb::FormatDate(vb::CDate(box.Text()), QStringLiteral("mmm dd,yyyy")));
                box.SetSelStart(static_cast<int>(box.Text().size()));
                box.SetSelLength(0);
                return;
            }
        }
    }
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
}

void frmAddress::txt_MouseMove(int index)
{
    if (gCompanyInfoMode)
        return;
    if (index <= 3)
        txt(index).SetToolTipText(QStringLiteral("Double-click to change format: i.e., pat sample becomes Pat Sample"));
    else if (index <= 6)
        txt(index).SetToolTipText(
            QStringLiteral("Double-click to change format: i.e., 1234567890 becomes (123) 456-7890"));
    else if (index == 7)
        txt(index).SetToolTipText(QStringLiteral("Double-click to change format: i.e., 12/17/08 becomes Dec 17, 2008"));
}

void frmAddress::lstNames_Click() { ActivateCurrentRecord(); }

// ---- Buttons and menus ------------------------------------------------------

void frmAddress::cmdExit_Click() { Unload(); }

void frmAddress::cmdSave_Click() { mnuFileSave_Click(); }

void frmAddress::mnuFileSave_Click()
{
    if (gCompanyInfoMode) {
        SaveCompanyInfo(*this);
        return;
    }
    for (int i = 0; i < kAddressBoxCount; ++i)
        txt(i).SetSelLength(0);
    SaveCurrentRecord();
}

void frmAddress::mnuFileNew_Click() { BeginNewRecord(); }

void frmAddress::mnuFileDelete_Click()
{
    // ListIndex is negative when no name in the list is selected.
    if (lstNames.ListIndex() < 0) {
        vb::MsgBox(QStringLiteral("No Record Selected"));
        return;
    }
    DeleteCurrentRecord();
}

void frmAddress::mnuFileOpenClientele_Click()
{
    // Switching books asks about a changed record before anything is emptied.
    if (!SettleChangedRecord())
        return;
    // The box contents are cleared before the other book is opened, and a new record is begun
    // last.
    ClearRecord();
    OpenPersonalAddressBook();
    BeginNewRecord();
    mnuOptMerge.SetEnabled(true);
    mnuOptMergeExit.SetEnabled(true);
    mnuOptMergeCeremony.SetEnabled(false);
}

void frmAddress::mnuFileOpenBusiness_Click()
{
    if (!SettleChangedRecord())
        return;
    ClearRecord();
    OpenBusinessAddressBook();
    BeginNewRecord();
    mnuOptMergeCeremony.SetEnabled(true);
    mnuOptMerge.SetEnabled(false);
    mnuOptMergeExit.SetEnabled(false);
}

void frmAddress::mnuFilePrint_Click()
{
    // Nothing is sent to the printer when it is unavailable.
    if (!gPrinterAvailable) {
        vb::MsgBox(QStringLiteral("Could not find Printer."));
        return;
    }
    // A failure is reported as the other prints report one; a job that could
    // not be printed whole is dropped rather than sent with the next print.
    const auto report = [] { ShowProgramError(QStringLiteral("mnuFilePrint_Click")); };
    vb::Printer& p = vb::ThePrinter();
    const QString book =
        IsBusinessBook() ? QStringLiteral("Company Address Book") : QStringLiteral("Personal Address Book");
    const bool printed = vb::TryCatch(
        [&] {
            // A job of its own, named for the record: left unnamed, it would
            // take the last print's name and write over that print's PDF.
            p.DocName = book + QStringLiteral(" - ") + txt(0).Text();
            p.PdfFolder = gProposalsFolder + QStringLiteral("Printed/");
            p.CurrentX = 720;
            p.CurrentY = 720;
            p.Print(QStringLiteral("Printing From:"));
            p.CurrentX = 2700;
            p.CurrentY = 720;
            p.Print(book);
            // The rows go down 300 twips at a time from 720, so box i prints at 1020 + 300 * i.
            // The loop ends at 9, so Notes (box 10) is not printed.
            double y = 720;
            for (int i = 0; i <= 9; ++i) {
                y += 300;
                QString caption = lblInfo(i).Caption();
                if (caption == QStringLiteral("Name (First Name First)"))
                    caption = QStringLiteral("Name");
                p.CurrentX = 720;
                p.CurrentY = y;
                p.Print(caption + QStringLiteral(":"));
                p.CurrentX = 2700;
                p.CurrentY = y;
                p.Print(txt(i).Text());
            }
        },
        report);
    // KillDoc throws away a job that was only partly written.
    if (!printed) {
        p.KillDoc();
        return;
    }
    // The job is finished only after every line was printed, and it reports its own failure the
    // same way.
    vb::TryCatch([&] { p.EndDoc(); }, report);
}

void frmAddress::mnuEditFind_Click()
{
    if (gRecordCount == 0) {
        vb::MsgBox(QStringLiteral("There's no records to search."));
        return;
    }
    // A fresh search starts with the flag false; Find Again sets it to true to continue from the
    // last match.
    gFindAgain = false;
    FindRecord();
}

void frmAddress::mnuEditFindAgain_Click()
{
    if (gRecordCount == 0) {
        vb::MsgBox(QStringLiteral("There's no records to search."));
        return;
    }
    gFindAgain = true;
    FindRecord();
}

void frmAddress::mnuOptCopyAll_Click()
{
    // All eleven boxes, one per line, joined with CR LF; empty boxes still take up a line.
    QStringList lines;
    for (int i = 0; i < kAddressBoxCount; ++i)
        lines << txt(i).Text();
    vb::Clipboard::Clear();
    vb::Clipboard::SetText(lines.join(QStringLiteral("\r\n")));
}

void frmAddress::mnuOptCopyNameAddress_Click()
{
    // Only the name and the three address lines, boxes 0 to 3.
    QStringList lines;
    for (int i = 0; i <= 3; ++i)
        lines << txt(i).Text();
    vb::Clipboard::Clear();
    vb::Clipboard::SetText(lines.join(QStringLiteral("\r\n")));
}

// Fills the page's boxes from the record: the name goes to 2, street and second line as "12 Main
// St - Apt 4" to 3, city to 4, and cell phone to 7. For a personal book, home and work phones go
// to 5 and 6. For a business book, 5 is emptied and the company phone goes to 6.
void frmAddress::mnuOptMerge_Click()
{
    frmP1& page = vb::Instance<frmP1>();
    const bool business = IsBusinessBook();
    page.txt(2).SetText(txt(0).Text());
    QString street = txt(1).Text();
    if (!txt(2).Text().isEmpty())
        street += QStringLiteral(" - ") + txt(2).Text();
    page.txt(3).SetText(street);
    page.txt(4).SetText(txt(3).Text());
    page.txt(5).SetText(business ? QString() : txt(4).Text());
    page.txt(6).SetText(business ? txt(4).Text() : txt(5).Text());
    page.txt(7).SetText(txt(6).Text());
    // Overwriting an event date already on the page is asked about last. Answering No keeps that
    // date, but all the other boxes have been copied already.
    if (!page.txt(0).Text().trimmed().isEmpty()) {
        if (vb::MsgBox(QStringLiteral("Overwrite Event Date with this one?"), vb::vbYesNo,
                       QStringLiteral("Event Date Already Exists")) != vb::vbYes)
            return;
    }
    page.txt(0).SetText(txt(7).Text());
}

void frmAddress::mnuOptMergeExit_Click()
{
    // The window is unloaded whatever the answer to the event date question was.
    mnuOptMerge_Click();
    Unload();
}

void frmAddress::mnuOptMergeCeremony_Click()
{
    frmP1& page = vb::Instance<frmP1>();
    // The ceremony merge copies only the name and the first address line, into page boxes 8 and 9.
    page.txt(8).SetText(txt(0).Text());
    page.txt(9).SetText(txt(1).Text());
}
