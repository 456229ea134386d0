/*
 * Runs the deposits window, where the user enters a date received and an amount and Add to List
 * turns them into a list line through DepositLine. The two boxes copy their text into
 * gDepositDateText and gDepositAmountText on each change, and cmdSave_Click builds its line from
 * those globals rather than from the boxes. Edit Selected Item moves a line back into the boxes so
 * that the next Add to List replaces it, and Remove drops a line; each change to the list sets
 * gDepositsChanged and ends with RecalcDepositTotal. Form_Load publishes closures over the
 * controls in gDepositsWindow before ReadDepositInfo runs, and Form_Unload empties that link
 * again.
 */
#include "tools/frmDeposits.h"
#include "platform/program_state.h"

#include "document/companion_files.h"
#include "document/page_guides.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/printer.h"
#include "platform/vbdates.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "storage/deposits_file.h"
#include "storage/preferences.h"
#include "shared/proposal_state.h"
#include "tools/dialog_helpers.h"
#include "tools/tool_printing.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct FrmDepositsState {
    // Starts true, matching the "Do Not Apply Date Formatting" caption that Form_Load gives the
    // Options item; mnuOptFormat_Click flips the flag and the caption together.
    bool depositDateFormatting = true;
    bool depositEditing = false;
    QString depositDateText{};
    QString depositAmountText{};
    bool operator==(const FrmDepositsState&) const = default;
};
// The globals below are references into this one object, so they follow whatever the reset puts
// back.
FrmDepositsState& TheFrmDepositsState() { return vb::ProgramState<FrmDepositsState>(); }

}  // namespace

// Bound once at static initialisation: reading or writing these globals reads or writes the state
// fields.
bool& gDepositDateFormatting = TheFrmDepositsState().depositDateFormatting;
bool& gDepositEditing = TheFrmDepositsState().depositEditing;
QString& gDepositDateText = TheFrmDepositsState().depositDateText;
QString& gDepositAmountText = TheFrmDepositsState().depositAmountText;

namespace {

// Pattern for vb::FormatDate, used for today's date on load and for a recognised typed date; per
// the tooltip, 1/21/08 becomes Jan 21, 2008.
const QString kDateFormat = QStringLiteral("mmm dd, yyyy");
// Applied on every amount change; the box keeps what was typed, and only the formatted copy goes
// into the list line.
const QString kAmountFormat = QStringLiteral("##,###,##0.00");
// Each caption names the action the item would take next: while formatting is on, the item offers
// to turn it off.
const QString kFormattingOn = QStringLiteral("Do Not Apply Date Formatting");
const QString kFormattingOff = QStringLiteral("Apply Date Formatting");

// Selects the whole text so that the next keystroke replaces it.
void SelectAll(vb::TextBox& box)
{
    box.SetSelStart(0);
    box.SetSelLength(static_cast<int>(box.Text().size()));
}

void Deselect(vb::TextBox& box) { box.SetSelLength(0); }

}  // namespace

// mnuEditItem_Click splits such a line at the first TAB and the last blank, so the layout must
// keep the amount after the only trailing blank; e.g. "Jan 21, 2008" and "1,234.50" with symbol
// "$" give "Jan 21, 2008\t\t$ 1,234.50".
QString DepositLine(const QString& dateText, const QString& amountText)
{
    return dateText + QStringLiteral("\t\t") + gCurrencySymbol + QStringLiteral(" ") + amountText;
}

