/*
 * Writes a file's bytes under its exact name, after refusing an empty folder.
 */
#include "storage/exact_write.h"

#include "platform/errors.h"
#include "platform/file_swap.h"
#include "platform/files.h"

void RequireFolder(const QString& folder)
{
    if (folder.isEmpty()) vb::Raise(vb::errPathNotFound);
}

void WriteFileExactly(const QString& folder, const QString& name, const QByteArray& bytes, const QDateTime& modified)
{
    RequireFolder(folder);
    const QString path = folder + name;
    // Clearing the attributes of a plain file first lets a read-only one be replaced.
    if (vb::IsPlainFile(path)) vb::ClearAttributes(path);
    vb::WriteAllBytesExact(path, bytes, modified);
}
