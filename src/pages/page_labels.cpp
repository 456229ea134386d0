// The mouse on the page labels and on page 1's logo: dragging in snap steps,
// picking labels for a group edit, the place shown as a tooltip, and the
// Label and Logo menus on a right press.
#include "shared/document_state.h"
#include "pages/frmP1.h"
#include "pages/label_links.h"
#include "shared/page_data.h"
#include "shared/preference_targets.h"
#include "pages/page_window.h"
#include "platform/control.h"
#include "platform/vbformat.h"
#include "storage/layout_props.h"

// The label and logo hooks the handlers below call. Each one is tested before the call, so an
// empty hook just skips its step.
LabelEditorServices gLabelServices;

namespace {
// The back colour that marks a label picked by a double-click.
constexpr long kPickedColor = 0xFFFF00;
}  // namespace

// Moves at most one step per call, towards the pointer, once it is a full step away from the grab
// point; the grab point itself is not updated. For example, with a step of 120 and a grab at 300,
// a pointer at 100 gives d = 200 and the position drops by 120, while a pointer at 250 gives d =
// 50 and nothing moves.
double SnapDragStep(double position, double grab, double pointer, double step)
{
    // Written as a negated test so that a zero, negative or NaN step all leave the position
    // unchanged.
    if (!(step > 0))
        return position;
    const double d = grab - pointer;
    if (d >= step)
        return position - step;
    if (d <= -step)
        return position + step;
    return position;
}

// Divides by 1440 to show twips as inches, so a label at 2880 twips shows 2.
QString LabelPlaceTip(double left, double top)
{
    return QStringLiteral("Left = ") + vb::CStrSingle(static_cast<float>(left / 1440)) + QStringLiteral(", Top = ")
           + vb::CStrSingle(static_cast<float>(top / 1440));
}

// Each event of the design element forwards to this window's handler, passing on the label's
// index.
void PageWindow::WireLabelEvents()
{
    vb::Label& l = lbl.Design();
    l.Events.MouseDown = [this](int i, int b, int s, double x, double y) { lbl_MouseDown(i, b, s, x, y); };
    l.Events.MouseMove = [this](int i, int b, int s, double x, double y) { lbl_MouseMove(i, b, s, x, y); };
    l.Events.MouseUp = [this](int i, int b, int s, double x, double y) { lbl_MouseUp(i, b, s, x, y); };
    l.Events.DblClick = [this](int i) { lbl_DblClick(i); };
}

void PageWindow::lbl_MouseDown(int Index, int Button, int, double X, double Y)
{
    // This hook runs before gCurrentForm, gCurrentPage and gCurrentLabel change, so it still sees
    // the label that was current before.
    if (gLabelServices.labelPressing)
        gLabelServices.labelPressing(*this, Index);
    gCurrentForm = this;
    gCurrentPage = PageIndex();
    gCurrentLabel = Index;
    // The edit buffer is loaded only after the globals name the pressed label.
    if (gLabelServices.loadLabelEditBuffer)
        gLabelServices.loadLabelEditBuffer();
    // The press place is recorded for every button, so MouseUp can tell a real move from a plain
    // click.
    LabelPressLeft = lbl(Index).Left();
    LabelPressTop = lbl(Index).Top();
    if (Button == vb::vbRightButton) {
        LabelDragging = false;
        if (gLabelServices.popupLabelMenu)
            gLabelServices.popupLabelMenu();
        return;
    }
    // Any button other than the right one, including the middle one, starts a drag.
    LabelDragging = true;
    LabelGrabX = X;
    LabelGrabY = Y;
}

void PageWindow::lbl_MouseMove(int Index, int, int, double X, double Y)
{
    if (!LabelDragging)
        return;
    // Page 1 drags only the label pressed last.
    if (PageIndex() == 0 && Index != gCurrentLabel)
        return;
    // Each move event takes at most one snap step along each axis.
    vb::Label& label = lbl(Index);
    label.Move(SnapDragStep(label.Left(), LabelGrabX, X, gSnapStep),
               SnapDragStep(label.Top(), LabelGrabY, Y, gSnapStep));
}

void PageWindow::lbl_MouseUp(int Index, int, int, double, double)
{
    // The drag flag is read before it is cleared, because the move test depends on it.
    const bool wasDragging = LabelDragging;
    LabelDragging = false;
    vb::Label& label = lbl(Index);
    // A label counts as moved only when it left the place where the press
    // found it: a plain click changes nothing, whatever the tables hold.
    const bool moved = wasDragging && Index == gCurrentLabel
                       && (label.Left() != LabelPressLeft || label.Top() != LabelPressTop);
    if (moved && gLabelServices.storeMovedLabel)
        gLabelServices.storeMovedLabel(Index, label.Left(), label.Top());
    // The tooltip is refreshed on every release, including after a right press or a click that did
    // not move the label.
    label.SetToolTipText(LabelPlaceTip(label.Left(), label.Top()));
}

// Toggles the pick based on BackStyle. The design's 0 means unpicked: the label's look is saved
// into its record and it becomes opaque in the picked colour. Otherwise it goes back to
// transparent, and only its fore colour is restored from the record.
void PageWindow::lbl_DblClick(int Index)
{
    vb::Label& label = lbl(Index);
    // A reference to the stored record for this page and label, so writes go straight into it.
    LabelProps& saved = gLabelPropsSaved(PageIndex(), Index);
    if (label.BackStyle() == 0) {
        saved.Left = label.Left();
        saved.Top = label.Top();
        saved.Caption = label.Caption();
        saved.FontName = label.FontName();
        saved.FontBold = label.FontBold();
        saved.FontSize = label.FontSize();
        saved.ForeColor = label.ForeColor();
        saved.FontItalic = label.FontItalic();
        saved.FontUnderline = label.FontUnderline();
        label.SetBackStyle(1);
        label.SetBackColor(kPickedColor);
    } else {
        label.SetBackColor(vb::vbButtonFace);
        label.SetForeColor(saved.ForeColor);
        label.SetBackStyle(0);
    }
}

// Works like a label press, but it does not change the current label and records no press place.
void frmP1::pic_MouseDown(int Button, int, double X, double Y)
{
    if (Button == vb::vbRightButton) {
        LogoDragging = false;
        if (gLabelServices.popupLogoMenu)
            gLabelServices.popupLogoMenu();
        return;
    }
    LogoDragging = true;
    LogoGrabX = X;
    LogoGrabY = Y;
}

void frmP1::pic_MouseMove(int, int, double X, double Y)
{
    if (!LogoDragging)
        return;
    pic.Move(SnapDragStep(pic.Left(), LogoGrabX, X, gSnapStep), SnapDragStep(pic.Top(), LogoGrabY, Y, gSnapStep));
}

// Unlike a label release, this reports the logo's place on every release, even after a right press
// or with no movement.
void frmP1::pic_MouseUp(int, int, double, double)
{
    LogoDragging = false;
    if (gLabelServices.logoPlaced)
        gLabelServices.logoPlaced(pic.Left(), pic.Top());
}

// Shows the logo file name and its place in raw units, without the division by 1440 used for
// labels.
void frmP1::pic_DblClick()
{
    pic.SetToolTipText(gFormatLogoFile + QStringLiteral(" Left = ") + vb::CStrNum(pic.Left()) + QStringLiteral(", Top = ")
                       + vb::CStrNum(pic.Top()));
}
