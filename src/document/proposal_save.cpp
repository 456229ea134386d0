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

#include <mutex>
#include <optional>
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
    if (!gFileOpen) {
        if (gProposalBaseName.isEmpty()) {
            vb::MsgBox(QStringLiteral("Please enter the client's name in the appropriate area and save again."),
                       vb::vbOKOnly);
            ShowClientNameArea();
            UpdatePageButtons(0);
            return false;
        }
        if (ProposalFileIn(gCurrentFolder, gProposalFileName).isEmpty()) return true;
    } else if (!ClientNameChanged() || ProposalFileIn(gCurrentFolder, gProposalFileName).isEmpty()) {
        return true;
    }
    ShowDuplicateFileOptions(gProposalFileName);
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
    if (IllegalFileName(gProposalFileName)) {
        ShowClientNameArea();
        return false;
    }
    if (!backup && !AskBeforeReplacing()) return false;
    SaveTextBoxFeatures();
    return backup || !RefuseTooLongField();
}

// The automatic backup copy may be written over the file open here (a backup
// copy opened from the backup folder). The writer thread records the stamp
// of the file before and after each of its writes, so that the save does not
// take them for another computer's.
struct OwnBackupWrite {
    QString path;
    vb::FileStamp before;
    vb::FileStamp after;
    bool operator==(const OwnBackupWrite&) const = default;
};
// The writes since the last save, oldest first; a few days of typing.
constexpr size_t kMostOwnBackupWrites = 4096;
// Kept across the reset: it guards the list between the writer thread and
// this one (the reset lets the writes finish first).
std::mutex gOwnBackupMutex;
struct OwnBackupWritesState {
    std::vector<OwnBackupWrite> writes;
    bool operator==(const OwnBackupWritesState&) const = default;
};
std::vector<OwnBackupWrite>& gOwnBackupWrites = vb::ProgramState<OwnBackupWritesState>().writes;

void RecordOwnBackupWrite(const QString& path, const vb::FileStamp& before, const vb::FileStamp& after)
{
    const std::lock_guard<std::mutex> hold(gOwnBackupMutex);
    if (gOwnBackupWrites.size() >= kMostOwnBackupWrites) gOwnBackupWrites.erase(gOwnBackupWrites.begin());
    gOwnBackupWrites.push_back({path, before, after});
}

bool SamePath(const QString& a, const QString& b) { return a == b || vb::SameFile(a, b); }

// What the file at `path`, last read or written here as `stamp`, is after
// the backup writes of `writes` that wrote it, each over the file as the
// one before left it.
vb::FileStamp AfterOwnWrites(const std::vector<OwnBackupWrite>& writes, const QString& path, vb::FileStamp stamp)
{
    for (const OwnBackupWrite& w : writes)
        if (w.before == stamp && SamePath(w.path, path)) stamp = w.after;
    return stamp;
}

// Waits for the backup writes given so far. Those that wrote the file open
// here leave what it now expects there.
void TakeOwnBackupStamp()
{
    vb::FinishBackgroundWrites();
    std::vector<OwnBackupWrite> writes;
    {
        const std::lock_guard<std::mutex> hold(gOwnBackupMutex);
        std::swap(writes, gOwnBackupWrites);
    }
    if (gProposalStampPath.isEmpty()) return;
    gProposalStamp = AfterOwnWrites(writes, gProposalStampPath, gProposalStamp);
}

// The file open here, as it was last read or written here, when the backup
// copy is written over it (a copy opened from the backup folder).
struct FileOnView {
    QString path;
    vb::FileStamp stamp;
};

// Writes the backup copy `bytes` as `folder` + `name`, on the writer thread,
// under the lock of that file. Over the file on view it writes only while
// that file is still the one this program last read or wrote: another
// computer's save there is left for the next Save to ask about. The copy is
// skipped as well while another computer holds the lock (it is writing
// that file); the next keys write it again.
void WriteBackupCopy(const QString& folder, const QString& name, const QByteArray& bytes, const FileOnView& onView)
{
    const QString written = folder + name;
    vb::FileLock lock(written);
    if (!lock.TryLock()) {
        if (lock.HeldElsewhere()) return;
        vb::RaiseLockFailure(lock);
    }
    const vb::FileStamp before = vb::StampOf(written);
    if (!onView.path.isEmpty() && before.size >= 0 && SamePath(onView.path, written)) {
        std::vector<OwnBackupWrite> writes;
        {
            const std::lock_guard<std::mutex> hold(gOwnBackupMutex);
            writes = gOwnBackupWrites;
        }
        if (before != AfterOwnWrites(writes, onView.path, onView.stamp)) return;
    }
    ReplaceFileAtomically(folder, name, bytes);
    RecordOwnBackupWrite(written, before, vb::StampOf(written));
    // The copy shares its proposal's layout file: it writes none of its own.
}

