#include "document/companion_files.h"

#include <cmath>

#include "document/file_name_prompts.h"
#include "document/proposal_on_view.h"
#include "document/proposal_windows.h"
#include "document/save_consent.h"
#include "document/tax_deposit_links.h"
#include "platform/dialogs.h"
#include "platform/program_state.h"
#include "platform/vbformat.h"
#include "shared/document_state.h"
#include "shared/error_report.h"
#include "shared/proposal_state.h"
#include "storage/deposits_file.h"
#include "storage/footnotes_file.h"
#include "storage/preferences.h"
#include "storage/proposal_pair.h"

DepositsWindowLink gDepositsWindow;
FootnotesWindowLink gFootnotesWindow;

namespace {

// A companion file a window read: where it is written back (folder and
// name), the file as read, and the proposal on view then (ProposalTurn).
struct CompanionRead {
    QString folder;
    QString name;
    FileStampAsRead asRead;
    int proposal = -1;  // -1: none read since the start
    bool operator==(const CompanionRead&) const = default;
};

// What this file keeps between calls, put back as a whole by the reset.
struct CompanionFilesState {
    CompanionRead deposits{};
    CompanionRead notes{};
    bool operator==(const CompanionFilesState&) const = default;
};
CompanionFilesState& TheCompanionFilesState() { return vb::ProgramState<CompanionFilesState>(); }

// The path of the deposit file `name` of `folder` as it stands: a name in
// another letter case may stand in for it (storage/proposal_pair.h).
QString DepositsOnDisk(const QString& folder, const QString& name)
{
    const QString own = name.isEmpty() ? QString() : ProposalFileIn(folder, name);
    return folder + (own.isEmpty() ? name : own);
}

bool OnView(const CompanionRead& read) { return read.proposal < 0 || read.proposal == ProposalTurn(); }

// Where a save writes back what `read` was read from: the proposal on
// view's file (`folder`, `name`) while it is the one read from, else the
// file read. With nothing read here (no window loaded), the file as it
// stands is taken as read.
CompanionRead WriteBackTarget(const CompanionRead& read, const QString& folder, const QString& name,
                              const QString& onDisk)
{
    if (read.proposal < 0) return {folder, name, FileStampNow(onDisk), ProposalTurn()};
    if (OnView(read)) return {folder, name, read.asRead, read.proposal};
    return read;
}

double Cents(double value) { return std::round(value * 100.0) / 100.0; }

QStringList DepositLines() { return gDepositsWindow.listItems ? gDepositsWindow.listItems() : QStringList(); }

void ShowDepositTotal()
{
    if (gDepositsWindow.setTotalCaption)
        gDepositsWindow.setTotalCaption(QStringLiteral("Total Deposit = ") + gCurrencySymbol + QStringLiteral(" ")
                                        + vb::CStrNum(gDepositTotal));
}

}  // namespace

void ReadDepositInfo()
{
    gDepositTotal = 0;
    const QString folder = DepositFileFolder();
    const QString name = DepositFileName();
    // Noted before it is read: a change while it is read is asked about.
    TheCompanionFilesState().deposits = {folder, name, FileStampNow(DepositsOnDisk(folder, name)), ProposalTurn()};
    const std::optional<DepositsFile> file = ReadDepositFile(folder, name);
    if (!file)
        return;
    if (file->payer && gDepositsWindow.setPayer)
        gDepositsWindow.setPayer(*file->payer);
    for (const QString& line : file->lines) {
        if (gDepositsWindow.addListItem)
            gDepositsWindow.addListItem(line);
    }
    gDepositTotal = SumDeposits(file->lines);
    ShowDepositTotal();
    if (Cents(gDepositTotal) != Cents(gDeposit))
        vb::MsgBox(QStringLiteral("This deposit does not match with the one in the proposal."), vb::vbOKOnly);
}

void RecalcDepositTotal()
{
    gDepositTotal = SumDeposits(DepositLines());
    ShowDepositTotal();
}

