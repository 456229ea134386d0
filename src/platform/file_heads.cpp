#include "platform/file_heads.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/errors.h"

namespace vb {

QList<QByteArray> ReadFileHeads(const QString& folder, const QStringList& names, qint64 count)
{
    const QString base = folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    QList<QByteArray> heads;
    heads.reserve(names.size());
    // The files are opened relative to their folder, opened once: the system
    // then looks up one name per file, not the whole path.
    const QByteArray encodedBase = QFile::encodeName(base.isEmpty() ? QStringLiteral(".") : base);
    const int folderFd = ::open(encodedBase.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const auto closeFolder = [folderFd] {
        if (folderFd >= 0)
            ::close(folderFd);
    };
    for (const QString& name : names) {
        // Straight to the system: only the bytes asked for are read, with no
        // buffer and no file object per file.
        const QByteArray encodedName = QFile::encodeName(name);
        const int fd = folderFd >= 0 ? ::openat(folderFd, encodedName.constData(), O_RDONLY | O_CLOEXEC)
                                     : ::open((encodedBase + encodedName).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            closeFolder();
            const QFileInfo info(base + name);
            if (!info.exists())
                Raise(errFileNotFound);
            Raise(info.isReadable() ? errPathFileAccess : errPermissionDenied);
        }
        QByteArray head;
        if (count > 0) {
            head.resize(count);
            qint64 got = 0;
            while (got < count) {
                const ssize_t n = ::read(fd, head.data() + got, static_cast<size_t>(count - got));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0) {
                    ::close(fd);
                    closeFolder();
                    Raise(errPathFileAccess);
                }
                if (n == 0)
                    break;
                got += n;
            }
            head.truncate(got);
        }
        ::close(fd);
        heads.append(head);
    }
    closeFolder();
    return heads;
}

}  // namespace vb
