#include "document/proposal_save.h"

#include "shared/error_report.h"
#include "shared/file_helpers.h"
#include "shared/main_window_face.h"
#include "shared/document_state.h"
#include "document/page_switch.h"
#include "document/page_titles.h"
#include "document/totals.h"
#include "pages/frmP1.h"
#include "pages/page_focus.h"
#include "shared/page_data.h"
#include "platform/background_writes.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/file_swap.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/vbdates.h"
#include "platform/vbformat.h"
#include "platform/vbstrings.h"
#include "document/change_check.h"
#include "document/file_name_prompts.h"
#include "storage/file_names.h"
#include "storage/file_writes.h"
#include "storage/footnotes_file.h"
#include "storage/kept_file.h"
#include "storage/save_journal.h"
#include "storage/layout_props.h"
#include "storage/preferences.h"
#include "storage/proposal_pair.h"
#include "document/property_file.h"
#include "storage/proposal_format.h"
#include "document/collect_features.h"
#include "shared/proposal_state.h"
#include "platform/program_state.h"
#include "document/companion_files.h"
#include "document/journal_report.h"
#include "document/automatic_copy.h"
#include "document/save_consent.h"
#include "document/proposal_on_view.h"

#include <functional>
#include <vector>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

void ShowClientNameArea()
{
    frmP1& page1 = vb::Instance<frmP1>();
    page1.Show();
    page1.txt(2).SetFocus();
}

// The proposal as the file holds it: the page texts and the tax-exempt flags.
ProposalTexts CurrentProposalTexts()
{
    ProposalTexts texts;
    for (int page = 0; page <= 5; ++page) {
        const std::span<QString> pageTexts = PageTexts(page);
        for (int area = 0; area <= ProposalAreaMax(page); ++area) {
            texts.text[page][area] = pageTexts[area];
            if (page <= 4) texts.taxExempt[page][area] = gTextProps(page, area).TaxExempt;
        }
    }
    return texts;
}

void WarnOnTotalsDiscrepancy()
{
    RecalculateTotals();
    UpdateTotals();
    const QString check = vb::Format(gCheckTotal, QStringLiteral("#########.00"));
    const QString running = vb::Format(gRunningTotal, QStringLiteral("#########.00"));
    if (check == running) return;
    MainWindow().cmdReCalc.SetBackColor(kRecalcNeededColor);
    vb::MsgBox(QStringLiteral("A descrepancy has occurred in calculating the totals. Please verify") + kCrLf
                   + QStringLiteral("the total amounts manually or press \"Recalculate\" to continue the") + kCrLf
                   + QStringLiteral("calculation without true verification. We apologize for the inconvenience."),
               vb::vbOKOnly);
}

// A text whose stored form does not fit its field would lose its end (for a
// quantity row: its unit amount and marker); the save is refused instead.
bool RefuseTooLongField()
{
    int page = 0, area = 0, length = 0, width = 0;
    if (!FindTooLongField(&page, &area, &length, &width)) return false;
    vb::MsgBox(QStringLiteral("Page ") + QString::number(page + 1) + QStringLiteral(", Text Area ")
                   + QString::number(area + 1) + QStringLiteral(" holds ") + QString::number(length)
                   + QStringLiteral(" characters, more than the ") + QString::number(width)
                   + QStringLiteral(" it can keep in the proposal file.") + kCrLf
                   + QStringLiteral("Please shorten it and save again."),
               vb::vbOKOnly);
    return true;
}

}  // namespace

bool FindTooLongField(int* page, int* area, int* length, int* width)
{
    for (int p = 0; p <= 4; ++p) {
        const std::span<QString> texts = PageTexts(p);
        for (int a = 0; a <= ProposalAreaMax(p); ++a) {
            const int w = ProposalFieldWidth(p, a);
            const bool marked = gTextProps(p, a).TaxExempt;
            if (!ProposalValueTooLong(texts[a], marked, w)) continue;
            if (page) *page = p;
            if (area) *area = a;
            if (length) *length = static_cast<int>(texts[a].size()) + (marked ? 1 : 0);
            if (width) *width = w;
            return true;
        }
    }
    return false;
}

