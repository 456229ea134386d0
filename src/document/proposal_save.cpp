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

// Step 4, the client's name: a proposal without one is not saved. The
// question before a file of the proposal's name is replaced comes later,
// judged with the save's locks held and asked with them left
// (LockWithConsent). False when the save stops here.
bool RefuseUnnamed()
{
    if (gFileOpen || !gOnView.baseName.isEmpty()) return false;
    vb::MsgBox(QStringLiteral("Please enter the client's name in the appropriate area and save again."), vb::vbOKOnly);
    ShowClientNameArea();
    UpdatePageButtons(0);
    return true;
}

// Steps 1 to 5: the checks that come before anything is written, and the
// collected text-area features. False when the save stops.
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
    if (!backup && RefuseUnnamed()) return false;
    SaveTextBoxFeatures();
    return backup || !RefuseTooLongField();
}

// One call of the save: its kind, the companion files that Save As copies
// to the new name once the pair is written (judged with the pair), and
// what the user agreed to replace.
struct SaveRun {
    SaveKind kind = SaveKind::Save;
    QStringList companions;
    ConsentGiven agreed;
};

// A save of the displayed proposal: its file, and the layout file it shares
// with the proposal's backup copies (beside the proposal; in the proposals
// folder for a backup copy on view). The layout's name is the proposal
// file's, worked out here once.
struct SaveTarget {
    QString folder;  // the proposal file's
    QString path;
    QString layoutFolder;
    QString layoutName;
    QString layoutPath;
    bool propsChanged = false;
};

// The files of the proposal on view, wherever the file browser is now.
SaveTarget TargetOfSave()
{
    SaveTarget target;
    target.folder = ProposalFolder();
    target.path = ProposalFilePath();
    target.layoutFolder = LayoutFileFolder();
    target.layoutName = LayoutFileName();
    target.layoutPath = target.layoutFolder + target.layoutName;
    target.propsChanged = ProposalPropsChanged();
    return target;
}

// The layout file of the proposal's name, or one in another letter case
// that stands in for it (storage/proposal_pair.h).
QString LayoutOnDisk(const SaveTarget& target) { return ProposalFileIn(target.layoutFolder, target.layoutName); }

// The layout file of a new name is found by that name alone: a file in
// another letter case is another proposal's.
QString ExactLayoutOnDisk(const SaveTarget& target)
{
    return vb::AnythingAt(target.layoutPath) ? target.layoutName : QString();
}

// The proposal's own pair. The layout file is written when the layout
// changed here, and whenever the proposal file on disk is not the one this
// computer opened or saved: a pair replaced is replaced whole, never its
// text alone under another save's layout.
SavePlan PlanProposalPair(const SaveTarget& target)
{
    // The layout beside the proposal file this computer last read or wrote
    // is that pair's (every save of the pair replaces the proposal file, and
    // one cut short has been settled under the lock just taken).
    const bool asLastSeen =
        gFileOpen && gProposalStampPath == target.path && vb::StampOf(target.path) == gProposalStamp;
    SavePlan plan;
    if (!gFileOpen)
        plan.layoutOnDisk = ExactLayoutOnDisk(target);
    else if (target.propsChanged || !asLastSeen)
        plan.layoutOnDisk = LayoutOnDisk(target);
    plan.writeLayout = target.propsChanged || (!asLastSeen && (gFileOpen || !plan.layoutOnDisk.isEmpty()));
    return plan;
}

// A backup copy on view: its own file, and the layout file it shares with
// its proposal only when its layout changed here. A Yes about the copy's
// file answers for that file alone: the shared layout is never written over
// another computer's save of it without a change of the copy's own.
SavePlan PlanCopyOnView(const SaveTarget& target)
{
    SavePlan plan;
    plan.writeLayout = target.propsChanged;
    if (plan.writeLayout) plan.layoutOnDisk = gFileOpen ? LayoutOnDisk(target) : ExactLayoutOnDisk(target);
    return plan;
}

