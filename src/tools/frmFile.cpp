#include "tools/frmFile.h"
#include "platform/program_state.h"

#include "shared/error_report.h"
#include "shared/main_window_face.h"
#include "shared/file_helpers.h"
#include "shared/main_menu.h"
#include "document/new_proposal.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "document/format_file.h"
#include "storage/layout_lines.h"
#include "storage/layout_props.h"
#include "shared/preference_targets.h"
#include "storage/preferences.h"
#include "storage/proposal_pair.h"
#include "document/property_file.h"
#include "document/proposal_on_view.h"
#include "document/proposal_open.h"
#include "shared/proposal_state.h"
#include "storage/terms_file.h"
#include "pages/frmP1.h"
#include "platform/dialogs.h"
#include "tools/colour_picker_link.h"
#include "tools/dialog_helpers.h"
#include "document/terms_reading.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct FrmFileState {
    bool ignoreProperties = false;
    bool fileDeleteMode = false;
    bool operator==(const FrmFileState&) const = default;
};
FrmFileState& TheFrmFileState() { return vb::ProgramState<FrmFileState>(); }

}  // namespace

bool& gIgnoreProperties = TheFrmFileState().ignoreProperties;
bool& gFileDeleteMode = TheFrmFileState().fileDeleteMode;
FileBrowserServices gFileBrowserServices;

