/*
 * Lets the user choose the auto-complete start position, either from four option buttons or by
 * typing a larger number, and stores the choice in gAutoCompleteStart. The constructor lays out
 * element 0 of the option array. Form_Load loads the other three, then reflects the stored value.
 * OK reads the options, lets a typed entry override them, and unloads the window.
 */
#include "tools/frmACStart.h"

#include <algorithm>

#include "platform/vbformat.h"
#include "shared/preference_targets.h"
#include "tools/dialog_helpers.h"

namespace {
// These are indexed by option number; element 0 is placed by the constructor and the rest by
// Form_Load.
const char* const kOptions[] = {"1rst Character", "2nd Character", "3rd Character", "4th Character"};
const int kOptionLeft[] = {60, 1680, 60, 1680};
const int kOptionTop[] = {360, 360, 720, 720};
}  // namespace

frmACStart::frmACStart() : vb::Form(QStringLiteral("frmACStart"))
{
    SetCaption(QStringLiteral("Auto Complete Start Position"));
    SetBorderStyle(3);
    SetInnerSize(*this, 3090, 1395);

    Label1.SetCaption(QStringLiteral("Begin Auto Complete on ..."));
    Label1.Move(60, 60, 2895, 255);
    optACStart(0).SetCaption(QString::fromLatin1(kOptions[0]));
    optACStart(0).Move(kOptionLeft[0], kOptionTop[0], 1455, 255);
    optACStart(0).SetValue(true);
    Label2.SetCaption(QStringLiteral("Enter other value"));
    Label2.Move(240, 1080, 1335, 255);
    txtACStart.Move(1680, 1020, 675, 285);
    cmdOK.SetCaption(QStringLiteral("OK"));
    cmdOK.Move(2460, 1020, 495, 315);

    txtACStart.Events.KeyPress = [this](int, int& keyAscii) { txtACStart_KeyPress(keyAscii); };
    cmdOK.Events.Click = [this](int) { cmdOK_Click(); };
}

void frmACStart::Form_Load()
{
    // The four options are one array: element 0 is the design (and chosen).
    for (int i = 1; i < 4; ++i) {
        optACStart.Load(i);
        optACStart(i).SetCaption(QString::fromLatin1(kOptions[i]));
        optACStart(i).Move(kOptionLeft[i], kOptionTop[i], 1455, 255);
        optACStart(i).SetValue(false);
        optACStart(i).SetVisible(true);
    }
    ShowDesignedControls(*this);
    // A value of 0 to 3 selects its option. A larger value goes into the text box, leaving element
    // 0 chosen. A negative value changes nothing.
    if (gAutoCompleteStart >= 0 && gAutoCompleteStart <= 3)
        optACStart(gAutoCompleteStart).SetValue(true);
    else if (gAutoCompleteStart > 3)
        txtACStart.SetText(QString::number(gAutoCompleteStart));
}

void frmACStart::txtACStart_KeyPress(int& keyAscii)
{
    // Enter acts as OK; setting the key to 0 keeps it out of the box.
    if (keyAscii == 13) {
        keyAscii = 0;
        cmdOK_Click();
        return;
    }
    // Only digits, backspace (8) and tab (9) pass; any other key is dropped by setting it to 0.
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (!digit && keyAscii != 8 && keyAscii != 9)
        keyAscii = 0;
}

void frmACStart::cmdOK_Click()
{
    // The last set option found wins; the loop runs to UBound, so it covers every loaded element.
    for (int i = 0; i <= optACStart.UBound(); ++i)
        if (optACStart(i).Value())
            gAutoCompleteStart = i;
    const QString entry = txtACStart.Text();
    // A non-empty entry overrides the option chosen above. "40000" is clamped to 32767, and a
    // pasted "-5" becomes 0.
    if (!entry.isEmpty()) {
        // Only digits get in by the keys; a pasted text counts for its leading number.
        const double value = vb::Val(entry);
        gAutoCompleteStart = static_cast<int>(std::clamp(value, 0.0, static_cast<double>(kMaxAutoCompleteStart)));
    }
    Unload();
}