// Save As writes a new name: its files are found by that name alone, the
// layout file is always written, and one question covers every file of
// the name that it writes, wherever it lies.
SaveJudgement JudgeSaveAs(const SaveTarget& target, const QStringList& companions)
{
    SaveJudgement judgement;
    judgement.plan.writeLayout = true;
    judgement.plan.layoutOnDisk = ExactLayoutOnDisk(target);
    judgement.question = ReplaceQuestion::Overwrite;
    NoteAnythingAt(QStringList{target.path, target.layoutPath} + companions, &judgement.toReplace);
    return judgement;
}

// What the save writes and what it must ask about, with its locks held.
// A first save writes a new name, as Save As does; a save after the
// client's name was edited asks about the file of its name as it is. An
// open proposal's save asks about another computer's save of either file.
SaveJudgement JudgeSave(const SaveRun& run, const SaveTarget& target, bool copyOnView)
{
    if (run.kind == SaveKind::SaveAs) return JudgeSaveAs(target, run.companions);
    SaveJudgement judgement;
    judgement.plan = copyOnView ? PlanCopyOnView(target) : PlanProposalPair(target);
    // The question names the file's date: a link to nothing has none, and
    // is no file to keep (the write replaces it).
    if ((!gFileOpen || ClientNameChanged()) && vb::AnythingAt(target.path) && vb::StampOf(target.path).size >= 0) {
        judgement.question = ReplaceQuestion::NameOnRecord;
        QStringList replaced{target.path};
        if (judgement.plan.writeLayout) replaced << target.layoutPath;
        NoteAnythingAt(replaced, &judgement.toReplace);
    } else if (gFileOpen) {
        NoteOtherSave(target.path, gProposalStampPath, gProposalStamp, &judgement.toReplace);
        // The layout file has other writers besides this proposal's saves:
        // the saves of its backup copies, on any computer.
        if (judgement.plan.writeLayout)
            NoteOtherSave(target.layoutPath, gLayoutStampPath, gLayoutStamp, &judgement.toReplace);
    }
    return judgement;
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

// What this file keeps between calls: a test's look at the moment after a
// save's checks and before its locks, where another computer's save may land.
struct ProposalSaveState {
    vb::TestHook<void()> beforeSaveLocks{};
    bool operator==(const ProposalSaveState&) const = default;
};
vb::TestHook<void()>& gBeforeSaveLocks = vb::ProgramState<ProposalSaveState>().beforeSaveLocks;

// Runs `work` (which takes locks and may set journals aside into the list
// it is given) and tells of the journals set aside once it has left its
// locks, also when it raised; the report names `procedure`. What `work`
// returns.
template <class Work>
bool TellingSetAsideJournals(const QString& procedure, Work&& work)
{
    QStringList setAside;
    bool done = false;
    try {
        done = work(setAside);
    } catch (...) {
        ReportSetAsideJournals(setAside, procedure);
        throw;
    }
    ReportSetAsideJournals(setAside, procedure);
    return done;
}

// Takes the locks of the proposal files `locked`, asks before replacing a
// file as JudgeSave finds it, and writes the pair. Journals set aside on the
// way are told of once the locks are left. False when the user kept the
// files there.
bool WriteAfterConsent(SaveRun& run, const SaveTarget& target, const QStringList& locked, const QByteArray& bytes,
                       bool copyOnView)
{
    return TellingSetAsideJournals(QStringLiteral("SaveEventFile"), [&](QStringList& setAside) {
        if (gBeforeSaveLocks) gBeforeSaveLocks();
        SaveLocks locks(locked, &setAside);
        const std::optional<SavePlan> plan =
            LockWithConsent(locks, target.folder, gOnView.fileName,
                            [&] { return JudgeSave(run, target, copyOnView); }, &run.agreed);
        if (!plan) return false;
        WritePlannedPair(target, *plan, bytes);
        return true;
    });
}

// Save and Save As of the proposal's own pair, under the proposal's lock;
// of a backup copy on view, the copy's file under its own lock and, when
// the layout is written, the shared layout file under its proposal's lock
// too (a save of the proposal cut short is settled first, so that no
// settling later puts an older layout back over this one).
bool SavePair(SaveRun& run, const QByteArray& bytes)
{
    const SaveTarget target = TargetOfSave();
    const bool copyOnView = target.layoutFolder != target.folder;
    QStringList locked{target.path};
    if (copyOnView && (target.propsChanged || run.kind == SaveKind::SaveAs))
        locked << target.layoutFolder + gOnView.fileName;
    return WriteAfterConsent(run, target, locked, bytes, copyOnView);
}

// Steps 6 to 10: the proposal file, written with its layout file as one
// pair so that an open on another computer never reads one save's ".qef"
// with another's ".qpf"; or the automatic backup copy, alone. False when the
// user kept the files there.
bool WriteProposal(SaveRun& run)
{
    const QString folder = run.kind == SaveKind::BackupCopy ? ProposalBackupFolder() : ProposalFolder();
    RequireFolder(folder);
    const QByteArray bytes = EncodeProposalFile(CurrentProposalTexts());
    if (run.kind == SaveKind::BackupCopy) {
        WriteAutomaticCopy(folder, gOnView.fileName, bytes);
        return true;
    }
    // A failed backup copy is reported now, not while a lock is held; a copy
    // written over the very file open here is this program's own.
    TakeOwnBackupStamp();
    return SavePair(run, bytes);
}

// The file browser lists the folder the proposal on view is in, and the
// status bar names it (repainted only when it names another folder: most
// saves leave it as it was).
void ShowFolderOfProposal()
{
    gCurrentFolder = gOnView.folder;
    const QString caption = QStringLiteral("Current Folder = ") + gCurrentFolder;
    if (MainWindow().lblDir.Caption() != caption) MainWindow().lblDir.SetCaption(caption);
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
    // A first save fixes the folder of the proposal on view; a backup copy
    // saved where it is stays the copy to put back.
    ViewProposalFile(ProposalFolder(), gOnView.fileName, gOnView.backupCopy);
    ShowFolderOfProposal();
    MainWindow().mnuFileDelete.SetEnabled(true);
    UpdateEventNameLabels();
    FindHighestPage();
    UpdatePageNumbers();
    vb::MsgBox(QStringLiteral("File was saved as ") + gOnView.fileName, vb::vbOKOnly);
}

bool RunSave(SaveRun& run)
{
    bool written = false;
    RunReported(QStringLiteral("SaveEventFile"), [&] {
        if (!PrepareSave(run.kind) || !WriteProposal(run)) return;
        written = true;
        if (run.kind != SaveKind::BackupCopy) MarkProposalSaved();
    });
    return written;
}

// Copies the companion file `from` to `name` of `folder` once Save As wrote
// the pair: under that file's lock, and only over the file as the user
// agreed to replace it (one that came meanwhile is asked about again). A
// window that read `from` writes the copy from now on.
void CopyCompanionAsAgreed(const QString& from, const QString& folder, const QString& name, SaveRun& run)
{
    const QString to = folder + name;
    SaveLocks lock({to}, nullptr);
    const auto judge = [&] {
        SaveJudgement judgement;
        judgement.question = ReplaceQuestion::Overwrite;
        NoteAnythingAt({to}, &judgement.toReplace);
        return judgement;
    };
    if (!LockWithConsent(lock, folder, gOnView.fileName, judge, &run.agreed)) return;
    CopyFileAtomically(from, folder, name);
    FollowCompanionCopy(from, folder, name);
}

// Steps 7 to 13 of Save As, the new name `answer` checked: the save under
// it, and the footnote and deposit files of the current name copied to it.
void SaveUnderNewName(const QString& answer)
{
    // A name given with Save As is a new proposal: it goes where new
    // proposals go, never into "Backup/" (whose copies are emptied and
    // written over by the automatic copy), also from a backup copy on view.
    // Its deposits come from beside the proposal on view.
    const QString from = DepositFileFolder();
    const QString folder = NewProposalFolder();
    const QString notesFolder = FootnoteFileFolder();
    const QString oldFootnotes = FootnoteFileName();
    const QString oldDeposits = DepositFileName();
    const bool hadFootnotes = FootnoteFileExists(notesFolder, oldFootnotes);
    const QString ownDeposits = IsLegalFileName(oldDeposits) ? ProposalFileIn(from, oldDeposits) : QString();
    const bool hadDeposits = !ownDeposits.isEmpty() && vb::FileIsThere(from, ownDeposits);

    const ProposalOnView before = gOnView;
    const bool wasOpen = gFileOpen;
    ViewProposalFile(folder, answer + QStringLiteral(".qef"), false);
    gFileOpen = true;
    SaveRun run;
    run.kind = SaveKind::SaveAs;
    if (hadFootnotes) run.companions << notesFolder + FootnoteFileName();
    if (hadDeposits) run.companions << DepositFileFolder() + DepositFileName();
    if (!RunSave(run)) {
        // Nothing was saved under the new name: the proposal keeps its old one.
        ViewAgain(before);
        gFileOpen = wasOpen;
        return;
    }
    if (hadFootnotes) CopyCompanionAsAgreed(notesFolder + oldFootnotes, notesFolder, FootnoteFileName(), run);
    if (hadDeposits) CopyCompanionAsAgreed(from + ownDeposits, DepositFileFolder(), DepositFileName(), run);
    UpdateEventNameLabels();
}

}  // namespace

