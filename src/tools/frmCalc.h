// The calculator: one operation on two numbers at a time, typed or clicked
// into the equation box; the result can be dragged onto a page's text area
// or copied. On wide screens it floats near the lower right of the screen
// without taking the focus.
#pragma once

#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"

extern bool& gCalcOpen;  // the calculator is loaded

// What the calculator keeps for the whole run, also while it is closed.
extern double& gCalcLastResult;   // the last evaluated result (ANS, chaining)
extern QString& gCalcMemory;      // MC empties, M+ sets, MR appends
extern bool& gCalcResultFocused;  // the next key typed into the equation first empties it

class frmCalc : public vb::Form {
public:
    frmCalc();
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_DblClick() override;

    void txtE_KeyPress(int& keyAscii);
    void txtE_Change();
    void txtE_KeyUp(int KeyCode);
    void txtR_GotFocus();
    void txtR_MouseDown(int Button);
    void txtR_MouseMove(int Button);
    void txtR_MouseUp();
    void cmd_Click(int Index);
    void cmdDec_Click();
    void cmdEquals_Click();
    void cmdOp_Click(int Index);
    void cmdClear_Click();
    void cmdClear_MouseDown(int Button);
    void cmdMem_Click(int Index);
    void cmdAns_Click();
    void cmdCopy_Click();

    // Evaluates the equation box's text.
    void Evaluate();

    vb::Label lblE{this, QStringLiteral("lblE")};
    vb::TextBox txtE{this, QStringLiteral("txtE")};
    vb::Label lblResults{this, QStringLiteral("lblResults")};
    vb::TextBox txtR{this, QStringLiteral("txtR")};
    vb::CommandButton cmdCopy{this, QStringLiteral("cmdCopy")};
    vb::ControlArray<vb::CommandButton> cmd{this, QStringLiteral("cmd")};
    vb::CommandButton cmdDec{this, QStringLiteral("cmdDec")};
    vb::CommandButton cmdEquals{this, QStringLiteral("cmdEquals")};
    vb::ControlArray<vb::CommandButton> cmdOp{this, QStringLiteral("cmdOp")};
    vb::CommandButton cmdClear{this, QStringLiteral("cmdClear")};
    vb::ControlArray<vb::CommandButton> cmdMem{this, QStringLiteral("cmdMem")};
    vb::CommandButton cmdAns{this, QStringLiteral("cmdAns")};

private:
    void Append(const QString& text);
    bool rewriting_ = false;
    QString previousEquation_;
    // The equation changed since it was last evaluated: a key release
    // evaluates only then, so a paste (released as two keys) or a key that
    // changes nothing does not repeat a refusal's message.
    bool changedSinceEvaluated_ = false;
};

// Fixed place of the calculator on wide screens, twips.
inline constexpr double kCalcLeft = 12525;
inline constexpr double kCalcTop = 7035;
