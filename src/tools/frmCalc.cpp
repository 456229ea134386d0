/*
 * A calculator window. Keys and buttons build an equation in txtE, and an "=" (typed, clicked, or
 * Enter anywhere) hands it to EvaluateEquation. The result goes to txtR, into the label beside the
 * equation, and into gCalcLastResult, which serves ANS and chaining. What outlives the window (the
 * open flag, last result, memory, and the focus and drag flags) lives in one program-state record
 * reached through reference globals. The digit, operator and memory buttons are control arrays:
 * element 0 is laid out by the constructor and the rest are loaded in Form_Load.
 */
#include "tools/frmCalc.h"
#include "platform/program_state.h"

#include <cmath>

#include "shared/core_state.h"
#include "shared/wide_screen.h"
#include "shared/main_window_face.h"
#include "document/page_guides.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/eventfilter.h"
#include "platform/system.h"
#include "platform/vbformat.h"
#include "tools/calc_equation.h"
#include "tools/dialog_helpers.h"
#include "shared/drag_text.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct FrmCalcState {
    bool calcOpen = false;
    double calcLastResult = 0;
    QString calcMemory{};
    bool calcResultFocused = false;
    bool calcDragArmed = false;
    bool operator==(const FrmCalcState&) const = default;
};
// This returns the program-wide record, so the globals below alias members that the reset puts
// back together.
FrmCalcState& TheFrmCalcState() { return vb::ProgramState<FrmCalcState>(); }

}  // namespace

bool& gCalcOpen = TheFrmCalcState().calcOpen;
double& gCalcLastResult = TheFrmCalcState().calcLastResult;
QString& gCalcMemory = TheFrmCalcState().calcMemory;
bool& gCalcResultFocused = TheFrmCalcState().calcResultFocused;

namespace {

// This flag is set by a left press in the result box and cleared on release or once a drag begins,
// so one press starts at most one drag.
bool& gCalcDragArmed = TheFrmCalcState().calcDragArmed;

// Digit buttons: caption i at these places (twips).
const double kDigitLeft[] = {120, 120, 540, 960, 120, 540, 960, 120, 540, 960};
// The tables are indexed by digit, laid out as a keypad: 0 alone on the bottom row, 1-3 at 2400,
// 4-6 at 1980, 7-9 at 1560.
const double kDigitTop[] = {2820, 2400, 2400, 2400, 1980, 1980, 1980, 1560, 1560, 1560};
// Element 0 shows "x", but cmdOp_Click appends "*" for it.
const char* const kOpCaptions[] = {"x", "/", "+", "-"};
const char* const kMemCaptions[] = {"MC", "M+", "MR"};
// The memory buttons stack upward: MC lowest, then M+, with MR at the top.
const double kMemTop[] = {2460, 2160, 1860};

}  // namespace


