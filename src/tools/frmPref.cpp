#include "tools/frmPref.h"

#include "document/preference_reread.h"
#include "document/page_guides.h"
#include "platform/dialogs.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "tools/dialog_helpers.h"

namespace {

QString BooleanText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

void SetLine(int line, const QString& value) { SetPreferenceLine(line, PreferenceKey(line) + value); }

}  // namespace

frmPref::frmPref() : vb::Form(QStringLiteral("frmPref"))
{
    SetCaption(QStringLiteral("User Preferences"));
    SetBorderStyle(3);
    SetInnerSize(*this, 4680, 3090);

    const struct {
        vb::CheckBox* box;
        const char* caption;
        double top;
    } boxes[] = {
        {&chkShowFUT, "Do Not Show Frequently Used Terms List at Start Up", 120},
        {&chkLoadFUT, "Always Load the Default Frequent Terms List at Start Up", 480},
        {&chkMinimizeFUT, "Load Frequently Used Terms at Minimized State", 840},
        {&chkShowCalc, "Do Not Show Calculator at Start Up", 1200},
        {&chkACEnable, "Disable Automatic Word Complete at Start Up", 1560},
        {&chkACStart, "Remember Current Auto Word Complete Start Position", 1920},
        {&chkLoadDefaultFormat, "Do Not Load Default File Format for New Proposals", 2280},
    };
    for (const auto& b : boxes) {
        b.box->SetCaption(QString::fromLatin1(b.caption));
        b.box->Move(120, b.top, 4335, 255);
    }
    cmdExit.SetCaption(QStringLiteral("Exit without Saving"));
    cmdExit.Move(360, 2700, 1815, 315);
    cmdSave.SetCaption(QStringLiteral("Save and Exit"));
    cmdSave.Move(2580, 2700, 1815, 315);

    cmdExit.Events.Click = [this](int) { cmdExit_Click(); };
    cmdSave.Events.Click = [this](int) { cmdSave_Click(); };
}

void frmPref::Form_Load()
{
    ShowDesignedControls(*this);
    CenterForm(*this);
    chkACEnable.SetValue(gPrefAutoComplete ? 0 : 1);
    chkACStart.SetValue(gPrefAutoStartPos != 0 ? 1 : 0);
    chkShowFUT.SetValue(gPrefShowFUT ? 0 : 1);
    chkMinimizeFUT.SetValue(gPrefMinimizeFUT ? 1 : 0);
    chkShowCalc.SetValue(gPrefShowCalc ? 0 : 1);
    chkLoadDefaultFormat.SetValue(gLoadDefaultFormat ? 0 : 1);
    chkLoadFUT.SetValue(gPrefLoadFUT ? 1 : 0);
    shown_.clear();
    for (const vb::CheckBox* box : {&chkACEnable, &chkACStart, &chkShowFUT, &chkMinimizeFUT, &chkShowCalc,
                                    &chkLoadDefaultFormat, &chkLoadFUT})
        shown_[box] = box->Value();
}

bool frmPref::Changed(const vb::CheckBox& box) const
{
    const auto found = shown_.find(&box);
    return found == shown_.end() || found->second != box.Value();
}

void frmPref::cmdExit_Click() { Unload(); }

void frmPref::cmdSave_Click()
{
    // The window may have stood open while another command stored a setting
    // (the default format turned on, say): only the boxes the user changed
    // here are written, every other line stays as the file holds it now.
    TakeStoredPreferenceLines();
    const struct {
        vb::CheckBox* box;
        int line;
        bool whenTicked;  // the setting's value while the box is ticked
        bool* setting;
    } switches[] = {
        {&chkACEnable, 14, false, &gPrefAutoComplete},
        {&chkShowFUT, 16, false, &gPrefShowFUT},
        {&chkMinimizeFUT, 17, true, &gPrefMinimizeFUT},
        {&chkShowCalc, 18, false, &gPrefShowCalc},
        {&chkLoadDefaultFormat, 20, false, &gLoadDefaultFormat},
        {&chkLoadFUT, 26, true, &gPrefLoadFUT},
    };
    for (const auto& s : switches) {
        if (!Changed(*s.box))
            continue;
        *s.setting = (s.box->Value() == 1) == s.whenTicked;
        SetLine(s.line, BooleanText(*s.setting));
    }
    if (Changed(chkLoadFUT))
        gUsePrefFUTFile = gPrefLoadFUT;
    // A ticked box remembers the start in effect now, which only this box
    // ever stores.
    if (chkACStart.Value() == 1 || Changed(chkACStart)) {
        gPrefAutoStartPos = chkACStart.Value() == 1 ? gAutoCompleteStart : 0;
        SetLine(15, QString::number(gPrefAutoStartPos));
    }
    // Read back either way: after a failed write the settings are the file's
    // again, while the window keeps the user's choices to save once more.
    const bool saved = SavePreferencesKeepingProposalLook();
    if (!saved) return;
    vb::MsgBox(QStringLiteral("These changes will take effect on your next start."));
    Unload();
}
