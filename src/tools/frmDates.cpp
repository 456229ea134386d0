#include "tools/frmDates.h"

#include "document/event_date_list.h"
#include "shared/error_report.h"
#include "shared/file_helpers.h"
#include "shared/main_menu.h"
#include "document/page_guides.h"
#include "document/new_proposal.h"
#include "document/preference_reading.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/vbdates.h"
#include "document/proposal_save.h"
#include "document/proposal_windows.h"
#include "storage/event_dates.h"
#include "storage/preferences.h"
#include "document/property_file.h"
#include "document/proposal_open.h"
#include "shared/proposal_state.h"
#include "tools/frmFile.h"
#include "tools/tool_printing.h"

namespace {

const QString kBackupFolder = QStringLiteral("Backup");
const QString kOldSuffix = QStringLiteral(".old");

// The proposals folder's "Backup" folder as the disk spells it; "" when
// there is none.
QString ExistingBackupFolder()
{
    for (const QString& sub : vb::SubFolders(gProposalsFolder))
        if (sub.compare(kBackupFolder, Qt::CaseInsensitive) == 0)
            return gProposalsFolder + sub + QStringLiteral("/");
    return {};
}

}  // namespace

frmDates::frmDates() : vb::Form(QStringLiteral("frmDates"))
{
    SetCaption(QStringLiteral("Event Dates"));
    SetBorderStyle(3);
    SetWidth(4920);
    SetHeight(3915);

    lblTitle.SetCaption(QStringLiteral("Event Date and Filename"));
    lblTitle.SetAutoSize(true);
    lblTitle.Move(120, 180);
    lstDates.SetMultiSelect(1);
    lstDates.Move(60, 420, 4695, 3375);

    lstDates.Events.Click = [this](int) { lstDates_Click(); };
    mnuFileOpen.Click = [this] { mnuFileOpen_Click(); };
    mnuFilePrint.Click = [this] { mnuFilePrint_Click(); };
    mnuOptDelete.Click = [this] { mnuOptDelete_Click(); };
    mnuOptUndoDelete.Click = [this] { mnuOptUndoDelete_Click(); };
    mnuViewEventDates.Click = [this] { mnuViewEventDates_Click(); };
    mnuViewExpiredEvents.Click = [this] { mnuViewExpiredEvents_Click(); };
    mnuViewNewEvents.Click = [this] { mnuViewNewEvents_Click(); };
}

void frmDates::Form_Load()
{
    lblTitle.SetVisible(true);
    lstDates.SetVisible(true);
    // The list fills the window below its label: the window is as high as
    // the list needs plus its menu bar and title.
    SetHeight(Height() + (420 + 3375 + 60 - ScaleHeight()));
    SetWidth(4920);
    CenterForm(*this);
    mnuFileOpen.SetEnabled(false);
    mnuOptDelete.SetEnabled(false);
    mnuOptUndoDelete.SetEnabled(true);
    FillList();
}

void frmDates::FillList()
{
    lstDates.Clear();
    for (const QString& line : gEventDateLines)
        lstDates.AddItem(line);
    lstDates_Click();
}

void frmDates::Rescan()
{
    ReadEventDates();
    FillList();
}

void frmDates::lstDates_Click()
{
    const int selected = lstDates.SelCount();
    mnuOptDelete.SetEnabled(selected >= 1);
    mnuFileOpen.SetEnabled(selected == 1);
}

void frmDates::mnuFileOpen_Click()
{
    // The one selected line (not the line last clicked, which may have just
    // been deselected).
    int line = -1;
    for (int i = 0; i < lstDates.ListCount(); ++i)
        if (lstDates.Selected(i)) {
            if (line >= 0)
                return;
            line = i;
        }
    if (line < 0)
        return;
    // The proposal's windows with a question of their own close first, so
    // that what a Yes there saves is covered by the proposal's question.
    CloseAskingWindowsBeforeCommand(KeptOpen::CommandGoesOn);
    AskSaveChanges();
    if (gNewCancelled) {
        gNewCancelled = false;
        return;
    }
    gSelectedFile = EventDateLineFileName(lstDates.List(line));
    gCurrentFolder = gProposalsFolder;
    gFileOpen = true;
    StartNewFile();
    OpenEventFile();
    if (!gIgnoreProperties)
        ReadFileProperties();
    FocusFirstArea();
}