namespace {
const QString kParentEntry = QStringLiteral("..");

QString WithSlash(const QString& folder) { return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'); }

// The folder above `folder` (both ending in "/"); the root stays the root.
QString ParentFolder(const QString& folder)
{
    QString path = folder;
    path.chop(1);
    const int cut = path.lastIndexOf(QLatin1Char('/'));
    return cut <= 0 ? QStringLiteral("/") : path.left(cut + 1);
}
}  // namespace

bool IsPicturePattern(const QString& pattern)
{
    return pattern == QStringLiteral("*.jpg;*.bmp;*.gif") || pattern == QStringLiteral("*.jpg;*.bmp;*.gif;*.png");
}

namespace {

QStringList PatternsOf(const QString& pattern)
{
    QStringList patterns;
    for (const QString& one : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        patterns << one.trimmed();
    return patterns;
}

}  // namespace

QStringList MatchingFiles(const QString& folder, const QString& pattern)
{
    return vb::ListFolder(folder, PatternsOf(pattern)).files;
}

frmFile::frmFile() : vb::Form(QStringLiteral("frmFile"))
{
    SetBorderStyle(1);
    // The lists stand right below the help text: this platform has no drive list.
    SetInnerSize(*this, 6105, 3630);

    lblHelp.SetAlignment(2);
    lblHelp.SetWordWrap(true);
    lblHelp.Move(180, 0, 5475, 555);
    lblFolder.SetCaption(QStringLiteral("Folder:"));
    lblFolder.Move(60, 660, 2715, 240);
    Dir1.Move(60, 900, 2715, 2565);
    lblFileName.SetCaption(QStringLiteral("File Name:"));
    lblFileName.Move(2940, 660, 3015, 240);
    FileList1.Move(2940, 900, 3015, 2625);

    // The confirmation panel: shown over the lists once a file is picked.
    lblPointOpen.SetCaption(QStringLiteral("Open..."));
    lblPointOpen.SetFontSize(9.75);
    lblPointOpen.SetFontBold(true);
    lblPointOpen.Move(1380, 900, 2250, 240);
    lblOpenFileName.SetFontSize(9.75);
    lblOpenFileName.Move(1380, 1200, 2250, 240);
    cmdOpenOK.SetCaption(QStringLiteral("OK"));
    cmdOpenOK.Move(1380, 1620, 855, 255);
    cmdOpenCancel.SetCaption(QStringLiteral("Cancel"));
    cmdOpenCancel.Move(2340, 1620, 795, 255);
    cmdOpenBack.SetCaption(QStringLiteral("Return to List"));
    cmdOpenBack.Move(3240, 1620, 1155, 255);
    chkProp.SetCaption(QStringLiteral("Ignore Associated Properties"));
    chkProp.Move(1440, 1920, 2835, 255);
    ShowOpenPanel(false);

    Dir1.Events.DblClick = [this](int) { Dir1_DblClick(); };
    FileList1.Events.Click = [this](int) { FileList1_Click(); };
    cmdOpenOK.Events.Click = [this](int) { cmdOpenOK_Click(); };
    cmdOpenCancel.Events.Click = [this](int) { cmdOpenCancel_Click(); };
    cmdOpenBack.Events.Click = [this](int) { cmdOpenBack_Click(); };
    chkProp.Events.Click = [this](int) { chkProp_Click(); };
}

void frmFile::Form_Load()
{
    lblHelp.SetCaption(gFileDeleteMode
                           ? QStringLiteral("Double-Click on the Drive or Folder category to find the file you wish to delete.")
                           : QStringLiteral("Double-Click on the Drive or Folder category to find the file you wish to open."));
    if (gFileDeleteMode)
        lblPointOpen.SetCaption(QStringLiteral("Delete"));
    loading_ = true;
    ShowFolder(WithSlash(gProposalsFolder));
    loading_ = false;
    gIgnoreProperties = false;
    ShowDesignedControls(*this);
}

void frmFile::ShowOpenPanel(bool show)
{
    lblPointOpen.SetVisible(show);
    lblOpenFileName.SetVisible(show);
    cmdOpenOK.SetVisible(show);
    cmdOpenCancel.SetVisible(show);
    cmdOpenBack.SetVisible(show);
    // The box is for proposals only.
    chkProp.SetVisible(show && !gFileDialogOther);
    // The lists and their captions make room for the panel.
    lblFolder.SetVisible(!show);
    lblFileName.SetVisible(!show);
    Dir1.SetVisible(!show);
    FileList1.SetVisible(!show);
}

void frmFile::ShowFolder(const QString& folder)
{
    folder_ = folder;
    // The folders and the files from one reading of the folder.
    const vb::FolderListing listing = vb::ListFolder(folder, PatternsOf(gFileDialogPattern));
    Dir1.Clear();
    if (folder != QStringLiteral("/"))
        Dir1.AddItem(kParentEntry);
    for (const QString& sub : listing.subFolders)
        Dir1.AddItem(sub);
    FileList1.Clear();
    for (const QString& name : listing.files)
        FileList1.AddItem(name);
}

void frmFile::Dir1_DblClick()
{
    if (loading_ || Dir1.ListIndex() < 0)
        return;
    const QString entry = Dir1.List(Dir1.ListIndex());
    ShowFolder(entry == kParentEntry ? ParentFolder(folder_) : folder_ + entry + QLatin1Char('/'));
}

void frmFile::FileList1_Click()
{
    if (FileList1.ListIndex() < 0)
        return;
    gSelectedFile = FileList1.List(FileList1.ListIndex());
    SetCaption(QStringLiteral("Open... ") + gSelectedFile);
    lblOpenFileName.SetCaption(gSelectedFile);
    ShowOpenPanel(true);
}

void frmFile::cmdOpenBack_Click()
{
    ShowOpenPanel(false);
    SetCaption(gFileDeleteMode ? QStringLiteral("Deleting File...") : QStringLiteral("Open File From..."));
}

void frmFile::cmdOpenCancel_Click() { Unload(); }

void frmFile::chkProp_Click() { gIgnoreProperties = chkProp.Value() == 1; }

namespace {

// Deletes `name` of `folder`; false, with the reason added to `failures`,
// when it stays.
bool DeleteListedFile(const QString& folder, const QString& name, QStringList& failures)
{
    return vb::TryCatch([&] { vb::Kill(folder + name); },
                        [&] { failures << name + QStringLiteral(": ") + vb::Err().Description; });
}

}  // namespace

void frmFile::DeletePickedProposal()
{
    if (vb::MsgBox(QStringLiteral("Are you sure you want to delete this file?"), vb::vbYesNo,
                   QStringLiteral("Preparing to Delete File."))
        == vb::vbNo)
        return;
    const QString picked = gSelectedFile;
    QStringList failures;
    // Only the name the list shows, in the folder it shows. The proposal goes
    // first: when it cannot be deleted its companions stay with it.
    if (!vb::IsSafeFileName(picked) || vb::ResolveName(folder_, picked) != picked) {
        failures << picked + QStringLiteral(": ") + QStringLiteral("not a file of this folder");
    } else if (DeleteListedFile(folder_, picked, failures)) {
        const QString base = picked.left(picked.size() - 4);
        for (const char* extension : {".qpf", ".txt", ".qxt", ".dep"}) {
            // Its own companions only: a name that differs in letter case
            // may be another proposal's.
            const QString own = ProposalFileIn(folder_, base + QLatin1String(extension));
            if (!own.isEmpty() && vb::FileIsThere(folder_, own)) DeleteListedFile(folder_, own, failures);
        }
    }
    if (!failures.isEmpty())
        vb::MsgBox(QStringLiteral("The following could not be deleted:") + QStringLiteral("\r\n\r\n")
                       + failures.join(QStringLiteral("\r\n")),
                   vb::vbOKOnly | vb::vbExclamation, QStringLiteral("Deleting File"));
    ShowFolder(folder_);
    ShowOpenPanel(false);
    SetCaption(QStringLiteral("Delete File..."));
}

void frmFile::cmdOpenOK_Click()
{
    if (gFileDeleteMode) {
        // The browser stays open for further deletions.
        DeletePickedProposal();
        return;
    }
    const QString pattern = gFileDialogPattern;
    const bool proposal = pattern == QStringLiteral("*.qef");
    if (proposal) {
        gCurrentFolder = folder_;
        gFileOpen = true;
        StartNewFile();
        // The restore command is offered exactly while a backup copy is shown.
        MainWindow().mnuFileRestoreFromBackup.SetEnabled(IsProposalBackupFolder(gCurrentFolder));
        OpenEventFile();
        if (!gIgnoreProperties)
            ReadFileProperties();
    } else if (pattern == QStringLiteral("*.fut")) {
        gFUTFile = gSelectedFile;
        ReadFrequentlyUsedTerms();
    } else if (pattern == QStringLiteral("*.txt")) {
        gTextFileName = gSelectedFile;
        if (gFileBrowserServices.readTextFile)
            gFileBrowserServices.readTextFile(folder_);
    } else if (pattern == QStringLiteral("*.fmt")) {
        gFormatTextProps.Clear();
        gFormatLabelProps.Clear();
        ClearFormatLines();
        TakeFormatFile(folder_, gSelectedFile);
        gFormatOpen = true;
        gLoadDefaultFormat = false;
        StartNewFile();
    } else if (IsPicturePattern(pattern)) {
        const QString path = folder_ + gSelectedFile;
        // The path goes into preference and format lines, one line each.
        if (HoldsControlCharacter(path)) {
            vb::MsgBox(QStringLiteral("The logo's file name can't hold a line break or other control character."),
                       vb::vbOKOnly | vb::vbExclamation);
        } else if (RunReported(QStringLiteral("cmdOpenOK_Click"),
                               [&] { vb::Instance<frmP1>().pic.SetPicture(vb::LoadPicture(path)); })) {
            // Only a picture that loaded becomes the logo the files name.
            gLogoFile = path;
            gFormatLogoFile = path;
            gLogoChanged = true;
            gCurrentFolder = gProposalsFolder;
        }
    }
    Unload();
    // With the browser gone the user types on in the proposal opened.
    if (proposal)
        FocusFirstArea();
}

void frmFile::Form_Unload(int&)
{
    gFileDialogPattern = QStringLiteral("*.qef");
    gFileDialogOther = false;
    gFileDeleteMode = false;
}
