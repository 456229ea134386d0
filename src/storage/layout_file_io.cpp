/*
 * Turns layout lines into ANSI bytes, each line ending in CR LF, writes them over any existing
 * file, and reads files back as lines.
 */
#include "storage/layout_file_io.h"

#include "shared/file_helpers.h"
#include "platform/ansi.h"
#include "platform/files.h"
#include "storage/file_writes.h"

void WriteLayoutFile(const QString& folder, const QString& name, const QStringList& lines)
{
    RequireFolder(folder);
    // Clearing the attributes first lets a read-only or hidden file be overwritten.
    if (FileExists(folder, name))
        vb::ClearAttributes(folder + name);
    vb::WriteAllBytes(folder + name, LayoutFileBytes(lines));
}

QByteArray LayoutFileBytes(const QStringList& lines)
{
    QByteArray bytes;
    // For example, {"a", "b"} gives "a\r\nb\r\n", and no lines give an empty file.
    for (const QString& line : lines) bytes += vb::ToAnsi(line) + "\r\n";
    return bytes;
}

QStringList ReadLayoutFile(const QString& path)
{
    return vb::ReadLines(path);
}

bool NormalFileNamed(const QString& folder, const QString& name)
{
    // A name that resolves to another spelling, such as one differing in letter case, does not
    // count.
    if (name.isEmpty() || vb::ResolveName(folder, name) != name)
        return false;
    return (vb::GetAttr(folder + name) & vb::vbHidden) == 0;
}

bool LayoutFileExists(const QString& folder, const QString& name)
{
    return FileExists(folder, name);
}
