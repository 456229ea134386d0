// What a careless user or another computer may leave at one of the program's
// own names in a shared folder instead of a plain file: a named pipe (which
// holds whoever opens it to read until a writer comes), a socket, a folder,
// or a link to a pipe. Header only and on Qt Core alone, for the storage
// tests as for the others.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace testing_support {

enum class OddKind { Pipe, Socket, Folder, LinkToPipe };

// One kind, and how the program names it.
struct OddEntry {
    OddKind kind;
    const char* described;
};

inline const OddEntry kOddEntries[] = {
    {OddKind::Pipe, "a named pipe"},
    {OddKind::Socket, "a socket"},
    {OddKind::Folder, "a folder"},
    {OddKind::LinkToPipe, "a symbolic link to a named pipe"},
};

// Makes `kind` at `path` (the pipe a link leads to goes beside it, as
// `path` + ".target"). False when it could not be made.
inline bool MakeOddEntry(const QString& path, OddKind kind)
{
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case OddKind::Pipe:
        return ::mkfifo(native.constData(), 0644) == 0;
    case OddKind::Folder:
        return QDir().mkdir(path);
    case OddKind::LinkToPipe: {
        const QByteArray target = native + ".target";
        return ::mkfifo(target.constData(), 0644) == 0 && ::symlink(target.constData(), native.constData()) == 0;
    }
    case OddKind::Socket: {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (native.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
        std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0) return false;
        const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }
    }
    return false;
}

// What stands at `path`, as lstat sees it: its kind, or 0 when nothing.
inline mode_t EntryKindAt(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

}  // namespace testing_support