// The file another computer may have written since this one opened or saved
// it: the proposal open here was last read or written at `path` and the file
// there is no longer what it was then.
bool ChangedElsewhere(const QString& path, const vb::FileStamp& expected)
{
    if (!gFileOpen || gProposalStampPath != path) return false;
    const vb::FileStamp now = vb::StampOf(path);
    return now.size >= 0 && now != expected;
}

// Asks whether the proposal's save replaces what another computer saved of
// it; false (after "File not saved.") when the user keeps that.
bool AskToReplaceOtherSave()
{
    const int answer = vb::MsgBox(gProposalFileName
                                      + QStringLiteral(" was changed on another computer since you opened it. "
                                                       "Replace it with yours?"),
                                  vb::vbYesNo, QStringLiteral("Proposal Changed on Another Computer"));
    if (answer == vb::vbYes) return true;
    vb::MsgBox(QStringLiteral("File not saved."), vb::vbOKOnly);
    return false;
}

// Asks before the proposal replaces a file another computer wrote since it
// was opened or saved here; `accepted` becomes the file the user agreed to
// replace. False (after "File not saved.") when the user keeps that file.
bool ConfirmReplacingOtherSave(const QString& path, vb::FileStamp* accepted)
{
    if (!ChangedElsewhere(path, *accepted)) return true;
    *accepted = vb::StampOf(path);
    return AskToReplaceOtherSave();
}

// Whether the proposal file at `path` is still the one this computer last
// read or wrote there: then the layout file beside it is the one of that
// pair too (every save of the pair replaces the proposal file, and one cut
// short has been settled). Not so after another computer's save the user
// chose to replace, nor for a file of another proposal or none at all.
bool PairAsLastSeen(const QString& path)
{
    return gFileOpen && gProposalStampPath == path && vb::StampOf(path) == gProposalStamp;
}

