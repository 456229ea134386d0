// Page 6's totals boxes as the user and the program edit them: every change
// shows at once in the client's copy; the taxable amount, sales tax and
// deposit boxes feed the program's totals; only the characters of a number
// can be typed and only a number pasted or dropped; the deposit is written
// out again when the user leaves a box or presses Enter.
#include "shared/main_window_face.h"
#include "shared/document_state.h"
#include "pages/frmP6.h"
#include "pages/frmP6_1.h"
#include "pages/item_rows.h"
#include "pages/text_font.h"
#include "pages/page_links.h"
#include "shared/page_data.h"
#include "platform/errors.h"
#include "platform/eventfilter.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "shared/drag_text.h"

namespace {

constexpr int kDepositBox = 4;

// The program value an editable box feeds, by the kind of its Tag.
double* ValueFedBy(const QString& kind)
{
    if (kind == QLatin1String("Depo"))
        return &gDeposit;
    if (kind == QLatin1String("AllT"))
        return &gTaxableSubTotal;
    if (kind == QLatin1String("Tax."))
        return &gSalesTax;
    return nullptr;
}

// A value as its text read back by the point-decimal number reader.
double ReadBack(double value) { return vb::Val(vb::CStrNum(value)); }

}  // namespace

void frmP6::txt_Change(int Index)
{
    if (gFontUpdate)
        return;
    vb::TextBox& box = txt(Index);
    const QString text = box.Text();
    gPage6Texts[static_cast<size_t>(Index)] = text;
    gPushText = text;
    gAreaKind = TagKind(box.Tag());
    gAreaLimit = TagLimit(box.Tag());
    vb::Instance<frmP6_1>().txt(Index).SetText(text);
    gAreaWidth = box.Width();
    if (gLoadingFile)
        return;
    if (double* value = ValueFedBy(gAreaKind); value && IsAmountText(text)) {
        if (vb::Trim(text).isEmpty()) {
            *value = 0;
        } else {
            *value = vb::CDbl(text);
            if (!gNoAutoRecalc && gPageDocument.updateTotals)
                gPageDocument.updateTotals();
        }
        ShowTotalsStale();
    }
    box.SetBackColor(AreaOverflows(*this, Index) ? kOverflowColor : kAreaColor);
}

void frmP6::txt_KeyPress(int Index, int& KeyAscii)
{
    const bool allowed = KeyAscii == 8 || KeyAscii == 9 || KeyAscii == 13 || KeyAscii == 44 || KeyAscii == 45
                         || KeyAscii == 46 || (KeyAscii >= 48 && KeyAscii <= 57);
    if (!allowed || !KeepsAmountTyping(txt(Index), KeyAscii)) {
        KeyAscii = 0;
        return;
    }
    if (KeyAscii == 13 || KeyAscii == 9) {
        KeyAscii = 0;
        if (Index == kDepositBox) {
            txt(kDepositBox).SetText(vb::Format(gDeposit, kTotalsPattern));
            if (gPageDocument.updateTotals)
                gPageDocument.updateTotals();
        }
    }
}

void frmP6::txt_KeyDown(int Index, int& KeyCode, int Shift)
{
    if (KeyCode == 86 && Shift == vb::vbCtrlMask) {
        PasteNumberInto(txt(Index));
    } else if (KeyCode == vb::vbKeyInsert && Shift == vb::vbShiftMask) {
        // The box's own paste would take any text; only a number goes in.
        PasteNumberInto(txt(Index));
        KeyCode = 0;
    }
    ConsumeKeyTheBoxDoesNotUse(KeyCode);
}

void frmP6::txt_LostFocus(int Index)
{
    // A box left holding no number shows the value it feeds again.
    vb::TextBox& box = txt(Index);
    if (double* value = ValueFedBy(TagKind(box.Tag())); value && !IsAmountText(box.Text()))
        box.SetText(vb::Format(*value, kTotalsPattern));

    const double sum = ReadBack(gSalesTax) + ReadBack(gTaxableSubTotal) + ReadBack(gDeposit) + ReadBack(gSubTotal);
    if (sum != 0) {
        txt(kDepositBox).SetText(vb::Format(gDeposit, kTotalsPattern));
        if (gPageDocument.updateTotals)
            gPageDocument.updateTotals();
    }
}

void frmP6::txt_GotFocus(int Index)
{
    gCurrentForm = this;
    gCurrentPage = 5;
    gCurrentArea = Index;
    MainWindow().lblTextNum.SetCaption(QStringLiteral("Page 6, Text Area ") + QString::number(Index + 1));
}

void frmP6::txt_KeyUp(int Index, int& KeyCode, int Shift)
{
    gCaretPos = txt(Index).SelStart();
    ShowCaretLocation(gCaretPos);
}

void frmP6::txt_MouseDown(int Index, int Button, int Shift, double X, double Y)
{
    gCaretPos = txt(Index).SelStart();
    ShowCaretLocation(gCaretPos);
}

void frmP6::txt_MouseUp(int Index, int Button, int Shift, double X, double Y) { gCaretPos = txt(Index).SelStart(); }

void frmP6::txt_DragDrop(int Index, vb::Control* Source, double X, double Y)
{
    // A dropped number takes the place of the box's text; an empty box stays
    // empty, and a text that is no number is not taken.
    vb::TextBox& box = txt(Index);
    if (!box.Text().isEmpty() && vb::IsNumeric(gDragText))
        box.SetText(gDragText);
    if (Source && Source->Name() == QLatin1String("txtR"))
        Source->Drag(vb::vbEndDrag);
}

void frmP6::Form_KeyDown(int& KeyCode, int Shift)
{
    if (gPageDocument.scrollByKey)
        gPageDocument.scrollByKey(*this, KeyCode);
    gPageHasSelection = false;
    const int highest = WindowTagHighestIndex(Tag());
    for (int i = 0; i <= highest; ++i) {
        if (txt.Exists(i) && txt(i).BackColor() == kBlockSelectColor) {
            gPageHasSelection = true;
            break;
        }
    }
    gCurrentForm = this;
    gCurrentPage = 5;
}

void frmP6_1::Form_KeyDown(int& KeyCode, int Shift)
{
    if (gPageDocument.scrollByKey)
        gPageDocument.scrollByKey(*this, KeyCode);
}
