// The contract language editor: the 35 contract lines of the totals page as
// one flowing text, re-wrapped in a chosen font, counted line by line, and
// poured back into the page's lines by the export.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/menu.h"

// The visual lines taken by the last reflow or export attempt; they live for
// the whole run, also while the editor is closed.
extern QStringList& gContractLines;
extern int& gContractLineCount;

// The first contract label of page 6 and how many lines the page has.
inline constexpr int kFirstContractLabel = 13;
inline constexpr int kContractSlots = 35;

class frmEditor : public vb::Form {
public:
    frmEditor();
    void Form_Load() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;

    void cmbFont_Click();
    void cmbFontSize_Click();
    void chkItalic_Click();
    void cmdImport_Click();
    void cmdLines_Click();
    void txtCharCount_Change();
    void mnuFileExportAndExit_Click();
    void mnuFileExit_Click();
    void mnuEditRemoveCRLF_Click();
    void mnuEditCopy_Click();
    void mnuHelpContents_Click();

    // The reflow: every paragraph the box wrapped is one line again, a
    // single line break becomes a blank between words, runs of empty lines
    // stay as they are; the visual lines go into gContractLines.
    void ParseTextStrings();
    // The numbered listing of the line view.
    void LoadLineNumbers();
    // Remove All Double Line Feeds: each run of empty lines loses one.
    void ReplaceLinefeeds();
    // The export into page 6's contract lines; closes the editor when done.
    void UpdateMyContract();

    bool NotExported() const { return notExported_; }

    vb::PictureBox picMain{this, QStringLiteral("picMain")};
    vb::Frame framTop{this, QStringLiteral("framTop")};
    vb::ComboBox cmbFont{this, QStringLiteral("cmbFont")};
    vb::ComboBox cmbFontSize{this, QStringLiteral("cmbFontSize")};
    vb::CheckBox chkItalic{this, QStringLiteral("chkItalic")};
    vb::Label lblMain{this, QStringLiteral("lblMain")};
    vb::Frame framCharCount{this, QStringLiteral("framCharCount")};
    vb::Label lblCharCount{this, QStringLiteral("lblCharCount")};
    vb::CommandButton cmdImport{this, QStringLiteral("cmdImport")};
    vb::CommandButton cmdLines{this, QStringLiteral("cmdLines")};
    vb::TextBox txtCharCount{this, QStringLiteral("txtCharCount")};

    vb::Menu mnuFile{this, QStringLiteral("mnuFile"), QStringLiteral("&File")};
    vb::Menu mnuFileImport{&mnuFile, QStringLiteral("mnuFileImport"), QStringLiteral("Import Contract Language from Clipboard Memory"), QStringLiteral("Ctrl+I")};
    vb::Menu mnuFileExportAndExit{&mnuFile, QStringLiteral("mnuFileExportAndExit"), QStringLiteral("&Export Contents to Proposal and Exit"), QStringLiteral("Ctrl+E")};
    vb::Menu mnuFileExit{&mnuFile, QStringLiteral("mnuFileExit"), QStringLiteral("E&xit")};
    vb::Menu mnuEdit{this, QStringLiteral("mnuEdit"), QStringLiteral("Edit")};
    vb::Menu mnuEditRemoveCRLF{&mnuEdit, QStringLiteral("mnuEditRemoveCRLF"), QStringLiteral("Remove All Double Line Feeds")};
    vb::Menu mnuEditCopy{&mnuEdit, QStringLiteral("mnuEditCopy"), QStringLiteral("Copy Contract to Memory")};
    vb::Menu mnuHelp{this, QStringLiteral("mnuHelp"), QStringLiteral("Help")};
    vb::Menu mnuHelpContents{&mnuHelp, QStringLiteral("mnuHelpContents"), QStringLiteral("Contract Language Editor")};

private:
    void SetEditorFont(const QString& name, double size, bool italic);
    void ShowFontCaption();
    void ShowCharCount();
    // Sets the box's text as the program's own edit (not the user's).
    void SetTextQuietly(const QString& text);
    bool RefusedInLineView();
    // "...Exit anyway?": true when the user answers Yes.
    static bool ExitUnexported();

    // The turn of the proposal the text was loaded from (ProposalTurn() of
    // document/proposal_windows.h, not the record gOnView).
    int proposal_ = 0;
    QString fontName_;
    double fontSize_ = 10;
    bool fontItalic_ = false;
    bool lineView_ = false;
    bool loading_ = false;
    bool quiet_ = false;
    bool notExported_ = false;
    bool exporting_ = false;
    QString stash_;
};

// The reflow of a text: a single line break between two lines becomes a
// blank, empty lines stay. Reflowing its own result changes nothing.
QString ReflowContractText(const QString& text);
// Each run of empty lines between lines loses one empty line.
QString RemoveDoubleLineFeeds(const QString& text);

// The main window's Open Contract Language Editor.
void OpenContractEditor();