// Steps 6 to 10: the property file and the proposal file, written as one
// pair under the proposal's lock so that an open on another computer never
// reads one save's ".qef" with another's ".qpf". The property file is
// written when the layout changed here, always for Save As, and whenever the
// pair on disk is not the one this computer opened or saved: a pair replaced
// is replaced whole, never its text alone under another save's layout. False
// when the user kept another computer's file.
bool WriteProposalPair(SaveKind kind)
{
    const QString folder = kind == SaveKind::BackupCopy ? ProposalBackupFolder() : gCurrentFolder;
    RequireFolder(folder);
    const QString path = folder + gProposalFileName;
    const QByteArray bytes = EncodeProposalFile(CurrentProposalTexts());
    if (kind == SaveKind::BackupCopy) {
        // The copy is written while the user types on: the key that asked for
        // it does not wait for the disk. The old copy is replaced atomically,
        // so it stays whole until the new one is complete; a failure is
        // reported as the save's own would be.
        const FileOnView onView{gFileOpen ? gProposalStampPath : QString(), gProposalStamp};
        vb::WriteInBackground(
            [folder, name = gProposalFileName, bytes, onView] { WriteBackupCopy(folder, name, bytes, onView); },
            [](const vb::Error& e) { RunReported(QStringLiteral("SaveEventFile"), [&] { throw e; }); });
        return true;
    }
    // A failed backup copy is reported now, not while the lock below is held;
    // a copy written over the very file open here is this program's own.
    TakeOwnBackupStamp();
    // Save As has asked about the file of its new name already.
    vb::FileStamp expected = gProposalStamp;
    if (kind == SaveKind::Save && !ConfirmReplacingOtherSave(path, &expected)) return false;
    std::optional<vb::HeldFileLock> lock(std::in_place, path);
    // The question was asked without the lock: a save that came in between is asked about again.
    while (kind == SaveKind::Save && ChangedElsewhere(path, expected)) {
        lock.reset();
        if (!ConfirmReplacingOtherSave(path, &expected)) return false;
        lock.emplace(path);
    }
    // A save of this pair cut short (here or on another computer) is settled
    // first; its pieces are not mixed with this one's. A journal that does
    // not fit is told of once the lock is left.
    QStringList setAside;
    if (const QString why = SettleCutShortSave(path).setAside; !why.isEmpty()) setAside << why;
    // Building the property lines marks the layout changes as saved: a save
    // that fails keeps them pending for the next one.
    const TextPropsTable textProps = gTextProps;
    const LabelPropsTable labelProps = gLabelProps;
    const bool propsChanged = ProposalPropsChanged();
    if (propsChanged) AssignPropChanges();
    // A new proposal over no layout file has none to replace. The layout
    // file is found once, by the name rule of the proposal's files.
    const QString layoutFolder = PropertyFileFolder();
    const bool layoutWanted = propsChanged || kind == SaveKind::SaveAs || !PairAsLastSeen(path);
    const QString layoutOnDisk = layoutWanted ? PropertyFileOnDisk() : QString();
    const bool writeLayout = propsChanged || kind == SaveKind::SaveAs
                             || (!PairAsLastSeen(path) && (gFileOpen || !layoutOnDisk.isEmpty()));
    // A backup copy on view shares its proposal's layout file: that file is
    // written under the proposal's own lock, after a save of the proposal
    // cut short has been settled, so that no settling puts an older layout
    // back over it.
    // What another computer saved into that file since this one read it is
    // asked about first (the locks left while the question is open), unless
    // the user has just chosen to replace that computer's save of the copy.
    std::optional<vb::HeldFileLock> layoutLock;
    const QString sharedLayout = layoutFolder + PropertyFileName();
    if (writeLayout && layoutFolder != folder) {
        const QString proposal = layoutFolder + gProposalFileName;
        layoutLock.emplace(proposal);
        if (const QString why = SettleCutShortSave(proposal).setAside; !why.isEmpty()) setAside << why;
        vb::FileStamp accepted = gSharedLayoutStamp;
        const bool copyReplaced = expected != gProposalStamp;
        while (!copyReplaced && vb::StampOf(sharedLayout) != accepted) {
            layoutLock.reset();
            lock.reset();
            accepted = vb::StampOf(sharedLayout);
            if (!AskToReplaceOtherSave()) {
                gTextProps = textProps;
                gLabelProps = labelProps;
                return false;
            }
            lock.emplace(path);
            layoutLock.emplace(proposal);
        }
    }
    gTextFileName = gProposalBaseName + QStringLiteral(".txt");
    PairWrite write;
    write.folder = folder;
    write.proposalName = gProposalFileName;
    write.proposalBytes = bytes;
    if (writeLayout) write.layoutBytes = PropertyFileBytes();
    write.layoutOnDisk = layoutOnDisk;
    if (layoutFolder != folder) write.layoutFolder = layoutFolder;
    // Both files are the old ones or both the new: a failure of either is
    // reported once the locks are left.
    PairOutcome outcome;
    try {
        outcome = WritePairFiles(write);
    } catch (...) {
        gTextProps = textProps;
        gLabelProps = labelProps;
        throw;
    }
    if (!outcome.Written()) {
        gTextProps = textProps;
        gLabelProps = labelProps;
        const vb::Error& e = *outcome.failure;
        if (outcome.notPutBack.isEmpty()) throw e;
        // The old property file stays under its kept name: the user is told where it is.
        throw vb::Error(e.Number(),
                        e.Description() + (e.Description().endsWith(u'.') ? QStringLiteral(" ") : QStringLiteral(". "))
                            + NotPutBackDescription(PropertyFilePath(), outcome.notPutBack),
                        e.Source());
    }
    gProposalStampPath = path;
    gProposalStamp = vb::StampOf(path);
    if (layoutFolder != folder) gSharedLayoutStamp = vb::StampOf(sharedLayout);
    layoutLock.reset();
    lock.reset();
    if (!setAside.isEmpty()) ReportSetAsideJournals(setAside);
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
    // A backup copy saved where it is stays the copy to put back.
    if (gViewingBackup) gBackupSourcePath = RealPathOf(gCurrentFolder, gProposalFileName);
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
        if (!PrepareSave(kind) || !WriteProposalPair(kind)) return;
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
        // A proposal of a name that differs only in letter case is another
        // client's: it is neither asked about nor replaced.
        if (!ProposalFileIn(gCurrentFolder, newFile).isEmpty()) {
            const int reply = vb::MsgBox(QStringLiteral("A file with the name ") + answer
                                             + QStringLiteral(" already exists. Overwrite?"),
                                         vb::vbYesNoCancel, QStringLiteral("Preparing to Overwrite Existing Event File"));
            if (reply != vb::vbYes) {
                vb::MsgBox(QStringLiteral("Action Cancelled. File not saved."), vb::vbOKOnly);
                return;
            }
        }

        // The companion files of the current name, to be copied to the new one.
        const QString oldFootnotes = gProposalBaseName + QStringLiteral(".qxt");
        const QString oldDeposits = gProposalBaseName + QStringLiteral(".dep");
        gFootnoteFileName = oldFootnotes;
        gDepositFileName = oldDeposits;
        const bool hadFootnotes = FootnoteFileExists(gProposalsFolder, gFootnoteFileName);
        const QString ownDeposits = IsLegalFileName(oldDeposits) ? ProposalFileIn(gCurrentFolder, oldDeposits) : QString();
        const bool hadDeposits = !ownDeposits.isEmpty() && vb::FileIsThere(gCurrentFolder, ownDeposits);

        const QString oldBase = gProposalBaseName;
        const QString oldFile = gProposalFileName;
        const QString oldText = gTextFileName;
        const bool wasOpen = gFileOpen;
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
            return;
        }
        if (hadFootnotes) {
            gFootnoteFileName = answer + QStringLiteral(".qxt");
            const vb::HeldFileLock lock(gProposalsFolder + gFootnoteFileName);
            CopyFileAtomically(gProposalsFolder + oldFootnotes, gProposalsFolder, gFootnoteFileName);
        }
        if (hadDeposits) {
            gDepositFileName = answer + QStringLiteral(".dep");
            const vb::HeldFileLock lock(gCurrentFolder + gDepositFileName);
            CopyFileAtomically(gCurrentFolder + ownDeposits, gCurrentFolder, gDepositFileName);
        }
        UpdateEventNameLabels();
    });
}