namespace {

// Step 4: the questions before a file of the proposal's name is replaced.
// False when the save stops here.
bool AskBeforeReplacing()
{
    const QString folder = ProposalFolder();
    if (!gFileOpen) {
        if (gOnView.baseName.isEmpty()) {
            vb::MsgBox(QStringLiteral("Please enter the client's name in the appropriate area and save again."),
                       vb::vbOKOnly);
            ShowClientNameArea();
            UpdatePageButtons(0);
            return false;
        }
        if (ProposalFileIn(folder, gOnView.fileName).isEmpty()) return true;
    } else if (!ClientNameChanged() || ProposalFileIn(folder, gOnView.fileName).isEmpty()) {
        return true;
    }
    ShowDuplicateFileOptions(folder, gOnView.fileName);
    if (!gSaveCancelled) return true;
    gSaveCancelled = false;
    return false;
}

// Steps 1 to 5: the checks and questions that come before anything is
// written, and the collected text-area features. False when the save stops.
bool PrepareSave(SaveKind kind)
{
    const bool backup = kind == SaveKind::BackupCopy;
    CountFocusedAmount();
    WarnOnTotalsDiscrepancy();
    // The backup copy changes nothing but its own file.
    if (!backup && gCurrentFolder.isEmpty()) gCurrentFolder = gProposalsFolder;
    if (IllegalFileName(gOnView.fileName)) {
        ShowClientNameArea();
        return false;
    }
    if (!backup && !AskBeforeReplacing()) return false;
    SaveTextBoxFeatures();
    return backup || !RefuseTooLongField();
}

// A save of the displayed proposal: its file, and the layout file it shares
// with the proposal's backup copies (beside the proposal; in the proposals
// folder for a backup copy on view).
struct SaveTarget {
    QString folder;  // the proposal file's
    QString path;
    QString layoutFolder;
    QString layoutPath;
    bool propsChanged = false;
};

// The files of the proposal on view, wherever the file browser is now.
SaveTarget TargetOfSave()
{
    SaveTarget target;
    target.folder = ProposalFolder();
    target.path = target.folder + gOnView.fileName;
    target.layoutFolder = PropertyFileFolder();
    target.layoutPath = target.layoutFolder + LayoutNameOf(gOnView.fileName);
    target.propsChanged = ProposalPropsChanged();
    return target;
}

// What a save writes, as judged with its locks held.
struct SavePlan {
    bool writeLayout = false;
    // The layout file as found on disk: its own name, a stand-in in another
    // letter case (which goes once the new pair is whole), or "".
    QString layoutOnDisk;
};

// The layout file of a new name is found by that name alone.
QString ExactLayoutOnDisk(const SaveTarget& target)
{
    return vb::AnythingAt(target.layoutPath) ? LayoutNameOf(gOnView.fileName) : QString();
}

// The proposal's own pair. The layout file is written when the layout
// changed here, always for Save As, and whenever the proposal file on disk
// is not the one this computer opened or saved: a pair replaced is replaced
// whole, never its text alone under another save's layout. Save As has
// asked about the files of its new name already.
std::vector<OtherSave> JudgeProposalSave(SaveKind kind, const SaveTarget& target, SavePlan* plan)
{
    std::vector<OtherSave> others;
    if (kind == SaveKind::SaveAs) {
        plan->writeLayout = true;
        plan->layoutOnDisk = ExactLayoutOnDisk(target);
        return others;
    }
    // The layout beside the proposal file this computer last read or wrote
    // is that pair's (every save of the pair replaces the proposal file, and
    // one cut short has been settled under the lock just taken).
    const bool asLastSeen =
        gFileOpen && gProposalStampPath == target.path && vb::StampOf(target.path) == gProposalStamp;
    plan->layoutOnDisk = target.propsChanged || !asLastSeen ? PropertyFileOnDisk() : QString();
    plan->writeLayout = target.propsChanged || (!asLastSeen && (gFileOpen || !plan->layoutOnDisk.isEmpty()));
    if (!gFileOpen) return others;
    NoteOtherSave(target.path, gProposalStampPath, gProposalStamp, &others);
    // The layout file has other writers besides this proposal's saves: the
    // saves of its backup copies, on any computer.
    if (plan->writeLayout) NoteOtherSave(target.layoutPath, gLayoutStampPath, gLayoutStamp, &others);
    return others;
}

// A backup copy on view: its own file, and the layout file it shares with
// its proposal only when its layout changed here (or for Save As). A Yes
// about the copy's file answers for that file alone: the shared layout is
// never written over another computer's save of it without a change of the
// copy's own, nor without its own question.
std::vector<OtherSave> JudgeCopySave(SaveKind kind, const SaveTarget& target, SavePlan* plan)
{
    std::vector<OtherSave> others;
    plan->writeLayout = target.propsChanged || kind == SaveKind::SaveAs;
    if (plan->writeLayout)
        plan->layoutOnDisk = kind == SaveKind::SaveAs ? ExactLayoutOnDisk(target) : PropertyFileOnDisk();
    if (kind == SaveKind::SaveAs || !gFileOpen) return others;
    NoteOtherSave(target.path, gProposalStampPath, gProposalStamp, &others);
    if (plan->writeLayout) NoteOtherSave(target.layoutPath, gLayoutStampPath, gLayoutStamp, &others);
    return others;
}

// Building the property lines marks the layout changes as saved: until the
// save is done, the tables are put back as they were on the way out, so
// that a save that does not happen keeps them pending for the next one.
class LayoutChangesPending {
public:
    LayoutChangesPending() : text_(gTextProps), labels_(gLabelProps) {}
    ~LayoutChangesPending()
    {
        if (saved_) return;
        gTextProps = text_;
        gLabelProps = labels_;
    }
    LayoutChangesPending(const LayoutChangesPending&) = delete;
    LayoutChangesPending& operator=(const LayoutChangesPending&) = delete;
    void Saved() { saved_ = true; }

private:
    TextPropsTable text_;
    LabelPropsTable labels_;
    bool saved_ = false;
};

// The failure of a pair's write, as the user is told of it: an old layout
// file that could not take its place again is named with where it is kept.
[[noreturn]] void RaisePairFailure(const PairOutcome& outcome, const QString& layoutPath)
{
    const vb::Error& e = *outcome.failure;
    if (outcome.notPutBack.isEmpty()) throw e;
    const QString joint = e.Description().endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". ");
    throw vb::Error(e.Number(), e.Description() + joint + NotPutBackDescription(layoutPath, outcome.notPutBack),
                    e.Source());
}

