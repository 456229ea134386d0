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
    const QByteArray encodedBase = QFile::encodeName(base);
    for (const QString& name : names) {
        // Straight to the system: only the bytes asked for are read, with no
        // buffer and no file object per file.
        const QByteArray path = encodedBase + QFile::encodeName(name);
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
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
    return heads;
}

}  // namespace vb
