/*
 * The printer offsets dialog shows the current X and Y offsets, held in twips in gPrinterOffsetX
 * and gPrinterOffsetY, as inches, and lets the user type new ones. Key filtering limits what can
 * be typed into the two boxes. That filter still passes entries such as "--" or "1.2.3", so
 * IsOffsetEntry checks each whole entry before any value is taken. Apply converts the inches back
 * to twips in the globals for this session only. Save hands the trimmed text to
 * SavePrinterOffsets, puts the globals back if that fails, and closes the dialog only on success.
 */
#include "tools/frmPOffsets.h"

#include <algorithm>
#include <initializer_list>

#include "document/page_guides.h"
#include "document/printer_offsets.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "shared/printer_state.h"
#include "tools/dialog_helpers.h"

namespace {

// Twips become inches with two decimals, for example 360 twips / 1440 = "0.25".
QString InchesShown(double twips) { return vb::Format(twips / vb::kTwipsPerInch, QStringLiteral("#0.00")); }

// Digits, the minus sign, the point and Backspace; a comma would be taken
// as a thousands separator and give another number than the one meant.
bool TakesOffsetKey(int keyAscii)
{
    // Enter (13) is handled by both callers before this check, so it needs no place in the list.
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == '-' || keyAscii == '.' || keyAscii == 8;
}

}  // namespace

bool IsOffsetEntry(const QString& entry)
{
    // Leading and trailing spaces are allowed because the entry is trimmed here; the saved text is
    // trimmed the same way.
    const QString text = vb::Trim(entry);
    int digits = 0;
    int points = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only ASCII digits count, matching the digits TakesOffsetKey lets be typed.
        if (c.isDigit() && c.unicode() < 128)
            ++digits;
        else if (c == u'.')
            ++points;
        else if (!(c == u'-' && i == 0))
            return false;
    }
    // For example, "-.5" passes with one digit and one point. "-", "." and an empty box fail for
    // lack of a digit, and "1.2.3" fails with two points.
    return digits > 0 && points <= 1;
}

frmPOffsets::frmPOffsets() : vb::Form(QStringLiteral("frmPOffsets"))
{
    SetCaption(QStringLiteral("Printer Offsets"));
    SetBorderStyle(3);
    SetInnerSize(*this, 4185, 2160);

    lblXOffset.SetAutoSize(true);
    lblXOffset.Move(180, 180);
    lblXEnter.SetCaption(QStringLiteral("Enter New Value Here"));
    lblXEnter.SetAutoSize(true);
    lblXEnter.Move(240, 540);
    txtX.Move(2040, 480, 915, 285);
    lblYOffset.SetAutoSize(true);
    lblYOffset.Move(180, 960);
    lblYEnter.SetCaption(QStringLiteral("Enter New Value Here"));
    lblYEnter.SetAutoSize(true);
    lblYEnter.Move(240, 1320);
    txtY.Move(2040, 1260, 915, 285);
    cmdOK.SetCaption(QStringLiteral("Apply"));
    cmdOK.Move(3120, 1260, 855, 315);
    cmdSavePrinterOffsets.SetCaption(QStringLiteral("Save these Values and Exit"));
    cmdSavePrinterOffsets.Move(540, 1740, 3075, 315);

    // The key is passed by reference, so a handler that sets it to 0 discards the keystroke.
    txtX.Events.KeyPress = [this](int, int& k) { txtX_KeyPress(k); };
    txtY.Events.KeyPress = [this](int, int& k) { txtY_KeyPress(k); };
    cmdOK.Events.Click = [this](int) { cmdOK_Click(); };
    cmdSavePrinterOffsets.Events.Click = [this](int) { cmdSavePrinterOffsets_Click(); };
    mnuHelpExplain.Click = [this] { mnuHelpExplain_Click(); };
}