// Lays out the controls and wires each control and menu event to its handler; the defaults and the
// shared link are set up later, in Form_Load.
frmDeposits::frmDeposits() : vb::Form(QStringLiteral("frmDeposits"))
{
    SetCaption(QStringLiteral("Deposits Received"));
    SetBorderStyle(3);
    SetInnerSize(*this, 4485, 5355);

    lblDate.SetCaption(QStringLiteral("Date Received"));
    lblDate.SetAutoSize(true);
    lblDate.Move(180, 240);
    txtDate.Move(120, 480, 1935, 285);
    txtDate.SetToolTipText(
        QStringLiteral("Double-Click to change format - example; 1/21/08 becomes Jan 21, 2008"));
    lblAmount.SetCaption(QStringLiteral("Amount"));
    lblAmount.SetAutoSize(true);
    lblAmount.Move(2220, 240);
    txtAmount.Move(2160, 480, 1095, 285);
    lblName.SetCaption(QStringLiteral("Received from..."));
    lblName.SetAutoSize(true);
    lblName.Move(180, 900);
    txtName.Move(120, 1140, 3135, 285);
    cmdSave.SetCaption(QStringLiteral("Add to List"));
    cmdSave.Move(3300, 1140, 1035, 315);
    lst.Move(120, 1560, 4215, 2400);
    lblTotal.SetCaption(QStringLiteral("Deposit Total ="));
    lblTotal.SetAlignment(2);
    lblTotal.Move(120, 4860, 4215, 255);

    txtDate.Events.Change = [this](int) { txtDate_Change(); };
    txtDate.Events.KeyPress = [this](int, int& k) { txtDate_KeyPress(k); };
    txtDate.Events.LostFocus = [this](int) { txtDate_LostFocus(); };
    txtAmount.Events.Change = [this](int) { txtAmount_Change(); };
    txtAmount.Events.KeyPress = [this](int, int& k) { txtAmount_KeyPress(k); };
    cmdSave.Events.Click = [this](int) { cmdSave_Click(); };
    mnuFileSave.Click = [this] { mnuFileSave_Click(); };
    mnuFilePrint.Click = [this] { mnuFilePrint_Click(); };
    mnuFileExit.Click = [this] { mnuFileExit_Click(); };
    mnuEditItem.Click = [this] { mnuEditItem_Click(); };
    mnuEditRemove.Click = [this] { mnuEditRemove_Click(); };
    mnuOptFormat.Click = [this] { mnuOptFormat_Click(); };
}

void frmDeposits::Form_Load()
{
    ShowDesignedControls(*this);
    CenterForm(*this);
    // No line is being edited when the window opens: Add to List appends until Edit Selected Item
    // sets these.
    editIndex_ = -1;
    gDepositEditing = false;
    txtDate.SetText(vb::FormatDate(vb::Date(), kDateFormat));
    SelectAll(txtDate);
    // The flag is forced on, and the caption set to match, whatever an earlier window left in the
    // shared state.
    gDepositDateFormatting = true;
    mnuOptFormat.SetCaption(kFormattingOn);
    // The payer is the proposal on view's client (none after an open that
    // failed), until the deposit file read names one.
    if (!gOnView.fileName.isEmpty()) {
        txtName.SetText(gOnView.baseName);
        SelectAll(txtName);
    }
    // Other code reaches the controls only through these closures; Form_Unload replaces the link
    // with an empty one so that none outlives the window.
    gDepositsWindow.payer = [this] { return txtName.Text(); };
    gDepositsWindow.setPayer = [this](const QString& name) { txtName.SetText(name); };
    gDepositsWindow.listItems = [this] {
        QStringList items;
        for (int i = 0; i < lst.ListCount(); ++i)
            items << lst.List(i);
        return items;
    };
    gDepositsWindow.addListItem = [this](const QString& line) { lst.AddItem(line); };
    gDepositsWindow.setTotalCaption = [this](const QString& caption) { lblTotal.SetCaption(caption); };
    // Notes the file it reads: the window writes back into that one.
    ReadDepositInfo();
}

// Asks only while there are unsaved changes: Yes saves, No closes without saving, and any other
// answer (Cancel) keeps the window open.
void frmDeposits::Form_QueryUnload(int& cancel, int)
{
    if (!gDepositsChanged)
        return;
    const int answer = vb::MsgBox(QStringLiteral("The deposit list has changed. Save changes?"), vb::vbYesNoCancel,
                                  QStringLiteral("Deposit List Modified"));
    if (answer == vb::vbYes) {
        SaveDepositInfo();
        // A save that was refused or failed keeps the list and the window.
        if (gDepositsChanged)
            cancel = 1;
    } else if (answer != vb::vbNo) {
        cancel = 1;
    }
}

