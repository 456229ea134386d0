/*
 * A colour picker: three reversed scroll bars set red, green and blue. Each change recolours the
 * window's background and shows the colour as a hex code, an integer and a web code. gColourTarget
 * names the caller the picker serves: the text font, labels, or None, where gColorForLabels
 * decides. Apply writes the colour to the font and its sample, to every picked label, or to the
 * current label, then unloads. Unloading clears the target and, when labels were served, applies
 * the label properties. Both globals live in one FrmRGBState from vb::ProgramState, so a reset
 * restores them together.
 */
#include "tools/frmRGB.h"
#include "platform/program_state.h"

#include "shared/core_state.h"
#include "shared/error_report.h"
#include "shared/document_state.h"
#include "document/label_edit.h"
#include "pages/page_window.h"
#include "shared/text_font_state.h"
#include "platform/errors.h"
#include "platform/units.h"
#include "platform/vbformat.h"
#include "document/layout_pages.h"
#include "storage/preferences.h"
#include "tools/colour_picker_link.h"
#include "tools/dialog_helpers.h"
#include "tools/frmLabelProps.h"
#include "tools/frmTextProps.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct FrmRGBState {
    // When no target is set, true makes Apply and unload treat the picker as serving labels.
    bool colorForLabels = false;
    // This field is set by ShowColourPicker and cleared on unload and by CloseColourPickerOf.
    ColourTarget colourTarget = ColourTarget::None;
    bool operator==(const FrmRGBState&) const = default;
};
FrmRGBState& TheFrmRGBState() { return vb::ProgramState<FrmRGBState>(); }

}  // namespace

bool& gColorForLabels = TheFrmRGBState().colorForLabels;
ColourTarget& gColourTarget = TheFrmRGBState().colourTarget;

namespace {

// A component becomes two uppercase hex digits, for example 10 gives "0A".
QString Hex2(int v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); }

// The decimal label (index 0) holds the component, for example "255" gives 255.
int Component(const vb::ControlArray<vb::Label>& labels) { return static_cast<int>(vb::Val(labels(0).Caption())); }

}  // namespace

// This builds a literal in blue-green-red order with leading zero bytes dropped. For example, red
// 255 alone gives "&HFF&", green 128 alone gives "&H8000&", and blue 1 alone gives "&H010000&".
QString ColourHexCode(int red, int green, int blue)
{
    QString code = QStringLiteral("&H");
    if (blue != 0)
        code += Hex2(blue) + Hex2(green);
    else if (green != 0)
        code += Hex2(green);
    return code + Hex2(red) + QLatin1Char('&');
}

// The web code uses red-green-blue order and always has six digits, for example 255, 128, 0 gives
// "#FF8000".
QString ColourWebCode(int red, int green, int blue)
{
    return QLatin1Char('#') + Hex2(red) + Hex2(green) + Hex2(blue);
}

// Any character below 32, or 127, counts as a control character; an empty string gives false.
bool HoldsControlCharacter(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 32 || c.unicode() == 127)
            return true;
    return false;
}

void ShowColourPicker(ColourTarget target)
{
    // The target is set before Show, so Apply and unload already see the caller.
    gColourTarget = target;
    frmRGB& picker = vb::Instance<frmRGB>();
    picker.Show();
}

void CloseColourPickerOf(ColourTarget target)
{
    // The picker closes only while it still serves this caller; one opened for another target
    // stays.
    if (gColourTarget != target)
        return;
    gColourTarget = ColourTarget::None;
    // The picker is checked for first, so only an existing one is unloaded.
    if (vb::InstanceExists<frmRGB>())
        vb::Instance<frmRGB>().Unload();
}

