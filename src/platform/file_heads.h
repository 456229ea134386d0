// Reading the first bytes of many files of one folder: what a scan over a
// folder of proposals needs (the event date at the start of each), without
// the per-file cost of the general readers (case-insensitive name lookup and
// a read buffer each time).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vb {

// The first `count` bytes (fewer for a shorter file) of each file `folder` +
// name, in the order of `names`. The names are real names of files in the
// folder, as Dir lists them. Raises 53 (File not found) for a missing file,
// 70 (Permission denied) for one that may not be read and 75 (Path/File
// access error) for any other failure to open or read, and for a name that
// holds no plain file (a folder, a pipe: never waited on). With `failures`, no
// error is raised: a file that can't be read gets an empty head and its error
// number in `failures` (0 for the files that were read), and the reading goes
// on with the next file.
QList<QByteArray> ReadFileHeads(const QString& folder, const QStringList& names, qint64 count,
                                QList<int>* failures = nullptr);

}  // namespace vb
