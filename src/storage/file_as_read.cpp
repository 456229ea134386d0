#include "storage/file_as_read.h"

#include "platform/file_swap.h"
#include "platform/files.h"

namespace {

QString PathNow(const QString& folder, const QString& name)
{
    const QString real = vb::ResolveName(folder, name);
    return folder + (real.isEmpty() ? name : real);
}

}  // namespace

FileStampAsRead FileStampNow(const QString& path) { return {path, vb::StampOf(path)}; }

FileBytesAsRead FileBytesNow(const QString& folder, const QString& name)
{
    FileBytesAsRead now;
    now.known = true;
    const QString path = PathNow(folder, name);
    if (!vb::ShowsPlainFile(path)) return now;
    now.bytes = vb::ReadAllBytes(path);
    now.found = true;
    return now;
}

std::optional<QString> BytesChangedSinceRead(const QString& folder, const QString& name,
                                             const FileBytesAsRead& asRead)
{
    if (!asRead.known) return std::nullopt;
    const FileBytesAsRead now = FileBytesNow(folder, name);
    // Only a file holding something the window never showed is anybody's
    // to keep: the same bytes, wherever they lie, lose nothing.
    if (!now.found || (asRead.found && now.bytes == asRead.bytes)) return std::nullopt;
    return PathNow(folder, name);
}
