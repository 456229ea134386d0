#include "storage/file_writes.h"

#include "platform/background_writes.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/file_swap.h"
#include "storage/file_names.h"
#include "storage/proposal_pair.h"

void ReplaceFileAtomically(const QString& folder, const QString& name, const QByteArray& bytes)
{
    // The backup copy written in the background lands first, never after.
    vb::FinishBackgroundWrites();
    RequireFolder(folder);
    // The write goes to the file of that name, or to the one in another
    // letter case that stands in for it; once it is complete the file takes
    // exactly the name asked for. Another proposal's file is never taken.
    const QString own = ProposalFileIn(folder, name);
    const QString target = own.isEmpty() ? name : own;
    WriteFileExactly(folder, target, bytes);
    if (target != name) vb::RenameOver(folder + target, folder + name);
}

void CopyFileAtomically(const QString& srcPath, const QString& folder, const QString& name)
{
    vb::FinishBackgroundWrites();
    RequireFolder(folder);
    // Only the name asked for is written: a file of it in another letter
    // case may be the very source (Save As "JANE SMITH" of "Jane Smith",
    // whose deposits are "jane smith.dep") or another proposal's. The copy
    // keeps its source's date.
    const QByteArray bytes = vb::ReadAllBytes(srcPath);
    const vb::FileStamp source = vb::StampOf(srcPath);
    QDateTime modified;
    if (source.size >= 0) modified = QDateTime::fromMSecsSinceEpoch(source.modifiedNs / 1000000);
    WriteFileExactly(folder, name, bytes, modified);
}

QByteArray ReadFileBytes(const QString& path) { return vb::ReadAllBytes(path); }

QStringList ReadFileLines(const QString& path) { return vb::ReadLines(path); }
