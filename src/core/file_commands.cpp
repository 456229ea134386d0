#include "core/file_commands.h"

#include "document/preference_reread.h"
#include "core/frmMain.h"
#include "core/tool_commands.h"
#include "shared/error_report.h"
#include "shared/main_menu.h"
#include "document/new_proposal.h"
#include "pages/frmP1.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "document/change_check.h"
#include "document/format_file.h"
#include "storage/layout_lines.h"
#include "storage/layout_props.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "document/proposal_on_view.h"
#include "document/proposal_save.h"
#include "document/proposal_windows.h"
#include "shared/proposal_state.h"
#include "storage/terms_file.h"
#include "tools/frmFile.h"
#include "document/terms_reading.h"

namespace {

// The save question before the displayed proposal is replaced; true when the
// user cancelled it (the mark is then cleared for the next command). The
// proposal's windows with a question of their own close first: what a Yes
// there saves into the proposal is covered by this question. One kept open
// does not stop the command; those that ask nothing close at the reset.
bool SaveQuestionCancelled()
{
    CloseAskingWindowsBeforeCommand(KeptOpen::CommandGoesOn);
    AskSaveChanges();
    if (!gNewCancelled)
        return false;
    gNewCancelled = false;
    return true;
}

void ShowFileBrowser(const QString& caption)
{
    frmFile& browser = vb::Instance<frmFile>();
    browser.SetCaption(caption);
    browser.Show();
}

// Deletes `name` of `folder` when a file of exactly that name is there
// (another file differing only in letter case is left alone). A file that
// cannot be deleted is reported under the command's name.
void DeleteExactFile(const QString& folder, const QString& name, const QString& command)
{
    if (name.isEmpty() || vb::ResolveName(folder, name) != name)
        return;
    RunReported(command, [&] { vb::Kill(folder + name); });
}

// Forgets the current format and starts an empty proposal without one.
void DropCurrentFormat()
{
    gLoadDefaultFormat = false;  // in memory only: the preference line stays
    gFormatFile.clear();
    ForgetFormatOnView();
    gFormatOpen = false;
    gFormatTextProps.Clear();
    gFormatLabelProps.Clear();
    ClearFormatLines();
    StartNewFile();
}

void LayOutNewProposalTitle();

}  // namespace

void NewProposalFile()
{
    if (SaveQuestionCancelled())
        return;
    gProposalType = QStringLiteral("Event");
    StartNewFile();
    // A format lays out the title and the labels itself.
    if (!gLoadDefaultFormat && !gFormatOpen) {
        LayOutNewProposalTitle();
        ShowCalculatorAfterNew();
    }
    FocusFirstArea();
}

namespace {

void LayOutNewProposalTitle()
{
    gPageTitle = !gDefaultPageTitle.isEmpty() ? gDefaultPageTitle
                                              : gCompanyName + QStringLiteral(" - ") + QStringLiteral("Contract Proposal") + QStringLiteral(" - ");
    frmP1& page1 = vb::Instance<frmP1>();
    if (page1.lbl.Exists(10)) {
        page1.lbl(9).SetCaption(QStringLiteral("Event Date"));
        page1.lbl(10).SetCaption(QStringLiteral("Event Time"));
        page1.lbl(10).SetLeft(10080);
    }
    if (!gUsePrefFUTFile) {
        gFUTFile = QStringLiteral("Default Terms.fut");
        if (gPrefShowFUT)
            ReadFrequentlyUsedTerms();
        // A terms window opened by hand shows the list its commands now act on.
        FollowCurrentTermsFile();
    }
}

}  // namespace

void OpenProposalFile()
{
    if (SaveQuestionCancelled())
        return;
    ShowFileBrowser(QStringLiteral("Opening Proposal File"));
}

void DeleteDisplayedProposal()
{
    const int answer = vb::MsgBox(QStringLiteral("Are you sure you want to delete this file?"), vb::vbYesNo,
                                  QStringLiteral("Preparing to Delete File."));
    if (!gFileOpen) {
        vb::MsgBox(QStringLiteral("No such file exists. Select New to start a new proposal (Ctrl + N)."));
        return;
    }
    if (answer != vb::vbYes)
        return;
    // The windows' questions come before the files go: what a Yes saves
    // there goes with them. A window the user keeps open keeps its proposal,
    // whose files then stay.
    if (!CloseAskingWindowsBeforeCommand(KeptOpen::CommandStops))
        return;
    const QString command = QStringLiteral("DeleteDisplayedProposal");
    // The files of the proposal on view, in its own folder, wherever the
    // file browser has been since: its notes and report there too, and a
    // backup copy's own layout file, never the one it shares with its
    // proposal.
    const QString folder = ProposalFolder();
    if (!gOnView.baseName.isEmpty()) {
        for (const QString& name :
             {gOnView.fileName, LayoutFileName(), ReportFileName(), FootnoteFileName(), DepositFileName()})
            DeleteExactFile(folder, name, command);
    }
    StartNewFile();
}