void frmDeposits::Form_Unload(int&)
{
    // The shared flags are cleared so that the next window starts with nothing unsaved and nothing
    // being edited.
    gDepositsChanged = false;
    gDepositEditing = false;
    gDepositsWindow = DepositsWindowLink{};
}

void frmDeposits::txtDate_Change() { gDepositDateText = txtDate.Text(); }

// Enter (13) is consumed by setting it to 0 and moves the focus on to the amount box.
void frmDeposits::txtDate_KeyPress(int& keyAscii)
{
    if (keyAscii == 13) {
        keyAscii = 0;
        txtAmount.SetFocus();
    }
}

// With formatting off, the text stays as typed; cmdSave_Click still requires vb::IsDate, so an
// unrecognised date is never added.
void frmDeposits::txtDate_LostFocus()
{
    if (!gDepositDateFormatting)
        return;
    const QString text = txtDate.Text();
    if (vb::IsDate(text)) {
        txtDate.SetText(vb::FormatDate(vb::CDate(text), kDateFormat));
        return;
    }
    vb::MsgBox(QStringLiteral("Text entered cannot be recognized as a valid date.") + QStringLiteral("\r\n\r\n")
                   + QStringLiteral("Proper date format examples follow:") + QStringLiteral("\r\n")
                   + QStringLiteral("January 15, 2008.") + QStringLiteral("\r\n") + QStringLiteral("Jan 15, 2008")
                   + QStringLiteral("\r\n") + QStringLiteral("1/15/2008") + QStringLiteral("\r\n")
                   + QStringLiteral("1/15/08") + QStringLiteral("\r\n") + QStringLiteral("1-15-08")
                   + QStringLiteral("\r\n")
                   + QStringLiteral("Do not include date extentions such as \"1rst\", \"2nd\", etc."),
               vb::vbOKOnly, QStringLiteral("Date Format not Recognized"));
}

// Every change re-enables Add to List, which Enter in this box disables after adding a line.
void frmDeposits::txtAmount_Change()
{
    gDepositAmountText = vb::Format(txtAmount.Text(), kAmountFormat);
    cmdSave.SetEnabled(true);
}

// Enter adds a line only when the box has text. Other keys are limited to digits, the point and
// Backspace (8), which still lets through text such as "." or "1.2.3" that cmdSave_Click then
// rejects.
void frmDeposits::txtAmount_KeyPress(int& keyAscii)
{
    if (keyAscii == 13) {
        keyAscii = 0;
        if (!txtAmount.Text().isEmpty()) {
            cmdSave_Click();
            cmdSave.SetEnabled(false);
        }
        return;
    }
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && keyAscii != '.' && keyAscii != 8)
        keyAscii = 0;
}

void frmDeposits::cmdSave_Click()
{
    const QString amount = vb::Trim(txtAmount.Text());
    // Returns silently, without a message, when the date box holds no recognisable date or the
    // amount is blank.
    if (!vb::IsDate(txtDate.Text()) || amount.isEmpty())
        return;
    // A lone point or two points make no amount: no line would add up.
    if (!vb::IsNumeric(amount)) {
        vb::MsgBox(QStringLiteral("Please enter the amount as a number, for example 250.50."));
        SelectAll(txtAmount);
        return;
    }
    // Set before the line is built, so the close will ask to save.
    gDepositsChanged = true;
    const QString line = DepositLine(gDepositDateText, gDepositAmountText);
    // A line is replaced only while editing and only when the index still names a line; otherwise
    // editing ends and the entry is appended.
    if (gDepositEditing && editIndex_ >= 0 && editIndex_ < lst.ListCount()) {
        lst.SetList(editIndex_, line);
        gDepositEditing = false;
        editIndex_ = -1;
        Deselect(txtDate);
        Deselect(txtAmount);
        Deselect(txtName);
        // The selection is cleared, so a further edit needs a fresh pick.
        lst.SetListIndex(-1);
    } else {
        gDepositEditing = false;
        editIndex_ = -1;
        lst.AddItem(line);
    }
    RecalcDepositTotal();
}

