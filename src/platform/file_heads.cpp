#include "platform/file_heads.h"

#include <QFile>
#include <QFileInfo>

#include "platform/errors.h"

namespace vb {

QList<QByteArray> ReadFileHeads(const QString& folder, const QStringList& names, qint64 count)
{
    const QString base = folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    QList<QByteArray> heads;
    heads.reserve(names.size());
    for (const QString& name : names) {
        // Unbuffered: only the bytes asked for are read, not a whole buffer.
        QFile file(base + name);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            const QFileInfo info(file.fileName());
            if (!info.exists())
                Raise(errFileNotFound);
            Raise(info.isReadable() ? errPathFileAccess : errPermissionDenied);
        }
        QByteArray head = count > 0 ? file.read(count) : QByteArray();
        if (count > 0 && head.isNull() && file.error() != QFileDevice::NoError)
            Raise(errPathFileAccess);
        heads.append(head);
    }
    return heads;
}

}  // namespace vb