void SetBeforeSaveLocksForTesting(std::function<void()> hook) { gBeforeSaveLocks = std::move(hook); }

bool SaveEventFile(SaveKind kind)
{
    SaveRun run;
    run.kind = kind;
    return RunSave(run);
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
        if (IllegalFileName(answer + QStringLiteral(".qef"))) return;
        if (gCurrentFolder.isEmpty()) gCurrentFolder = gProposalsFolder;
        // Any file of the new name that the save writes, wherever it lies,
        // is asked about with the save's locks held ("Preparing to
        // Overwrite Existing Event File"); a name that differs only in
        // letter case is another client's, neither asked about nor replaced.
        SaveUnderNewName(answer);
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

namespace {

// Copies the backup copy on view over its original in the proposals folder,
// under the original's lock, once the user agreed to it (a save of the
// original cut short is settled first). The question is asked with no lock
// held, and its Yes holds for the original and the copy as they stood when
// asked: a save of either that lands meanwhile is asked about again. False
// when the user kept the original.
bool PutCopyOverOriginal()
{
    const QString copy = BackupCopyPath();
    const QString folder = BackupOriginalFolder();
    const QString original = folder + gOnView.fileName;
    return TellingSetAsideJournals(QStringLiteral("RestoreOriginalFromBackup"), [&](QStringList& setAside) {
        SaveLocks locks({original}, &setAside);
        ConsentGiven agreed;
        const auto judge = [&] {
            SaveJudgement judgement;
            judgement.question = ReplaceQuestion::BackupOverOriginal;
            judgement.toReplace.push_back({copy, vb::StampOf(copy)});
            NoteAnythingAt({original}, &judgement.toReplace);
            return judgement;
        };
        if (!LockWithConsent(locks, gOnView.folder, gOnView.fileName, judge, &agreed)) return false;
        // The copy goes to a temporary file that then takes the original's
        // place; the original is never deleted first.
        CopyFileAtomically(copy, folder, gOnView.fileName);
        gProposalStampPath = original;
        gProposalStamp = vb::StampOf(original);
        return true;
    });
}

}  // namespace

void RestoreOriginalFromBackup()
{
    // A new proposal typed after a backup copy is no copy to put back.
    if (!gViewingBackup) return;
    RunReported(QStringLiteral("RestoreOriginalFromBackup"), [] {
        if (IllegalFileName(gOnView.fileName) || !PutCopyOverOriginal()) return;
        gProposalSubtitle = QStringLiteral("Proposal for ") + gOnView.baseName;
        UpdateEventNameLabels();
        ViewProposalFile(BackupOriginalFolder(), gOnView.fileName, false);
        ShowFolderOfProposal();
        ShowFootnoteIndicator();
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
