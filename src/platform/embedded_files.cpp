#include "platform/embedded_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vb {

QStringList WriteMissingEmbeddedFiles(const QString& resourceFolder, const QString& folder)
{
    QStringList written;
    QDirIterator it(resourceFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = source.mid(resourceFolder.size() + 1);
        const QString target = folder + relative;
        // A file of the name in any letter case is the file, and is kept.
        const QFileInfo info(target);
        if (info.exists() || info.isSymLink()
            || QDir(info.absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System)
                   .contains(info.fileName(), Qt::CaseInsensitive))
            continue;
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(target).absolutePath()))
            continue;
        const QByteArray bytes = in.readAll();
        // Written beside the target and linked in under its name only when
        // complete; a file that appeared meanwhile is left as it is.
        const QString temp = target + QStringLiteral(".new~");
        QFile out(temp);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        const bool ok = out.write(bytes) == bytes.size() && out.flush();
        out.close();
        if (!ok || !QFile::rename(temp, target)) {
            QFile::remove(temp);
            continue;
        }
        written << relative;
    }
    written.sort();
    return written;
}

}  // namespace vb
