// A file as this program read (or last wrote) it, kept by what holds what it
// read, so that a write back can tell whether the file it would replace is
// still that file. Two records, compared two ways:
// - by stamp (FileStampAsRead): a proposal's deposits and footnotes and a
//   format saved (the format on view as it was read, another format or a
//   Save Format As name as it stood when the user was asked to replace it),
//   judged as the proposal's own save judges its files, by
//   their stamps, without reading them again; a change of any kind since,
//   or another file at the path, is asked about;
// - by bytes (FileBytesAsRead): the small settings files of the proposals
//   folder (the sales tax rate, the printer offsets), a line or two read
//   whole anyway. Only a file holding something the window never showed is
//   asked about: another computer saving the same rate, or the file of a
//   proposals folder set up since that holds what was read, loses nothing.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/files.h"

// The file at `path` and its stamp when it was read (a size of -1: nothing
// was there).
struct FileStampAsRead {
    QString path;
    vb::FileStamp stamp;
    bool operator==(const FileStampAsRead&) const = default;
};
// The stamp of a file noted as not the one read (a copy of an original
// changed since it was read): no file has it, so whatever file stands at its
// path is asked about.
inline constexpr vb::FileStamp kStampNotAsRead{-2};
// The file at `path` as it stands now.
FileStampAsRead FileStampNow(const QString& path);

// The bytes of a settings file when it was read.
struct FileBytesAsRead {
    bool known = false;   // read or written in this run
    bool found = false;   // a file was there
    QByteArray bytes;     // what it held
    bool operator==(const FileBytesAsRead&) const = default;
};
// The file `name` of `folder` (a file of the name in another letter case
// stands in for it) as it stands now: nothing found when no plain file is
// there.
FileBytesAsRead FileBytesNow(const QString& folder, const QString& name);
// The path of the file `name` of `folder` (of whatever letter case) when it
// holds something other than `asRead`; none when nothing is there (or
// something that is no plain file, which the write itself meets), when it
// holds what was read, or when nothing was read in this run.
std::optional<QString> BytesChangedSinceRead(const QString& folder, const QString& name,
                                             const FileBytesAsRead& asRead);
