#include "storage/file_names.h"

#include "platform/vbstrings.h"
#include "shared/core_state.h"
#include "shared/error_report.h"
#include "platform/background_writes.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/units.h"
#include "platform/vbdates.h"
#include "storage/preferences.h"
#include "shared/proposal_state.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// ".qef", ".txt": a file name whose base is empty.
bool IsBareExtension(const QString& name)
{
    return name.size() >= 2 && name.size() <= 4 && name.startsWith(u'.') && name.count(u'.') == 1;
}

}  // namespace

bool IsLegalFileName(const QString& name)
{
    static const QString kRefused = QStringLiteral("/\\:*?<>|");
    for (QChar c : kRefused) {
        if (name.contains(c)) return false;
    }
    return vb::IsSafeFileName(name);
}

bool CompanionNameMissing(const QString& companionName)
{
    const qsizetype dot = companionName.lastIndexOf(u'.');
    const QString base = dot < 0 ? companionName : companionName.left(dot);
    if (!vb::Trim(base).isEmpty())
        return false;
    vb::MsgBox(QStringLiteral("Please enter the client's name in the appropriate area and save the proposal first."),
               vb::vbOKOnly);
    return true;
}

bool IllegalFileName(const QString& name)
{
    bool illegal = false;
    RunReported(QStringLiteral("IllegalFileName"), [&] {
        // An empty name, also one that is nothing but its extension (".qef" of
        // a proposal without a client's name), is refused by each caller with
        // its own message.
        if (name.isEmpty() || IsBareExtension(name) || IsLegalFileName(name)) return;
        vb::MsgBox(QStringLiteral("Action Cancelled. File Name cannot include any of ") + kCrLf
                       + QStringLiteral("the following characters: / \\ : * ? < > |"),
                   vb::vbOKOnly);
        illegal = true;
    });
    return illegal;
}

void RequireFolder(const QString& folder)
{
    if (folder.isEmpty()) vb::Raise(vb::errPathNotFound);
}

QString RealPathOf(const QString& folder, const QString& name)
{
    const QString real = vb::ResolveName(folder, name);
    return folder + (real.isEmpty() ? name : real);
}

void ReplaceFileAtomically(const QString& folder, const QString& name, const QByteArray& bytes)
{
    // The backup copy written in the background lands first, never after.
    vb::FinishBackgroundWrites();
    // The write goes to the file of that name whatever its letter case; once
    // it is complete the file takes exactly the name asked for.
    RequireFolder(folder);
    const QString real = vb::ResolveName(folder, name);
    if (!real.isEmpty()) vb::ClearAttributes(folder + real);
    vb::WriteAllBytes(folder + name, bytes);
    if (!real.isEmpty() && real != name) vb::Name(folder + real, folder + name);
}

void ReplaceSharedFile(const QString& folder, const QString& name, const QByteArray& bytes)
{
    RequireFolder(folder);
    const vb::HeldFileLock lock(folder + name);
    ReplaceFileAtomically(folder, name, bytes);
}

void CopyFileAtomically(const QString& srcPath, const QString& folder, const QString& name)
{
    vb::FinishBackgroundWrites();
    RequireFolder(folder);
    const QString real = vb::ResolveName(folder, name);
    if (!real.isEmpty()) vb::ClearAttributes(folder + real);
    vb::FileCopy(srcPath, folder + name);
    if (!real.isEmpty() && real != name) vb::Name(folder + real, folder + name);
}

QString ProposalBackupFolder()
{
    // Looked up by name: the proposals folder may hold thousands of files.
    const QString real = vb::ResolveFolderName(gProposalsFolder, QStringLiteral("Backup"));
    return gProposalsFolder + (real.isEmpty() ? QStringLiteral("Backup") : real) + u'/';
}

QByteArray ReadFileBytes(const QString& path) { return vb::ReadAllBytes(path); }

QStringList ReadFileLines(const QString& path) { return vb::ReadLines(path); }

void ShowDuplicateFileOptions(const QString& name)
{
    RunReported(QStringLiteral("ShowDuplicateFileOptions"), [&] {
        const QString path = RealPathOf(gCurrentFolder, name);
        const QString when = vb::FormatDate(vb::FileDateTime(path), QStringLiteral("General Date"));
        const int answer = vb::MsgBox(QStringLiteral("A file with this name (") + name + QStringLiteral(")") + kCrLf
                                          + QStringLiteral("already exists. Do you want to replace the") + kCrLf
                                          + QStringLiteral("existing file, created on:") + kCrLf + kCrLf + when
                                          + kCrLf + kCrLf + QStringLiteral("with this one?"),
                                      vb::vbYesNo, QStringLiteral("Duplicate File Name on Record"));
        if (answer == vb::vbYes) {
            // The file is not deleted here: the save that follows replaces it
            // atomically, so a failed save still leaves it whole.
            vb::ClearAttributes(path);
        } else {
            vb::MsgBox(QStringLiteral("File not saved."), vb::vbOKOnly);
            gSaveCancelled = true;
        }
    });
}

void ConvertOldFiles()
{
    vb::TryCatch(
        [] {
            const QStringList oldFiles = vb::Dir(gProposalsFolder, QStringLiteral("*.qwf"));
            for (const QString& file : oldFiles)
                vb::Name(gProposalsFolder + file, gProposalsFolder + file.left(file.size() - 4) + QStringLiteral(".qef"));
        },
        [] {
            vb::Screen::SetMousePointer(vb::vbDefault);
            ShowProgramError(QStringLiteral("ConvertOldFiles"));
        });
}

namespace {

// The kinds of file the program writes by replacing them.
bool IsOwnFileName(const QString& name)
{
    static const QStringList kExtensions = {
        QStringLiteral("qef"), QStringLiteral("qpf"), QStringLiteral("qxt"), QStringLiteral("dep"), QStringLiteral("txt"),
        QStringLiteral("fmt"), QStringLiteral("fut"), QStringLiteral("apx"), QStringLiteral("acx")};
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 && kExtensions.contains(name.mid(dot + 1), Qt::CaseInsensitive);
}

constexpr qint64 kStaleAfterSeconds = 60 * 60;

}  // namespace

int RemoveStaleTemporaryFiles()
{
    const auto ours = [](const QString& name) {
        QString target;
        return vb::IsTemporaryFileName(name, &target) && IsOwnFileName(target);
    };
    QStringList folders{gProgramFolder};
    if (!gProposalsFolder.isEmpty())
        folders << gProposalsFolder << ProposalBackupFolder();
    int left = 0;
    for (const QString& folder : folders)
        left += vb::RemoveStaleFiles(folder, ours, kStaleAfterSeconds);
    return left;
}