// Writes the pair as `plan` says, with the save's locks held, both files old
// or both new (storage/proposal_pair.h), and remembers them as written here.
void WritePlannedPair(const SaveTarget& target, const SavePlan& plan, const QByteArray& bytes)
{
    LayoutChangesPending pending;
    if (target.propsChanged) AssignPropChanges();
    PairWrite write;
    write.folder = target.folder;
    write.proposalName = gOnView.fileName;
    write.proposalBytes = bytes;
    if (plan.writeLayout) write.layoutBytes = PropertyFileBytes();
    write.layoutOnDisk = plan.layoutOnDisk;
    if (target.layoutFolder != target.folder) write.layoutFolder = target.layoutFolder;
    const PairOutcome outcome = WritePairFiles(write);
    if (!outcome.Written()) RaisePairFailure(outcome, target.layoutPath);
    pending.Saved();
    gProposalStampPath = target.path;
    gProposalStamp = vb::StampOf(target.path);
    // The layout file as it is now is this computer's to compare with: it
    // wrote it, or (the proposal's lock held) found it so at a first save.
    const bool layoutLocked = plan.writeLayout || target.layoutFolder == target.folder;
    if (layoutLocked && (plan.writeLayout || gLayoutStampPath != target.layoutPath)) {
        gLayoutStampPath = target.layoutPath;
        gLayoutStamp = vb::StampOf(target.layoutPath);
    }
}

// Takes the locks of the proposal files `locked`, asks before replacing
// another computer's save as `judge` finds it, and writes the pair. Journals
// set aside on the way are told of once the locks are left. False when the
// user kept another computer's save.
bool WriteAfterConsent(const SaveTarget& target, const QStringList& locked, const QByteArray& bytes,
                       const SavePlan& plan, const std::function<std::vector<OtherSave>()>& judge)
{
    QStringList setAside;
    bool written = false;
    try {
        SaveLocks locks(locked, &setAside);
        if (LockWithConsent(locks, gProposalFileName, judge)) {
            WritePlannedPair(target, plan, bytes);
            written = true;
        }
    } catch (...) {
        ReportSetAsideJournals(setAside, QStringLiteral("SaveEventFile"));
        throw;
    }
    ReportSetAsideJournals(setAside, QStringLiteral("SaveEventFile"));
    return written;
}

// Save and Save As of the proposal's own pair, under the proposal's lock.
bool SaveProposalPair(SaveKind kind, const QByteArray& bytes)
{
    const SaveTarget target = TargetOfSave();
    SavePlan plan;
    return WriteAfterConsent(target, {target.path}, bytes, plan,
                             [&] { return JudgeProposalSave(kind, target, &plan); });
}

// Save and Save As of a backup copy on view: the copy's file under its own
// lock and, when the layout is written, the shared layout file under its
// proposal's lock too (a save of the proposal cut short is settled first,
// so that no settling later puts an older layout back over this one).
bool SaveCopyOnView(SaveKind kind, const QByteArray& bytes)
{
    const SaveTarget target = TargetOfSave();
    QStringList locked{target.path};
    if (target.propsChanged || kind == SaveKind::SaveAs) locked << target.layoutFolder + gOnView.fileName;
    SavePlan plan;
    return WriteAfterConsent(target, locked, bytes, plan, [&] { return JudgeCopySave(kind, target, &plan); });
}

