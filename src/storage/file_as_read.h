// A small settings file of the proposals folder as this program last read or
// wrote it, so that a window holding what it read can tell, before it writes,
// whether the file it would replace still holds that.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct FileBytesAsRead {
    bool known = false;   // read or written in this run
    bool found = false;   // a file was there
    QByteArray bytes;     // what it held
    bool operator==(const FileBytesAsRead&) const = default;
};

// The file `name` of `folder` (a file of the name in another letter case
// stands in for it) as it is now: nothing found when no plain file is there.
FileBytesAsRead FileNow(const QString& folder, const QString& name);

// The path of the file `name` of `folder` (of whatever letter case) when it
// holds something other than `asRead`; none when nothing is there (or
// something that is no plain file, which the write itself meets), when it
// holds what was read, or when nothing was read in this run.
std::optional<QString> ChangedSinceRead(const QString& folder, const QString& name, const FileBytesAsRead& asRead);