frmCalc::frmCalc() : vb::Form(QStringLiteral("frmCalc"))
{
    SetCaption(QStringLiteral("  Calculator"));
    SetBorderStyle(2);
    SetMaxButton(false);
    // Inside, the buttons' area with its margins (the bottom row ends at 3135).
    SetInnerSize(*this, 2295, 3195);
    // This lets Form_KeyPress receive keys typed in any control, which is how Enter evaluates from
    // anywhere.
    SetKeyPreview(true);

    lblE.SetCaption(QStringLiteral("Eq ="));
    lblE.SetAutoSize(true);
    lblE.Move(180, 0);
    txtE.Move(180, 300, 1995, 255);
    txtE.SetFontName(QStringLiteral("Arial"));
    txtE.SetFontSize(8.25);
    lblResults.SetCaption(QStringLiteral("Results"));
    lblResults.Move(180, 600, 1995, 255);
    txtR.Move(180, 840, 1995, 255);
    txtR.SetFontName(QStringLiteral("Arial"));
    txtR.SetFontSize(9.75);
    txtR.SetFontBold(true);
    cmdCopy.SetCaption(QStringLiteral("Copy Results to Clipboard"));
    cmdCopy.Move(180, 1200, 1995, 255);
    cmd(0).SetCaption(QStringLiteral("0"));
    cmd(0).Move(kDigitLeft[0], kDigitTop[0], 375, 315);
    cmdDec.SetCaption(QStringLiteral("."));
    cmdDec.SetFontBold(true);
    cmdDec.Move(540, 2820, 375, 315);
    cmdEquals.SetCaption(QStringLiteral("="));
    cmdEquals.SetFontBold(true);
    cmdEquals.Move(960, 2820, 615, 315);
    cmdOp(0).SetCaption(QString::fromLatin1(kOpCaptions[0]));
    cmdOp(0).Move(1380, 1560, 375, 255);
    cmdClear.SetCaption(QStringLiteral("C"));
    cmdClear.SetToolTipText(QStringLiteral("Clear (Click to clear rightmost entry, Right-Click to clear all)"));
    cmdClear.Move(1800, 1560, 375, 255);
    cmdMem(0).SetCaption(QString::fromLatin1(kMemCaptions[0]));
    cmdMem(0).Move(1800, kMemTop[0], 375, 255);
    cmdAns.SetCaption(QStringLiteral("ANS"));
    cmdAns.Move(1620, 2820, 555, 315);

    txtE.Events.KeyPress = [this](int, int& keyAscii) { txtE_KeyPress(keyAscii); };
    txtE.Events.Change = [this](int) { txtE_Change(); };
    txtE.Events.KeyUp = [this](int, int& keyCode, int) { txtE_KeyUp(keyCode); };
    txtR.Events.GotFocus = [this](int) { txtR_GotFocus(); };
    txtR.Events.MouseDown = [this](int, int button, int, double, double) { txtR_MouseDown(button); };
    txtR.Events.MouseMove = [this](int, int button, int, double, double) { txtR_MouseMove(button); };
    txtR.Events.MouseUp = [this](int, int, int, double, double) { txtR_MouseUp(); };
    // Array events are set once on the design element, and the handler receives the element's
    // index.
    cmd.Design().Events.Click = [this](int i) { cmd_Click(i); };
    cmdDec.Events.Click = [this](int) { cmdDec_Click(); };
    cmdEquals.Events.Click = [this](int) { cmdEquals_Click(); };
    cmdOp.Design().Events.Click = [this](int i) { cmdOp_Click(i); };
    cmdClear.Events.Click = [this](int) { cmdClear_Click(); };
    cmdClear.Events.MouseDown = [this](int, int button, int, double, double) { cmdClear_MouseDown(button); };
    cmdMem.Design().Events.Click = [this](int i) { cmdMem_Click(i); };
    cmdAns.Events.Click = [this](int) { cmdAns_Click(); };
    cmdCopy.Events.Click = [this](int) { cmdCopy_Click(); };
}

void frmCalc::Form_Load()
{
    // Digits 1-9, operators 1-3 (each 300 twips below the one before) and memory buttons 1-2 are
    // loaded from element 0 and placed from the tables.
    for (int i = 1; i <= 9; ++i) {
        cmd.Load(i);
        cmd(i).SetCaption(QString::number(i));
        cmd(i).Move(kDigitLeft[i], kDigitTop[i], 375, 315);
        cmd(i).SetVisible(true);
    }
    for (int i = 1; i <= 3; ++i) {
        cmdOp.Load(i);
        cmdOp(i).SetCaption(QString::fromLatin1(kOpCaptions[i]));
        cmdOp(i).Move(1380, 1560 + 300.0 * i, 375, 255);
        cmdOp(i).SetVisible(true);
    }
    for (int i = 1; i <= 2; ++i) {
        cmdMem.Load(i);
        cmdMem(i).SetCaption(QString::fromLatin1(kMemCaptions[i]));
        cmdMem(i).Move(1800, kMemTop[i], 375, 255);
        cmdMem(i).SetVisible(true);
    }
    cmdMem(2).SetToolTipText(QStringLiteral("Clear Entry"));
    ShowDesignedControls(*this);

    // Form_Unload clears this again; the last result and the memory survive the closing.
    gCalcOpen = true;
    lblE.SetCaption(QStringLiteral("Equation"));
    // On wide screens the window stays on top at a fixed place rounded to whole pixels. At 15
    // twips per pixel, 12525 (835 pixels) and 7035 (469 pixels) stay as they are.
    if (IsWideScreen()) {
        SetTopMost(true);
        Move(OnWholePixels(kCalcLeft, gTwipsPerPixelX), OnWholePixels(kCalcTop, gTwipsPerPixelY), Width(), Height());
        Show();
    } else {
        CenterForm(*this);
    }
}