void frmPOffsets::Form_Load()
{
    ShowDesignedControls(*this);
    CenterForm(*this);
    // ReadPrinterOffsets runs before the captions and boxes are filled, and they take the globals
    // as it leaves them.
    ReadPrinterOffsets();
    lblXOffset.SetCaption(QStringLiteral("Printer X Offset (Horizontal) - Current Value = ")
                          + InchesShown(gPrinterOffsetX) + QStringLiteral("\""));
    lblYOffset.SetCaption(QStringLiteral("Printer Y Offset (Vertical) - Current Value = ")
                          + InchesShown(gPrinterOffsetY) + QStringLiteral("\""));
    txtX.SetText(InchesShown(gPrinterOffsetX));
    txtY.SetText(InchesShown(gPrinterOffsetY));
    // The screen's dialog font may be wider than the one the dialog was
    // drawn for: the boxes move right of "Enter New Value Here", and the
    // window grows until the current values and the boxes show whole.
    const double shift = std::max(lblXEnter.Left() + lblXEnter.Width(), lblYEnter.Left() + lblYEnter.Width()) + 60
                         - txtX.Left();
    // Controls only ever move right; a narrower font leaves the design positions.
    if (shift > 0)
        for (vb::Control* c : std::initializer_list<vb::Control*>{&txtX, &txtY, &cmdOK})
            c->SetLeft(c->Left() + shift);
    // The window's width is the widest right edge plus a 180-twip margin. The window only grows,
    // never shrinks.
    const double needed = std::max({lblXOffset.Left() + lblXOffset.Width(), lblYOffset.Left() + lblYOffset.Width(),
                                    cmdOK.Left() + cmdOK.Width()}) + 180;
    if (needed > ScaleWidth())
        SetInnerSize(*this, needed, ScaleHeight());
}

void frmPOffsets::txtX_KeyPress(int& keyAscii)
{
    // Enter is swallowed and moves on to the Y box instead of being typed.
    if (keyAscii == 13) {
        keyAscii = 0;
        txtY.SetFocus();
        return;
    }
    if (!TakesOffsetKey(keyAscii))
        keyAscii = 0;
}

void frmPOffsets::txtY_KeyPress(int& keyAscii)
{
    // Enter in the Y box moves to Apply, so Enter, Enter, then a click or Space applies both
    // offsets.
    if (keyAscii == 13) {
        keyAscii = 0;
        cmdOK.SetFocus();
        return;
    }
    if (!TakesOffsetKey(keyAscii))
        keyAscii = 0;
}

bool frmPOffsets::BoxesHoldOffsets()
{
    // X is checked first, so it is the box selected when both entries are wrong.
    for (vb::TextBox* box : {&txtX, &txtY}) {
        if (!IsOffsetEntry(box->Text())) {
            vb::MsgBox(QStringLiteral("Please enter each offset in inches as a number, for example 0.25 or -0.1."));
            // Only the focus: a box that cannot take it (the window is going
            // away) changes nothing the user must learn of.
            vb::Try([box] { box->SetFocus(); });
            // Selecting the whole entry lets the next typing replace it.
            box->SetSelStart(0);
            box->SetSelLength(static_cast<int>(box->Text().size()));
            return false;
        }
    }
    return true;
}

void frmPOffsets::cmdOK_Click()
{
    if (!BoxesHoldOffsets())
        return;
    // For example, "0.25" becomes 0.25 × 1440 = 360 twips. Nothing is stored here, only the
    // session's values change.
    gPrinterOffsetX = vb::CDbl(txtX.Text()) * vb::kTwipsPerInch;
    gPrinterOffsetY = vb::CDbl(txtY.Text()) * vb::kTwipsPerInch;
}

void frmPOffsets::cmdSavePrinterOffsets_Click()
{
    if (!BoxesHoldOffsets())
        return;
    const double keepX = gPrinterOffsetX;
    const double keepY = gPrinterOffsetY;
    // The offsets are passed as the typed inch text, not as twips.
    if (!SavePrinterOffsets(vb::Trim(txtX.Text()), vb::Trim(txtY.Text()))) {
        // Nothing was stored: the offsets stay as they were, and so does the dialog.
        gPrinterOffsetX = keepX;
        gPrinterOffsetY = keepY;
        return;
    }
    // The dialog closes only after a successful save.
    Unload();
}

void frmPOffsets::mnuHelpExplain_Click()
{
    // The "\r\n" pieces break the message into three lines.
    vb::MsgBox(QStringLiteral("If your documents are not printing on center, you need to adjust your offsets.")
               + QStringLiteral("\r\n")
               + QStringLiteral("The X offset controls the left to right centering and the Y offset controls")
               + QStringLiteral("\r\n")
               + QStringLiteral("the up and down centering. Enter all values in inches. Negative values are permitted."));
}
