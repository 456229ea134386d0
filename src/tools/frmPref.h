// The user preferences dialog: seven start-up settings as check boxes,
// written into their lines of the preferences file.
#pragma once

#include <map>

#include "platform/controls.h"
#include "platform/form.h"

class frmPref : public vb::Form {
public:
    frmPref();
    void Form_Load() override;
    void cmdExit_Click();
    void cmdSave_Click();

    vb::CheckBox chkShowFUT{this, QStringLiteral("chkShowFUT")};
    vb::CheckBox chkLoadFUT{this, QStringLiteral("chkLoadFUT")};
    vb::CheckBox chkMinimizeFUT{this, QStringLiteral("chkMinimizeFUT")};
    vb::CheckBox chkShowCalc{this, QStringLiteral("chkShowCalc")};
    vb::CheckBox chkACEnable{this, QStringLiteral("chkACEnable")};
    vb::CheckBox chkACStart{this, QStringLiteral("chkACStart")};
    vb::CheckBox chkLoadDefaultFormat{this, QStringLiteral("chkLoadDefaultFormat")};
    vb::CommandButton cmdExit{this, QStringLiteral("cmdExit")};
    vb::CommandButton cmdSave{this, QStringLiteral("cmdSave")};

private:
    // Whether the user changed `box` since the window showed it.
    bool Changed(const vb::CheckBox& box) const;

    // What each box showed when the window loaded, by box.
    std::map<const vb::CheckBox*, int> shown_;
};