void frmCalc::Form_Unload(int&) { gCalcOpen = false; }

void frmCalc::Form_DblClick() { ShowWindowRectangle(*this); }

void frmCalc::Form_KeyPress(int& keyAscii)
{
    // Enter anywhere in the window finishes the equation.
    if (keyAscii != 13)
        return;
    // The key is consumed, and txtE_KeyUp ignores Enter, so one press evaluates only once.
    keyAscii = 0;
    cmdEquals_Click();
}

void frmCalc::Append(const QString& text) { txtE.SetText(txtE.Text() + text); }

void frmCalc::txtE_KeyPress(int& keyAscii)
{
    // Once the result box has had the focus, the next typed key starts a fresh equation. The
    // emptied box counts as empty in txtE_Change, so an operator typed now chains on the last
    // result.
    if (gCalcResultFocused) {
        gCalcResultFocused = false;
        txtE.SetText(QString());
    }
    // Typing x means multiplication: the key becomes "*" and is let through.
    if (keyAscii == 'x' || keyAscii == 'X') {
        keyAscii = '*';
        return;
    }
    // "%" passes so that a percent equation gets its message.
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    // Digits, backspace (8), the four operators, the point, "=" and "%" pass; any other key is set
    // to 0 and dropped.
    if (digit || keyAscii == 8 || keyAscii == '*' || keyAscii == '+' || keyAscii == '-' || keyAscii == '.' ||
        keyAscii == '/' || keyAscii == '=' || keyAscii == '%')
        return;
    keyAscii = 0;
}

void frmCalc::txtE_Change()
{
    // Every edit counts, including the chaining rewrite and the clearing done by Evaluate.
    changedSinceEvaluated_ = true;
    const QString eq = txtE.Text();
    const bool wasEmpty = previousEquation_.isEmpty();
    previousEquation_ = eq;
    // Only an operator put into an empty equation chains: an equation that
    // already starts with the minus of a negative result is left alone.
    if (!rewriting_ && wasEmpty && !eq.isEmpty()) {
        const QChar first = eq[0];
        if (first == u'*' || first == u'/' || first == u'+' || first == u'-') {
            // Chains on the last result; the rewrite itself does not chain
            // again (a negative result starts with a minus).
            rewriting_ = true;
            // With a last result of 6, typing "+" into an empty box gives "6+", and the caret
            // moves to the end.
            txtE.SetText(ResultText(gCalcLastResult) + first);
            rewriting_ = false;
            // The rewritten text is recorded so the next change is not taken as a start from
            // empty.
            previousEquation_ = txtE.Text();
            txtE.SetSelStart(static_cast<int>(txtE.Text().size()));
        }
    }
    // The label follows the equation while it is typed. An empty box leaves the caption that
    // Evaluate set.
    if (!txtE.Text().isEmpty())
        lblE.SetCaption(txtE.Text());
}

void frmCalc::txtE_KeyUp(int KeyCode)
{
    // Enter evaluated on its press: once per key.
    if (KeyCode == vb::vbKeyReturn)
        return;
    // The release of any other key evaluates once the text ends with "=", so typing "=" computes.
    if (changedSinceEvaluated_ && txtE.Text().endsWith(u'='))
        Evaluate();
}

