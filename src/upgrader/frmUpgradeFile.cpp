/*
 * Runs the upgrade window. On load it removes what killed upgrades left behind, lists the program
 * folder's sub-folders in Dir1 and its "*.qex" files in FileList1. A double-click on a folder
 * entry moves the folder list by setting listFolder_ in ShowFolder; Dir1_Change then copies
 * listFolder_ into currentFolder_ and refills the file list from it. A click on a file stores
 * chosenFile_ and swaps the lists for the confirm panel. OK passes programFolder_, currentFolder_
 * and chosenFile_ to RunUpgrade, and its result decides whether the window unloads, goes back to
 * the lists or keeps the panel.
 */
#include "upgrader/frmUpgradeFile.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/file_swap.h"
#include "platform/files.h"
#include "platform/form_layout.h"
#include "platform/system.h"
#include "platform/units.h"
#include "upgrader/upgrade.h"

using namespace kestrove;

namespace {
// The entry standing for the parent folder; ShowFolder puts it first in every folder but "/".
const QString kParentEntry = QStringLiteral("..");
const QString kUpgradePattern = QStringLiteral("*.qex");

QString WithSlash(const QString& folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

// Expects a folder ending in "/": chop drops that slash and the result keeps the slash after the
// parent. "/opt/app/" becomes "/opt/app", the cut falls at 4, giving "/opt/". "/opt/" gives cut 0
// and "/" itself gives -1, so both lead to "/".
QString ParentFolder(const QString& folder)
{
    QString path = folder;
    path.chop(1);
    const int cut = path.lastIndexOf(u'/');
    return cut <= 0 ? QStringLiteral("/") : path.left(cut + 1);
}
}  // namespace

frmUpgradeFile::frmUpgradeFile() : vb::Form(QStringLiteral("frmUpgradeFile"))
{
    SetCaption(QStringLiteral("Open Upgrade File From..."));
    SetBorderStyle(1);
    vb::SetInnerSize(*this, 6105, 4470);

    lblHelp.SetAlignment(2);
    lblHelp.SetWordWrap(true);
    lblHelp.Move(180, 0, 5475, 555);
    // There are no drives here: the folder list takes the drive list's place.
    lblDir1.SetCaption(QStringLiteral("Folder:"));
    lblDir1.SetFontBold(true);
    lblDir1.Move(60, 660, 2715, 240);
    Dir1.Move(60, 960, 2715, 3345);
    Dir1.SetBackColor(0xFFFFFF);
    lblFileList1.SetCaption(QStringLiteral("Upgrade File Name:"));
    lblFileList1.SetFontBold(true);
    lblFileList1.Move(2940, 660, 3015, 240);
    FileList1.Move(2940, 960, 3015, 3345);
    FileList1.SetBackColor(0xFFFFFF);

    // The panel's controls at their places on the panel (1380, 1620).
    lblPointOpen.SetCaption(QStringLiteral("Upgrade with this file..."));
    lblPointOpen.SetFontSize(9.75);
    lblPointOpen.SetFontBold(true);
    lblPointOpen.Move(1380 + 120, 1620 + 60, 3135, 270);
    lblOpenFileName.SetFontSize(9.75);
    lblOpenFileName.Move(1380 + 120, 1620 + 360, 2250, 240);
    cmdOpenOK.SetCaption(QStringLiteral("OK"));
    cmdOpenOK.Move(1380 + 120, 1620 + 780, 855, 255);
    cmdOpenCancel.SetCaption(QStringLiteral("Cancel"));
    cmdOpenCancel.Move(1380 + 1080, 1620 + 780, 795, 255);
    cmdOpenBack.SetCaption(QStringLiteral("Return to List"));
    cmdOpenBack.Move(1380 + 1980, 1620 + 780, 1155, 255);
    // The window opens on the lists with the confirm panel hidden.
    ShowConfirmPanel(false);

    Dir1.Events.Click = [this](int) { Dir1_Click(); };
    Dir1.Events.DblClick = [this](int) { Dir1_DblClick(); };
    FileList1.Events.Click = [this](int) { FileList1_Click(); };
    cmdOpenOK.Events.Click = [this](int) { cmdOpenOK_Click(); };
    cmdOpenCancel.Events.Click = [this](int) { cmdOpenCancel_Click(); };
    cmdOpenBack.Events.Click = [this](int) { cmdOpenBack_Click(); };
}

void frmUpgradeFile::Form_Load()
{
    vb::MsgBox(QStringLiteral("Please be sure that Ambrovel has been\r\nshut down prior to continuing the upgrade process."),
               vb::vbOKOnly, vb::AppTitle());
    lblHelp.SetCaption(QStringLiteral("Browse to the upgrade file that you've saved and click on it.\r\n"
                                      "Once selected, click OK to start the upgrade process."));
    // The trailing slash lets file names be appended directly, as ShowFolder, Dir1_DblClick and
    // RunUpgrade do.
    programFolder_ = WithSlash(vb::AppPath());
    // Runs before anything is listed. It does nothing while another upgrade holds the program's
    // lock.
    RemoveCopiesOfKilledUpgrades(programFolder_);
    ShowFolder(programFolder_);
    // ShowFolder only fills the folder list. Dir1_Change is what sets currentFolder_ and fills the
    // file list, so it must follow.
    Dir1_Change();
    vb::ShowDesignedControls(*this);
    SetLeft(vb::Screen::Width() / 2 - Width() / 2);
    SetTop(vb::Screen::Height() / 2 - Height() / 2);
}

bool frmUpgradeFile::ShowFolder(const QString& folder)
{
    // Returns before listFolder_ or Dir1 are touched, so a failed move leaves the shown folder as
    // it was.
    if (!vb::IsReadableFolder(folder))
        return false;
    const QStringList subs = vb::SubFolders(folder);
    listFolder_ = folder;
    Dir1.Clear();
    if (folder != QStringLiteral("/"))
        Dir1.AddItem(kParentEntry);
    for (const QString& sub : subs)
        Dir1.AddItem(sub);
    return true;
}

void frmUpgradeFile::Dir1_Change()
{
    // RunUpgrade reads the chosen file from currentFolder_, so the file list and the upgrade
    // source always name the same folder.
    currentFolder_ = listFolder_;
    FileList1.Clear();
    for (const QString& name : vb::Dir(currentFolder_, kUpgradePattern))
        FileList1.AddItem(name);
}

// A single click only picks an entry; the list's folder stays.
void frmUpgradeFile::Dir1_Click() { Dir1_Change(); }

void frmUpgradeFile::Dir1_DblClick()
{
    // A double-click with no entry selected does nothing.
    if (Dir1.ListIndex() < 0)
        return;
    const QString entry = Dir1.List(Dir1.ListIndex());
    // A sub-folder gets its slash here so listFolder_ keeps ending in "/", which ParentFolder and
    // the next append rely on.
    const QString target = entry == kParentEntry ? ParentFolder(listFolder_) : listFolder_ + entry + u'/';
    if (!ShowFolder(target)) {
        // A folder that cannot be read is what an unready drive was: say so
        // and go back to the program's own folder.
        vb::MsgBox(QStringLiteral("This Drive is currently unavailable."), vb::vbOKOnly, vb::AppTitle());
        ShowFolder(programFolder_);
    }
    // The file list is refreshed for whichever folder ended up shown, the target or the program
    // folder.
    Dir1_Change();
}

void frmUpgradeFile::FileList1_Click()
{
    if (FileList1.ListIndex() < 0)
        return;
    // Only the bare name is kept; the folder is taken from currentFolder_ when OK is pressed.
    chosenFile_ = FileList1.List(FileList1.ListIndex());
    SetCaption(QStringLiteral("Open... ") + chosenFile_);
    lblOpenFileName.SetCaption(chosenFile_);
    ShowConfirmPanel(true);
}

void frmUpgradeFile::ShowConfirmPanel(bool show)
{
    lblPointOpen.SetVisible(show);
    lblOpenFileName.SetVisible(show);
    cmdOpenOK.SetVisible(show);
    cmdOpenCancel.SetVisible(show);
    cmdOpenBack.SetVisible(show);
    Dir1.SetVisible(!show);
    FileList1.SetVisible(!show);
    lblDir1.SetVisible(!show);
    lblFileList1.SetVisible(!show);
}

void frmUpgradeFile::cmdOpenOK_Click()
{
    // RunUpgrade shows its own failure messages, so Failed needs nothing more here; only success
    // is announced.
    switch (RunUpgrade(programFolder_, currentFolder_, chosenFile_)) {
    case UpgradeResult::Done:
        vb::MsgBox(QStringLiteral("Upgrade successful."), vb::vbOKOnly, vb::AppTitle());
        Unload();
        break;
    case UpgradeResult::WrongName:
        // Any other file would install something that is not the program.
        vb::MsgBox(QStringLiteral("The upgrade file must be named \"") + kUpgradeFileName + QStringLiteral("\"."),
                   vb::vbOKOnly, vb::AppTitle());
        cmdOpenBack_Click();
        break;
    case UpgradeResult::Failed:
        break;  // the confirm panel stays for another try
    }
}

void frmUpgradeFile::cmdOpenCancel_Click() { Unload(); }

// chosenFile_ is left as it was, and the next file click sets it again.
void frmUpgradeFile::cmdOpenBack_Click()
{
    ShowConfirmPanel(false);
    SetCaption(QStringLiteral("Open File From..."));
}
