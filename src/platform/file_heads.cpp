#include "platform/file_heads.h"

#include <QFile>
#include <QFileInfo>

#include "platform/errors.h"

namespace vb {

namespace {

// The head of one file into `head`; 0, or the error number of the failure.
int ReadHead(const QString& path, qint64 count, QByteArray& head)
{
    // Unbuffered: only the bytes asked for are read, not a whole buffer.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        const QFileInfo info(file.fileName());
        if (!info.exists())
            return errFileNotFound;
        return info.isReadable() ? errPathFileAccess : errPermissionDenied;
    }
    head = count > 0 ? file.read(count) : QByteArray();
    if (count > 0 && head.isNull() && file.error() != QFileDevice::NoError) {
        head.clear();
        return errPathFileAccess;
    }
    return 0;
}

}  // namespace

QList<QByteArray> ReadFileHeads(const QString& folder, const QStringList& names, qint64 count, QList<int>* failures)
{
    const QString base = folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    QList<QByteArray> heads;
    heads.reserve(names.size());
    if (failures) {
        failures->clear();
        failures->reserve(names.size());
    }
    for (const QString& name : names) {
        QByteArray head;
        const int error = ReadHead(base + name, count, head);
        if (error && !failures)
            Raise(error);
        if (failures)
            failures->append(error);
        heads.append(head);
    }
    return heads;
}

}  // namespace vb
