#include "storage/file_writes.h"

#include "platform/background_writes.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "storage/file_names.h"

void RequireFolder(const QString& folder)
{
    if (folder.isEmpty()) vb::Raise(vb::errPathNotFound);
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

QByteArray ReadFileBytes(const QString& path) { return vb::ReadAllBytes(path); }

QStringList ReadFileLines(const QString& path) { return vb::ReadLines(path); }