frmRGB::frmRGB() : vb::Form(QStringLiteral("frmRGB"))
{
    SetCaption(QStringLiteral("More Colors"));
    SetBorderStyle(1);
    SetBackColor(vb::vbBlack);

    cmdNormInc.SetCaption(QStringLiteral("Norm Inc"));
    cmdNormInc.SetToolTipText(QStringLiteral("Click here for Normal Increments on the Sliders"));
    cmdNormInc.Move(0, 0, 855, 255);
    cmdSmInc.SetCaption(QStringLiteral("Small Inc"));
    cmdSmInc.SetToolTipText(QStringLiteral("Click here for Smaller Increments on the Sliders"));
    cmdSmInc.Move(3960, 0, 855, 255);

    struct CodeRow { vb::Label* caption; vb::TextBox* box; const char* text; const char* value; };
    // The code rows sit at tops 0, 360 and 720, each value box just right of its caption.
    const CodeRow rows[] = {{&lblHexColor, &txtHexValue, "HEX COLOR CODE =", "&H00&"},
                            {&lblInteger, &txtIntValue, " INTEGER VALUE =", "0"},
                            {&lblHttp, &txtHttpValue, " HTTP VALUE =", "0"}};
    double top = 0;
    for (const CodeRow& row : rows) {
        row.caption->SetCaption(QString::fromLatin1(row.text));
        row.caption->SetBackColor(vb::vbWhite);
        row.caption->Move(960, top, 1680, 255);
        row.box->SetText(QString::fromLatin1(row.value));
        row.box->SetBorderStyle(0);
        row.box->SetAlignment(1);
        row.box->Move(960 + 1680, top, 1215, 255);
        top += 360;
    }
    txtHex.SetText(QStringLiteral("HEX"));
    txtHex.Move(360, 1080, 495, 255);
    lblRGB.SetCaption(QStringLiteral("RGB"));
    lblRGB.SetBackColor(vb::vbWhite);
    lblRGB.SetBorderStyle(1);
    lblRGB.Move(360, 1440, 495, 255);

    const long tints[3] = {0x8080FF, 0x80FF80, 0xFF8080};
    vb::ControlArray<vb::Label>* values[3] = {&lblR, &lblG, &lblB};
    vb::Label* names[3] = {&lblRed, &lblGrn, &lblBlu};
    const char* nameTexts[3] = {"RED", "GRN", "BLU"};
    vb::VScrollBar* bars[3] = {&Red, &Grn, &Blu};
    for (int c = 0; c < 3; ++c) {
        // The three columns sit at x 960, 2160 and 3360.
        const double x = 960 + 1200 * c;
        // Index 0 is the decimal label; the hex label at index 1 is loaded in Form_Load.
        vb::Label& decimal = (*values[c]).Design();
        decimal.SetBackColor(tints[c]);
        decimal.SetBorderStyle(1);
        decimal.SetAlignment(2);
        decimal.SetCaption(QStringLiteral("0"));
        decimal.Move(x, 1440, 495, 255);
        names[c]->SetCaption(QString::fromLatin1(nameTexts[c]));
        names[c]->SetBackColor(tints[c]);
        names[c]->SetBorderStyle(1);
        names[c]->Move(360 + 1200 * c, 1800, 495, 255);
        vb::VScrollBar& bar = *bars[c];
        // Min 256 and Max 0 reverse the bar so the top is the high end. The value 256 is clamped
        // to 255 when read.
        bar.SetMin(256);
        bar.SetMax(0);
        // Arrow steps are 16, or 1 after Small Inc; page steps are 32.
        bar.SetSmallChange(16);
        bar.SetLargeChange(32);
        bar.Move(x, 1800, 495, 1935);
    }
    cmdCancel.SetCaption(QStringLiteral("Cancel"));
    cmdCancel.Move(0, 3480, 855, 255);
    cmdOK.SetCaption(QStringLiteral("Apply"));
    cmdOK.Move(3960, 3480, 855, 255);

    // Both Change and Scroll are routed, so the colour follows the thumb while it is dragged.
    Red.Events.Change = Red.Events.Scroll = [this](int) { ChangeRedValue(); };
    Grn.Events.Change = Grn.Events.Scroll = [this](int) { ChangeGreenValue(); };
    Blu.Events.Change = Blu.Events.Scroll = [this](int) { ChangeBlueValue(); };
    cmdNormInc.Events.Click = [this](int) { cmdNormInc_Click(); };
    cmdSmInc.Events.Click = [this](int) { cmdSmInc_Click(); };
    cmdOK.Events.Click = [this](int) { cmdOK_Click(); };
    cmdCancel.Events.Click = [this](int) { cmdCancel_Click(); };
}

void frmRGB::Form_Load()
{
    const long tints[3] = {0x8080FF, 0x80FF80, 0xFF8080};
    vb::ControlArray<vb::Label>* values[3] = {&lblR, &lblG, &lblB};
    for (int c = 0; c < 3; ++c) {
        // Index 1 of each array receives the hex digits in ChangeComponent, so it must exist
        // before any bar changes.
        vb::Label& hex = values[c]->Load(1);
        hex.SetCaption(QStringLiteral("00"));
        hex.SetBackColor(tints[c]);
        hex.SetTop(1080);
        hex.SetVisible(true);
    }
    SetInnerSize(*this, 4815, 3735);
    ShowDesignedControls(*this);
}