void BackupThisFile()
{
    vb::TryCatch(
        [] {
            if (gProposalFileName.size() < 5) return;
            SaveEventFile(SaveKind::BackupCopy);
        },
        [] {
            if (vb::Err().Number != vb::errFileNotFound) ShowProgramError(QStringLiteral("BackupThisFile"));
        });
}

void RestoreOriginalFromBackup()
{
    if (!gViewingBackup) return;
    RunReported(QStringLiteral("RestoreOriginalFromBackup"), [] {
        if (IllegalFileName(gProposalFileName)) return;
        // The copy may come from another computer typing a client of the same
        // name: its date tells the user which work it holds.
        const QString when = vb::FormatDate(vb::FileDateTime(gBackupSourcePath), QStringLiteral("General Date"));
        const int answer = vb::MsgBox(QStringLiteral("This backup copy of ") + gProposalFileName
                                          + QStringLiteral(" was saved on:") + kCrLf + kCrLf + when + kCrLf + kCrLf
                                          + QStringLiteral("Replace the original proposal with it?"),
                                      vb::vbYesNo, QStringLiteral("Replace Original Proposal"));
        if (answer != vb::vbYes) return;
        const QString original = gProposalsFolder + gProposalFileName;
        {
            const vb::HeldFileLock lock(original);
            // The copy goes to a temporary file that then takes the original's
            // place; the original is never deleted first.
            CopyFileAtomically(gBackupSourcePath, gProposalsFolder, gProposalFileName);
            gProposalStampPath = original;
            gProposalStamp = vb::StampOf(original);
        }

        gProposalSubtitle = QStringLiteral("Proposal for ") + gProposalBaseName;
        UpdateEventNameLabels();
        gCurrentFolder = gProposalsFolder;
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