// Steps 6 to 10: the proposal file, written with its layout file as one
// pair so that an open on another computer never reads one save's ".qef"
// with another's ".qpf"; or the automatic backup copy, alone. False when the
// user kept another computer's file.
bool WriteProposal(SaveKind kind)
{
    const QString folder = kind == SaveKind::BackupCopy ? ProposalBackupFolder() : ProposalFolder();
    RequireFolder(folder);
    const QByteArray bytes = EncodeProposalFile(CurrentProposalTexts());
    if (kind == SaveKind::BackupCopy) {
        WriteAutomaticCopy(folder, gOnView.fileName, bytes);
        return true;
    }
    // A failed backup copy is reported now, not while a lock is held; a copy
    // written over the very file open here is this program's own.
    TakeOwnBackupStamp();
    const bool copyOnView = PropertyFileFolder() != folder;
    if (!(copyOnView ? SaveCopyOnView(kind, bytes) : SaveProposalPair(kind, bytes))) return false;
    gTextFileName = gProposalBaseName + QStringLiteral(".txt");
    return true;
}

// Step 12 and 13: the proposal as saved is the proposal unchanged.
void MarkProposalSaved()
{
    for (int page = 0; page <= 5; ++page) {
        const std::span<QString> texts = PageTexts(page);
        const std::span<QString> saved = PageSavedTexts(page);
        std::copy(texts.begin(), texts.end(), saved.begin());
    }
    gFileOpen = true;
    // A first save fixes the folder of the proposal on view.
    ViewProposalFile(ProposalFolder(), gOnView.fileName, gOnView.backupCopy);
    // A backup copy saved where it is stays the copy to put back.
    if (gOnView.backupCopy) gBackupSourcePath = RealPathOf(gOnView.folder, gOnView.fileName);
    MainWindow().mnuFileDelete.SetEnabled(true);
    UpdateEventNameLabels();
    FindHighestPage();
    UpdatePageNumbers();
    vb::MsgBox(QStringLiteral("File was saved as ") + gProposalFileName, vb::vbOKOnly);
}

}  // namespace

bool SaveEventFile(SaveKind kind)
{
    bool written = false;
    RunReported(QStringLiteral("SaveEventFile"), [&] {
        if (!PrepareSave(kind) || !WriteProposal(kind)) return;
        written = true;
        if (kind != SaveKind::BackupCopy) MarkProposalSaved();
    });
    return written;
}

void SaveEventFileAs()
{
    RunReported(QStringLiteral("SaveEventFileAs"), [] {
        if (MainWindow().cmdReCalc.BackColor() == kRecalcNeededColor) UpdateTotals();
        const QString answer = vb::Trim(
            vb::InputBox(QStringLiteral("Please input the File Name below."), QStringLiteral("Saving File As...")));
        if (answer.isEmpty()) {
            vb::MsgBox(QStringLiteral("No name entered. File not saved."), vb::vbOKOnly);
            return;
        }
        const QString newFile = answer + QStringLiteral(".qef");
        if (IllegalFileName(newFile)) return;
        if (gCurrentFolder.isEmpty()) gCurrentFolder = gProposalsFolder;
        // The new name goes beside the proposal on view.
        const QString folder = ProposalFolder();
        // A proposal of a name that differs only in letter case is another
        // client's: it is neither asked about nor replaced.
        if (!ProposalFileIn(folder, newFile).isEmpty()) {
            const int reply = vb::MsgBox(QStringLiteral("A file with the name ") + answer
                                             + QStringLiteral(" already exists. Overwrite?"),
                                         vb::vbYesNoCancel, QStringLiteral("Preparing to Overwrite Existing Event File"));
            if (reply != vb::vbYes) {
                vb::MsgBox(QStringLiteral("Action Cancelled. File not saved."), vb::vbOKOnly);
                return;
            }
        }

        // The companion files of the current name, to be copied to the new one.
        const QString oldFootnotes = gOnView.baseName + QStringLiteral(".qxt");
        const QString oldDeposits = gOnView.baseName + QStringLiteral(".dep");
        gFootnoteFileName = oldFootnotes;
        gDepositFileName = oldDeposits;
        const bool hadFootnotes = FootnoteFileExists(gProposalsFolder, gFootnoteFileName);
        const QString ownDeposits = IsLegalFileName(oldDeposits) ? ProposalFileIn(folder, oldDeposits) : QString();
        const bool hadDeposits = !ownDeposits.isEmpty() && vb::FileIsThere(folder, ownDeposits);

        const QString oldBase = gProposalBaseName;
        const QString oldFile = gProposalFileName;
        const QString oldText = gTextFileName;
        const bool wasOpen = gFileOpen;
        const ProposalOnView wasOnView = gOnView;
        ViewProposalFile(folder, newFile, gOnView.backupCopy);
        gProposalBaseName = answer;
        gProposalFileName = newFile;
        gTextFileName = answer + QStringLiteral(".txt");
        gFileOpen = true;

        if (!SaveEventFile(SaveKind::SaveAs)) {
            // Nothing was saved under the new name: the proposal keeps its old one.
            gProposalBaseName = oldBase;
            gProposalFileName = oldFile;
            gTextFileName = oldText;
            gFileOpen = wasOpen;
            gOnView = wasOnView;
            return;
        }
        if (hadFootnotes) {
            gFootnoteFileName = answer + QStringLiteral(".qxt");
            const vb::HeldFileLock lock(gProposalsFolder + gFootnoteFileName);
            CopyFileAtomically(gProposalsFolder + oldFootnotes, gProposalsFolder, gFootnoteFileName);
        }
        if (hadDeposits) {
            gDepositFileName = answer + QStringLiteral(".dep");
            const vb::HeldFileLock lock(folder + gDepositFileName);
            CopyFileAtomically(folder + ownDeposits, folder, gDepositFileName);
        }
        UpdateEventNameLabels();
    });
}