void frmRGB::Form_Resize()
{
    if (WindowState() == vb::vbMinimized)
        return;
    // The window is recentred on every resize except when it is minimised.
    SetTop((vb::Screen::Height() - Height()) / 2);
    SetLeft((vb::Screen::Width() - Width()) / 2);
}

void frmRGB::ChangeComponent(vb::VScrollBar& bar, vb::ControlArray<vb::Label>& labels)
{
    // For example, a bar at 256 shows "255" and "FF".
    const int value = bar.Value() >= 256 ? 255 : bar.Value();
    labels(0).SetCaption(QString::number(value));
    labels(1).SetCaption(QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper());
    // All three decimal captions are read back, so the other two bars keep their last values in
    // the colour.
    const int r = Component(lblR), g = Component(lblG), b = Component(lblB);
    SetBackColor(vb::RGB(r, g, b));
    txtHexValue.SetText(ColourHexCode(r, g, b));
    txtIntValue.SetText(QString::number(BackColor()));
    txtHttpValue.SetText(ColourWebCode(r, g, b));
}

void frmRGB::ChangeRedValue() { ChangeComponent(Red, lblR); }
void frmRGB::ChangeGreenValue() { ChangeComponent(Grn, lblG); }
void frmRGB::ChangeBlueValue() { ChangeComponent(Blu, lblB); }

void frmRGB::cmdNormInc_Click()
{
    for (vb::VScrollBar* bar : {&Red, &Grn, &Blu})
        bar->SetSmallChange(16);
}

void frmRGB::cmdSmInc_Click()
{
    for (vb::VScrollBar* bar : {&Red, &Grn, &Blu})
        bar->SetSmallChange(1);
}

void frmRGB::cmdOK_Click()
{
    const bool applied = vb::TryCatch(
        [this] {
            const long colour = BackColor();
            // gLabelColor takes the colour whatever the target.
            gLabelColor = colour;
            // The font is used when it is the target, or when there is no target and the picker is
            // not serving labels.
            if (gColourTarget == ColourTarget::TextFont || (gColourTarget == ColourTarget::None && !gColorForLabels)) {
                gFontColor = colour;
                if (vb::InstanceExists<frmTextProps>() && vb::Instance<frmTextProps>().IsLoaded())
                    vb::Instance<frmTextProps>().txtSample.SetForeColor(colour);
            } else if (MultipleLabelsSelected()) {
                gLabelColorChanged = true;
                if (gCurrentForm) {
                    // Labels 0 through LayoutLastLabel of the current page are visited, inclusive.
                    for (int i = 0; i <= LayoutLastLabel(gCurrentPage); ++i) {
                        vb::Label& label = gCurrentForm->lbl(i);
                        // Picked labels are recognised by their back colour. Labels that show only
                        // the currency symbol keep their fore colour.
                        if (label.BackColor() == kPickedLabelColor && label.Caption() != gCurrencySymbol)
                            label.SetForeColor(colour);
                    }
                }
            } else if (gCurrentForm) {
                gCurrentForm->lbl(gCurrentLabel).SetForeColor(colour);
            }
        },
        [] { ShowProgramError(QStringLiteral("RGB_OK")); });
    if (applied)
        Unload();
}

void frmRGB::cmdCancel_Click()
{
    // Cancel closes the picker and applies no colour; the label window's
    // edits so far are committed as when the picker is closed.
    Unload();
}

void frmRGB::Form_Unload(int&)
{
    // This is worked out before the target is cleared on the next line, which would lose which
    // caller was served.
    const bool servedLabels = gColourTarget == ColourTarget::Labels || (gColourTarget == ColourTarget::None && gColorForLabels);
    gColourTarget = ColourTarget::None;
    // Nothing is applied while the program ends, or when the picker did not serve labels.
    if (gProgramEnding || !gColorForLabels || !servedLabels)
        return;
    if (MultipleLabelsSelected())
        ApplyPropsToSelectedLabels();
    else
        ApplyLabelProperties(gCurrentLabel);
}
