#include "storage/kept_file.h"

#include "platform/errors.h"
#include "platform/file_swap.h"
#include "platform/files.h"

KeptFile::KeptFile(const QString& path) : path_(path)
{
    if (!vb::IsPlainFile(path) && !vb::IsLink(path)) return;
    kept_ = vb::TemporaryPathFor(path);
    vb::KeepSecondName(path, kept_);
}

KeptFile::~KeptFile()
{
    if (!kept_.isEmpty() && !stays_) vb::RemoveQuietly(kept_);
}

bool KeptFile::PutBack() noexcept
{
    if (kept_.isEmpty()) {
        vb::RemoveQuietly(path_);
        return true;
    }
    // When the new file never took the old one's place, both names are still
    // the old file: a rename between them would change nothing.
    if (vb::SameFile(kept_, path_)) return true;
    // A failed rename is returned as false: the caller names the kept copy.
    if (vb::Try([&] { vb::RenameOver(kept_, path_); })) {
        kept_.clear();
        return true;
    }
    // The old file now exists under the kept name only.
    stays_ = true;
    return false;
}