void ExitProgram() { vb::Instance<frmMain>().Unload(); }

void ClearCurrentFormat()
{
    // The windows' questions first: a deposit saved there changes page 6.
    // A No below leaves the windows that ask nothing as they are.
    CloseAskingWindowsBeforeCommand(KeptOpen::CommandGoesOn);
    const bool formatChanged = FormatHasChanges();
    const bool propsChanged = ProposalPropsChanged();
    // Typing not yet saved is cleared too: the question warns of it.
    const bool textChanged = ProposalTextChanged();
    if (formatChanged || propsChanged || textChanged) {
        const int answer = vb::MsgBox(QStringLiteral("This action will clear all current data if\r\nthe data hasn't already been saved. Continue?"),
                                      vb::vbYesNo, QStringLiteral("Beginning New File Format"));
        if (answer != vb::vbYes)
            return;
    }
    DropCurrentFormat();
}

void OpenExistingFormat()
{
    if (SaveQuestionCancelled())
        return;
    gFileDialogPattern = QStringLiteral("*.fmt");
    gFileDialogOther = true;
    ShowFileBrowser(QStringLiteral("Opening Format File"));
}

void SaveCurrentFormatAs()
{
    gSaveFormatAs = true;
    SaveFileFormat();
}

void SetCurrentFormatAsDefault()
{
    gSaveFormatAsDefault = true;
    // The switch is set whether or not the format was saved: a save that
    // did not happen leaves the default format as it was, and that one is
    // loaded from now on.
    SaveFileFormat();
    gLoadDefaultFormat = true;
    while (gPrefs.size() <= 20)
        gPrefs << QString();
    gPrefs[20] = QStringLiteral("Load Default Format:True");
    gPrefLast = std::max(gPrefLast, 20);
    SavePreferencesKeepingProposalLook();
}

void DeleteThisFormat()
{
    if (!gFormatOpen) {
        vb::MsgBox(QStringLiteral("There's no Format File open."));
        return;
    }
    if (vb::MsgBox(QStringLiteral("Are you sure you want to delete the shown Format?"), vb::vbYesNo,
                   QStringLiteral("Deleting Format FIle")) != vb::vbYes)
        return;
    // The proposal on view is cleared with the format: its changes are asked
    // about first, as New asks; Cancel keeps the format and its file.
    if (SaveQuestionCancelled())
        return;
    // The shown format's own file, wherever a reading of the preferences has
    // sent the folder of new formats; a format shown without a file of its
    // own deletes nothing.
    if (FormatOnViewIsCurrent())
        DeleteExactFile(gFormatOnViewFolder, gFormatOnViewFile, QStringLiteral("DeleteThisFormat"));
    DropCurrentFormat();
}

void AttachFileCommands(frmMain& main)
{
    main.mnuFileNew.Click = NewProposalFile;
    main.mnuFileOpenEvent.Click = OpenProposalFile;
    main.mnuFileOpenTextFile.Click = [] {
        gFileDialogPattern = QStringLiteral("*.txt");
        gFileDialogOther = true;
        ShowFileBrowser(QStringLiteral("Opening Text File"));
    };
    main.mnuFileSaveEvent.Click = [] { SaveEventFile(); };
    main.mnuFileSaveAs.Click = SaveEventFileAs;
    main.mnuFileRestoreFromBackup.Click = RestoreOriginalFromBackup;
    main.mnuFileDelete.Click = DeleteDisplayedProposal;
    main.mnuFileExit.Click = ExitProgram;
    main.mnuFileFormatNew.Click = ClearCurrentFormat;
    main.mnuFileFormatOpen.Click = OpenExistingFormat;
    main.mnuFileFormatSave.Click = [] { SaveFileFormat(); };
    main.mnuFileFormatSaveAs.Click = SaveCurrentFormatAs;
    main.mnuFileFormatDefault.Click = SetCurrentFormatAsDefault;
    main.mnuFileFormatDelete.Click = DeleteThisFormat;
}