// Splits the selected line back the way DepositLine joined it: the date is the text before the
// first TAB and the amount the text after the last blank; e.g. "Jan 21, 2008\t\t$ 1,234.50" gives
// "Jan 21, 2008" and "1,234.50".
void frmDeposits::mnuEditItem_Click()
{
    if (lst.ListIndex() < 0) {
        vb::MsgBox(QStringLiteral("Nothing selected to edit."));
        return;
    }
    gDepositEditing = true;
    // Remembered so that Add to List writes over this line instead of appending.
    editIndex_ = lst.ListIndex();
    const QString line = lst.List(editIndex_);
    const qsizetype tab = line.indexOf(u'\t');
    const qsizetype blank = line.lastIndexOf(u' ');
    txtDate.SetText(tab < 0 ? line : line.left(tab));
    txtAmount.SetText(blank < 0 ? QString() : line.mid(blank + 1));
    SelectAll(txtDate);
    // Only the focus: the message below tells the user what to do either way.
    vb::Try([this] { txtDate.SetFocus(); });
    Deselect(txtAmount);
    Deselect(txtName);
    vb::MsgBox(QStringLiteral("The selected item has been placed in the Date Received and Amount boxes. Edit in "
                              "these areas and click \"Save to List\"."));
}

void frmDeposits::mnuEditRemove_Click()
{
    if (lst.ListIndex() < 0) {
        vb::MsgBox(QStringLiteral("Nothing selected to remove."));
        return;
    }
    const int removed = lst.ListIndex();
    lst.RemoveItem(removed);
    // The line being edited moves up with the lines below the removed one.
    if (editIndex_ == removed) {
        editIndex_ = -1;
        gDepositEditing = false;
    } else if (editIndex_ > removed) {
        --editIndex_;
    }
    gDepositsChanged = true;
    RecalcDepositTotal();
}

void frmDeposits::mnuFileSave_Click() { SaveDepositInfo(); }

// Prints the payer, two blank lines, each list line followed by a blank line, two more blanks and
// the total, putting CurrentX back to the margin before each line after the first.
void frmDeposits::mnuFilePrint_Click()
{
    PrintToolDocument(QStringLiteral("Deposits - ") + txtName.Text(), [this](vb::Printer& printer) {
        const double left = vb::Printer::kPrintMarginTwips;
        printer.PrintContinued(QStringLiteral("Rec'd From:\t\t") + txtName.Text());
        for (int i = 0; i < 2; ++i) {
            printer.CurrentX = left;
            printer.PrintContinued(QString());
        }
        for (int i = 0; i < lst.ListCount(); ++i) {
            printer.CurrentX = left;
            printer.PrintContinued(lst.List(i));
            printer.CurrentX = left;
            printer.PrintContinued(QString());
        }
        for (int i = 0; i < 2; ++i) {
            printer.CurrentX = left;
            printer.PrintContinued(QString());
        }
        printer.CurrentX = left;
        printer.PrintContinued(QStringLiteral("Total Deposit:\t\t") + gCurrencySymbol + QStringLiteral(" ")
                               + vb::CStrNum(gDepositTotal));
    });
}

void frmDeposits::mnuFileExit_Click() { Unload(); }

// Reads the state off the caption: while it shows kFormattingOn, formatting was on, so the click
// turns it off and shows kFormattingOff.
void frmDeposits::mnuOptFormat_Click()
{
    gDepositDateFormatting = mnuOptFormat.Caption() != kFormattingOn;
    mnuOptFormat.SetCaption(gDepositDateFormatting ? kFormattingOn : kFormattingOff);
}