void SaveDepositInfo()
{
    RunReported(QStringLiteral("SaveDepositInfo"), [] {
        const QString payer = gDepositsWindow.payer ? gDepositsWindow.payer() : QString();
        CompanionRead& read = TheCompanionFilesState().deposits;
        const bool onView = OnView(read);
        const QString viewFolder = DepositFileFolder();
        const QString viewName = DepositFileName();
        CompanionRead target = WriteBackTarget(read, viewFolder, viewName, DepositsOnDisk(viewFolder, viewName));
        if (TellCompanionNameRefused(CheckCompanionName(target.name), target.name))
            return;
        const QStringList lines = DepositLines();
        CompanionWrite written = CompanionWrite::NothingToWrite;
        if (!ReplaceFileAsRead(&target.asRead, ReplaceQuestion::ProposalChangedElsewhere, target.folder, target.name,
                               [&] { return DepositsOnDisk(target.folder, target.name); },
                               [&] { written = WriteDepositFile(target.folder, target.name, payer, lines); }))
            return;
        read = target;
        if (written == CompanionWrite::NothingToWrite)
            vb::MsgBox(QStringLiteral("There are no Deposits to save."), vb::vbOKOnly);
        // Page 6 shows another client's proposal: the total is not its deposit.
        if (onView && gTaxAndDepositWindows.showDepositTotal)
            gTaxAndDepositWindows.showDepositTotal(gDepositTotal);
        gDepositsChanged = false;
    });
}

void OpenFootnoteFile()
{
    RunReported(QStringLiteral("OpenFootnoteFile"), [] {
        const QString folder = FootnoteFileFolder();
        const QString name = FootnoteFileName();
        TheCompanionFilesState().notes = {folder, name, FileStampNow(folder + name), ProposalTurn()};
        if (const std::optional<QString> notes = ReadFootnoteFile(folder, name)) {
            gFootnoteSavedText = *notes;
            gFootnoteText = gFootnoteSavedText;
            if (gFootnotesWindow.setNotesText) gFootnotesWindow.setNotesText(gFootnoteText);
        }
        if (gFootnotesWindow.show) gFootnotesWindow.show();
    });
}

bool SaveFootnotes(const QString& text)
{
    bool saved = false;
    RunReported(QStringLiteral("SaveFootnoteFile"), [&] {
        CompanionRead& read = TheCompanionFilesState().notes;
        const bool onView = OnView(read);
        const QString viewFolder = FootnoteFileFolder();
        const QString viewName = FootnoteFileName();
        CompanionRead target = WriteBackTarget(read, viewFolder, viewName, viewFolder + viewName);
        if (TellCompanionNameRefused(CheckCompanionName(target.name), target.name))
            return;
        const QString path = target.folder + target.name;
        if (!ReplaceFileAsRead(&target.asRead, ReplaceQuestion::ProposalChangedElsewhere, target.folder, target.name,
                               [&] { return path; },
                               [&] { WriteFootnoteFile(target.folder, target.name, text); }))
            return;
        read = target;
        saved = true;
        if (!onView) return;
        gFootnoteText = text;
        gFootnoteSavedText = text;
        if (gFootnotesWindow.showFootnoteIcon) gFootnotesWindow.showFootnoteIcon(true);
    });
    return saved;
}

bool FootnotesOfProposalOnView() { return OnView(TheCompanionFilesState().notes); }

void FollowCompanionCopy(const QString& from, const QString& folder, const QString& name)
{
    for (CompanionRead* read : {&TheCompanionFilesState().deposits, &TheCompanionFilesState().notes}) {
        if (read->proposal != ProposalTurn() || read->asRead.path != from) continue;
        FileStampAsRead copy = FileStampNow(folder + name);
        // An original changed since it was read makes a copy that is not as read.
        if (vb::StampOf(from) != read->asRead.stamp) copy.stamp = kStampNotAsRead;
        *read = {folder, name, copy, read->proposal};
    }
}

void ShowFootnoteIndicator()
{
    if (gFootnotesWindow.showFootnoteIcon)
        gFootnotesWindow.showFootnoteIcon(FootnoteFileExists(FootnoteFileFolder(), FootnoteFileName()));
}