void frmCalc::Evaluate()
{
    // This is cleared first, so later key releases without an edit do not repeat a refusal's
    // message.
    changedSinceEvaluated_ = false;
    const QString eq = txtE.Text();
    const EquationResult r = EvaluateEquation(eq);
    switch (r.kind) {
    // Percent and Failed return before the box is cleared, so the equation stays there to be
    // corrected.
    case EquationKind::Percent:
        vb::MsgBox(QStringLiteral("Percent not functional yet."));
        return;
    case EquationKind::Failed:
        vb::MsgBox(EquationErrorMessage(r.errorNumber));
        return;
    case EquationKind::Computed: {
        // Only a computed result replaces gCalcLastResult. Its text is selected and focused in
        // txtR, and the focus sets gCalcResultFocused.
        gCalcLastResult = r.value;
        const QString text = ResultText(r.value);
        txtR.SetText(text);
        txtR.SetSelStart(0);
        txtR.SetSelLength(static_cast<int>(text.size()));
        vb::Try([&] { txtR.SetFocus(); });  // only the focus
        break;
    }
    // These kinds show no message; the equation still moves into the label and the box is cleared.
    case EquationKind::NoOperator:
    case EquationKind::NotEvaluated:
        break;
    }
    // The caption is the equation followed by txtR's text: "2*3=" becomes "2*3=6". When nothing
    // was computed, the previous result is shown instead.
    lblE.SetCaption(eq + txtR.Text());
    // Emptying the box also resets the chaining check, so an operator typed next chains on the
    // result.
    txtE.SetText(QString());
}

void frmCalc::txtR_GotFocus() { gCalcResultFocused = true; }

void frmCalc::txtR_MouseDown(int Button)
{
    if (Button == vb::vbLeftButton)
        gCalcDragArmed = true;
}

void frmCalc::txtR_MouseMove(int Button)
{
    txtR.SetMousePointer(vb::vbArrow);
    // A drag starts only on a move with the left button held, after a left press inside this box.
    if (!gCalcDragArmed || !(Button & vb::vbLeftButton))
        return;
    // The drop receives the result as shown in the box, through gDragText.
    gDragText = txtR.Text();
    // The drag keeps the mouse until the drop; its release never reaches the box.
    gCalcDragArmed = false;
    txtR.Drag(vb::vbBeginDrag);
}

void frmCalc::txtR_MouseUp() { gCalcDragArmed = false; }

void frmCalc::cmd_Click(int Index) { Append(cmd(Index).Caption()); }

void frmCalc::cmdDec_Click() { Append(QStringLiteral(".")); }

void frmCalc::cmdEquals_Click()
{
    Append(QStringLiteral("="));
    Evaluate();
}

// Element 0 appends "*", the operator EvaluateEquation looks for; the others append their caption.
void frmCalc::cmdOp_Click(int Index) { Append(Index == 0 ? QStringLiteral("*") : cmdOp(Index).Caption()); }

void frmCalc::cmdClear_Click()
{
    const QString eq = txtE.Text();
    if (eq.isEmpty())
        return;
    // This removes the last character only; the caret then goes to the end.
    txtE.SetText(eq.left(eq.size() - 1));
    txtE.SetSelStart(static_cast<int>(txtE.Text().size()));
    vb::Try([&] { txtE.SetFocus(); });  // only the focus
}

void frmCalc::cmdClear_MouseDown(int Button)
{
    // Only a right press clears everything: the equation, the result and the label caption.
    if (Button != vb::vbRightButton)
        return;
    txtE.SetText(QString());
    txtR.SetText(QString());
    lblE.SetCaption(QStringLiteral("Equation"));
    vb::Try([&] { txtE.SetFocus(); });  // only the focus
}

void frmCalc::cmdMem_Click(int Index)
{
    // MC empties the memory, M+ replaces it with the result box's text, and MR appends that text
    // to the equation.
    switch (Index) {
    case 0: gCalcMemory.clear(); break;
    case 1: gCalcMemory = txtR.Text(); break;
    case 2: Append(gCalcMemory); break;
    default: break;
    }
}

void frmCalc::cmdAns_Click()
{
    // Once the equation ends with "=", nothing is appended. Otherwise the last result's text is
    // appended, such as "6" or "-2.5".
    if (!txtE.Text().endsWith(u'='))
        Append(ResultText(gCalcLastResult));
}

// This copies the result box's text as shown, not gCalcLastResult.
void frmCalc::cmdCopy_Click() { vb::Clipboard::SetText(txtR.Text()); }
