// The two small dialogs of the terms window: adding terms (it stays open
// for the next one) and editing one term.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

class frmAddFUT : public vb::Form {
public:
    frmAddFUT();
    void Form_Load() override;
    void txtAddFUT_KeyPress(int& keyAscii);
    void cmdSave_Click();
    void cmdClear_Click();
    void cmdExit_Click();

    vb::Label lblAddFUT{this, QStringLiteral("lblAddFUT")};
    vb::TextBox txtAddFUT{this, QStringLiteral("txtAddFUT")};
    vb::CommandButton cmdSave{this, QStringLiteral("cmdSave")};
    vb::CommandButton cmdClear{this, QStringLiteral("cmdClear")};
    vb::CommandButton cmdExit{this, QStringLiteral("cmdExit")};
};

class frmEditFUT : public vb::Form {
public:
    frmEditFUT();
    void Form_Load() override;
    void cmdSave_Click();
    void cmdExit_Click();

    vb::Label lblEditFUT{this, QStringLiteral("lblEditFUT")};
    vb::TextBox txtEditFUT{this, QStringLiteral("txtEditFUT")};
    vb::CommandButton cmdSave{this, QStringLiteral("cmdSave")};
    vb::CommandButton cmdExit{this, QStringLiteral("cmdExit")};

    // The term the dialog replaces: the first listed term of exactly this
    // text (a term not listed, or no longer, is added).
    QString EditedTerm;
    // The terms file the edited term was taken from: the edit goes there,
    // whatever terms file has become current while the dialog was open.
    QString EditedFile;
    // The proposals folder that file was read from: the edit goes there, also
    // when another proposals folder was set up while the dialog was open.
    QString EditedFolder;
};

// Opens the term editor on `term` of the current terms file.
void OpenTermEditor(const QString& term);
