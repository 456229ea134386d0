#include "tools/frmDates.h"

#include <array>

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

// What became of one file Delete or Restore was to move.
enum class Moving { Moved, Gone, Redated, Unreadable, InUse, NotMoved, NameTaken };

// The files a command left where they were, by why, and the one box that
// names them.
class FilesLeft {
public:
    // Notes `name` when `outcome` says it stayed.
    void Add(Moving outcome, const QString& name)
    {
        if (outcome != Moving::Moved && outcome != Moving::Gone)
            names_[Index(outcome)] << name;
    }
    // One box when any file stayed: for each reason with files, in the
    // order of `sentences` (Redated, Unreadable, InUse, NotMoved,
    // NameTaken), its sentence, a blank line and the names one a line.
    void Tell(const std::array<QString, 5>& sentences) const
    {
        const QString crLf = QStringLiteral("\r\n");
        QStringList sections;
        for (size_t why = 0; why < names_.size(); ++why)
            if (!names_[why].isEmpty())
                sections << sentences[why] + crLf + crLf + names_[why].join(crLf);
        if (!sections.isEmpty())
            vb::MsgBox(sections.join(crLf + crLf));
    }

private:
    static size_t Index(Moving outcome) { return static_cast<size_t>(outcome) - static_cast<size_t>(Moving::Redated); }
    std::array<QStringList, 5> names_;
};

// Why a move of the file locked as `lockedPath` failed, from the error in Err().
Moving WhyNotMoved(const QString& lockedPath)
{
    const vb::ErrObject& error = vb::Err();
    if (error.Number == vb::errPermissionDenied && error.Description == vb::FileInUseDescription(lockedPath))
        return Moving::InUse;
    if (error.Number == vb::errFileAlreadyExists)
        return Moving::NameTaken;
    if (error.Number == vb::errFileNotFound)
        return Moving::Gone;
    return Moving::NotMoved;
}

// Moves the proposal of the list line `line` into `backup` as "<name>.old",
// while its event date is still the one listed. Judged and moved under the
// lock a save of the proposal holds, so that no save lands between the look
// at its date and the move; a save on another computer is waited for as a
// save waits.
Moving MoveIntoBackup(const QString& line, const QString& backup)
{
    const QString name = EventDateLineFileName(line);
    // A name no file of this folder can be moved under (too long for its
    // lock and its backup name) stays.
    if (!vb::IsSafeFileName(name))
        return Moving::NotMoved;
    const QString path = gProposalsFolder + name;
    Moving outcome = Moving::Moved;
    vb::TryCatch(
        [&] {
            const vb::HeldFileLock lock(path);
            // Exactly the file the scan listed (a folder or a pipe at its name
            // now is passed over, as a missing file is); an existing backup of
            // that name is never replaced.
            if (vb::ResolveName(gProposalsFolder, name) != name) {
                outcome = Moving::Gone;
                return;
            }
            if (!vb::ResolveName(backup, name + kOldSuffix).isEmpty()) {
                outcome = Moving::NameTaken;
                return;
            }
            // A date that cannot be read again cannot be checked: the file
            // stays (Try's result tells, and the scan after reports the error).
            QString lineNow;
            if (!vb::Try([&lineNow, &name] { lineNow = EventDateLineOf(name); }))
                outcome = Moving::Unreadable;
            else if (lineNow != line)
                outcome = Moving::Redated;
            else
                vb::Name(path, backup + name + kOldSuffix);
        },
        [&] { outcome = WhyNotMoved(path); });
    vb::Err().Clear();
    return outcome;
}

// Moves `name` of `backup` back into the proposals folder under its name less
// ".old", under the lock a save of that proposal holds, so that no save
// lands between the look for a proposal of that name and the move.
Moving MoveBackFromBackup(const QString& backup, const QString& name)
{
    const QString original = name.left(name.size() - kOldSuffix.size());
    const QString path = gProposalsFolder + original;
    Moving outcome = Moving::Moved;
    vb::TryCatch(
        [&] {
            const vb::HeldFileLock lock(path);
            // A proposal saved under that name since stays; its backup stays too.
            if (!vb::ResolveName(gProposalsFolder, original).isEmpty()) {
                outcome = Moving::NameTaken;
                return;
            }
            vb::Name(backup + name, path);
        },
        [&] { outcome = WhyNotMoved(path); });
    vb::Err().Clear();
    return outcome;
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

// Delete Selected Files: each selected proposal, in list order, moves into
// the "Backup" folder as "<name>.old" while its event date is still the one
// listed. A file that cannot be moved stays where it is and the others go
// on; one box afterwards names every file that stayed, under why. A file no
// longer there is passed over without a word. The list is scanned again
// (it still shows the files that stayed) and Restore is enabled.
void frmDates::mnuOptDelete_Click()
{
    QString backup = ExistingBackupFolder();
    if (backup.isEmpty()) {
        // A folder that cannot be made is reported with its cause; every file
        // then stays and is named, as the moves into it fail.
        RunReported(QStringLiteral("mnuOptDelete_Click"), [] {
            MakeFolderUnlessThere(gProposalsFolder, kBackupFolder, &SayFolderCheckFailed);
        });
        backup = ExistingBackupFolder();
        if (backup.isEmpty())
            backup = gProposalsFolder + kBackupFolder + QStringLiteral("/");
    }
    FilesLeft left;
    for (int i = 0; i < lstDates.ListCount(); ++i)
        if (lstDates.Selected(i))
            left.Add(MoveIntoBackup(lstDates.List(i), backup), EventDateLineFileName(lstDates.List(i)));
    left.Tell({
        QStringLiteral("The event date has changed since the list was made, so these files were not deleted:"),
        QStringLiteral("The event date could not be read, so these files were not deleted:"),
        QStringLiteral("These files are in use on another computer, so they were not deleted:"),
        QStringLiteral("These files could not be moved, so they were not deleted:"),
        QStringLiteral("A file of the same name is already in the Backup folder, so these files were not deleted:"),
    });
    Rescan();
    mnuOptUndoDelete.SetEnabled(true);
}

// Restore Deleted Files: every "*.qef.old" file of the "Backup" folder moves
// back into the proposals folder under its name less ".old". One that cannot
// be moved back stays in "Backup" and the others go on; one box afterwards
// names every file that stayed, under why. The list is scanned again and
// Restore is disabled.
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
    FilesLeft left;
    for (const QString& name : moved)
        left.Add(MoveBackFromBackup(backup, name), name);
    left.Tell({
        QString(),
        QString(),
        QStringLiteral("A proposal of the same name is in use on another computer, so these files were not restored:"),
        QStringLiteral("These files could not be moved, so they were not restored:"),
        QStringLiteral("A file of the same name is already in the proposals folder, so these files were not restored:"),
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
