#include "storage/kept_file.h"

#include "platform/errors.h"
#include "platform/file_swap.h"
#include "platform/files.h"


KeptFile::KeptFile(const QString& path) : path_(path)
{
    if (vb::IsLink(path)) {
        // A link is not kept as a link (a second name of it would be one):
        // what it shows is kept in a file of its own, so that what is put
        // back is a plain file with the old content. A link that shows no
        // plain file (none, a pipe, a folder) showed no layout: none is kept.
        linkShowingNone_ = !vb::ShowsPlainFile(path);
        if (linkShowingNone_) return;
        const QByteArray shown = vb::ReadAllBytes(path);
        kept_ = vb::TemporaryPathFor(path);
        vb::WriteAllBytesExact(kept_, shown);
        return;
    }
    if (!vb::IsPlainFile(path)) return;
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
        // A link that showed nothing and is still there is the old state.
        if (!(linkShowingNone_ && vb::IsLink(path_))) vb::RemoveQuietly(path_);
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