void frmDates::mnuFilePrint_Click()
{
    if (lstDates.ListCount() == 0) {
        vb::MsgBox(QStringLiteral("No Events to Print."));
        return;
    }
    PrintToolDocument(QStringLiteral("Event Dates"), [this](vb::Printer& printer) {
        const double left = vb::Printer::kPrintMarginTwips;
        QString heading;
        if (gShowNext10Days && !gShowExpiredOnly)
            heading = QStringLiteral("Events occuring within 10 days of ")
                      + vb::FormatDate(vb::Date(), QStringLiteral("mmmm dd, yyyy")) + QStringLiteral(" are displayed below.");
        else if (gShowExpiredOnly)
            heading = QStringLiteral("Expired Events are displayed below.");
        else
            heading = QStringLiteral("All Events are displayed below.");
        printer.PrintContinued(heading);
        for (int i = 0; i < 2; ++i) {
            printer.CurrentX = left;
            printer.PrintContinued(QString());
        }
        for (int i = 0; i < lstDates.ListCount(); ++i) {
            printer.CurrentX = left;
            printer.PrintContinued(lstDates.List(i));
        }
    });
}

void frmDates::mnuOptDelete_Click()
{
    // Proposals whose event date is no longer the one listed (saved again
    // since the list was filled, here or on another computer) or can no
    // longer be read.
    QStringList redated;
    // A file that cannot be moved stops the deletion and is reported; the
    // files moved before it stay in the backup folder, where Restore finds them.
    RunReported(QStringLiteral("mnuOptDelete_Click"), [this, &redated] {
        QString backup = ExistingBackupFolder();
        if (backup.isEmpty()) {
            MakeFolderUnlessThere(gProposalsFolder, kBackupFolder, &SayFolderCheckFailed);
            backup = ExistingBackupFolder();
        }
        for (int i = 0; i < lstDates.ListCount(); ++i) {
            if (!lstDates.Selected(i))
                continue;
            const QString line = lstDates.List(i);
            const QString name = EventDateLineFileName(line);
            if (!vb::IsSafeFileName(name))
                continue;
            // Judged and moved under the lock a save of the proposal holds,
            // so that no save lands between the look at its date and the move.
            const vb::HeldFileLock lock(gProposalsFolder + name);
            // Exactly the file the scan listed (a folder or a pipe at its name
            // now is passed over, as a missing file is); an existing backup of
            // that name is never replaced.
            if (vb::ResolveName(gProposalsFolder, name) != name)
                continue;
            if (!vb::ResolveName(backup, name + kOldSuffix).isEmpty())
                continue;
            // A date that cannot be read again cannot be checked: the file
            // stays and is named with the rebooked ones (Try's result tells),
            // and the others go on.
            QString lineNow;
            const bool read = vb::Try([&lineNow, &name] { lineNow = EventDateLineOf(name); });
            vb::Err().Clear();
            if (!read || lineNow != line) {
                redated << name;
                continue;
            }
            vb::Name(gProposalsFolder + name, backup + name + kOldSuffix);
        }
    });
    if (!redated.isEmpty())
        vb::MsgBox(QStringLiteral("The event date has changed since the list was made, so these files were not deleted:")
                   + QStringLiteral("\r\n\r\n") + redated.join(QStringLiteral("\r\n")));
    Rescan();
    mnuOptUndoDelete.SetEnabled(true);
}

void frmDates::mnuOptUndoDelete_Click()
{
    const QString backup = ExistingBackupFolder();
    const QStringList moved = backup.isEmpty() ? QStringList()
                                               : vb::Dir(backup, QStringLiteral("*.qef") + kOldSuffix,
                                                         vb::vbNormal | vb::vbHidden);
    if (moved.isEmpty()) {
        vb::MsgBox(QStringLiteral("Nothing to restore."));
        return;
    }
    // A file that cannot be moved back stops the restoring and is reported.
    RunReported(QStringLiteral("mnuOptUndoDelete_Click"), [&] {
        for (const QString& name : moved) {
            const QString original = name.left(name.size() - kOldSuffix.size());
            // A proposal saved under that name since stays; its backup stays too.
            if (!vb::ResolveName(gProposalsFolder, original).isEmpty())
                continue;
            vb::Name(backup + name, gProposalsFolder + original);
        }
    });
    Rescan();
    mnuOptUndoDelete.SetEnabled(false);
}

void frmDates::mnuViewEventDates_Click()
{
    gShowExpiredOnly = false;
    gShowNext10Days = false;
    Rescan();
    Show();
}

void frmDates::mnuViewExpiredEvents_Click()
{
    gShowNext10Days = false;
    gShowExpiredOnly = true;
    Rescan();
}

void frmDates::mnuViewNewEvents_Click()
{
    gShowExpiredOnly = false;
    gShowNext10Days = true;
    Rescan();
}

void ShowEventDates(bool expiredOnly, bool next10Days)
{
    gShowExpiredOnly = expiredOnly;
    gShowNext10Days = next10Days;
    ReadEventDates();
    frmDates& dates = vb::Instance<frmDates>();
    if (dates.IsLoaded())
        dates.FillList();
    dates.Show();
}