void BackupThisFile()
{
    vb::TryCatch(
        [] {
            // Only a proposal on view is copied: one opened, or a new one
            // named by its client's name (not the name of an open that failed).
            if (gOnView.fileName.size() < 5) return;
            SaveEventFile(SaveKind::BackupCopy);
        },
        [] {
            if (vb::Err().Number != vb::errFileNotFound) ShowProgramError(QStringLiteral("BackupThisFile"));
        });
}

void RestoreOriginalFromBackup()
{
    // A new proposal typed after a backup copy is no copy to put back.
    if (!gViewingBackup || !gOnView.backupCopy) return;
    RunReported(QStringLiteral("RestoreOriginalFromBackup"), [] {
        if (IllegalFileName(gOnView.fileName)) return;
        // The copy may come from another computer typing a client of the same
        // name: its date tells the user which work it holds.
        const QString when = vb::FormatDate(vb::FileDateTime(gBackupSourcePath), QStringLiteral("General Date"));
        const int answer = vb::MsgBox(QStringLiteral("This backup copy of ") + gOnView.fileName
                                          + QStringLiteral(" was saved on:") + kCrLf + kCrLf + when + kCrLf + kCrLf
                                          + QStringLiteral("Replace the original proposal with it?"),
                                      vb::vbYesNo, QStringLiteral("Replace Original Proposal"));
        if (answer != vb::vbYes) return;
        const QString original = gProposalsFolder + gOnView.fileName;
        {
            const vb::HeldFileLock lock(original);
            // The copy goes to a temporary file that then takes the original's
            // place; the original is never deleted first.
            CopyFileAtomically(gBackupSourcePath, gProposalsFolder, gOnView.fileName);
            gProposalStampPath = original;
            gProposalStamp = vb::StampOf(original);
        }

        gProposalSubtitle = QStringLiteral("Proposal for ") + gProposalBaseName;
        UpdateEventNameLabels();
        gCurrentFolder = gProposalsFolder;
        ViewProposalFile(gProposalsFolder, gOnView.fileName, false);
        MainWindow().lblDir.SetCaption(QStringLiteral("Current Folder = ") + gProposalsFolder);
        ShowFootnoteIndicator();
        gViewingBackup = false;
        gBackupSourcePath.clear();
    });
}

void AskSaveChanges()
{
    // Both tests always run.
    const bool propsChanged = ProposalPropsChanged();
    const bool textChanged = ProposalTextChanged();
    if (!propsChanged && !textChanged) return;
    const int answer = vb::MsgBox(QStringLiteral("Some text has been changed. Do you want to save the changes?"),
                                  vb::vbYesNoCancel, QStringLiteral("File Properties have been Changed"));
    if (answer == vb::vbYes) {
        // Work is never dropped because the user said Yes: a save that was
        // refused or failed stops the command as Cancel would.
        if (!SaveEventFile()) gNewCancelled = true;
    } else if (answer == vb::vbCancel) {
        gNewCancelled = true;
    }
}
