// Putting a new file in place of an old one without ever leaving the place
// empty: a copy staged beside the target, checked, then renamed over it in
// one step. Used to replace a program's executable.
#pragma once

#include <QString>
#include <functional>

namespace vb {

// True when `path` is a regular file itself: not a folder, not a link.
bool IsPlainFile(const QString& path);
// True when both paths name the same file on disk (links resolved).
bool SameFile(const QString& a, const QString& b);
// True when `path` itself is a symbolic link.
bool IsLink(const QString& path);
// True when `path`, or what a link at it leads to, is a regular file.
bool ShowsPlainFile(const QString& path);
// True when anything stands at `path`, a link that leads nowhere included.
bool AnythingAt(const QString& path);
// What stands at `path` when something is there that is not a plain file:
// "a named pipe", "a socket", "a device", "a folder", or "a symbolic link"
// (saying what it leads to: "a symbolic link to a named pipe"); "" for a
// plain file or nothing at all. With `followLinks`, a link that leads to a
// plain file counts as one. Nothing is opened: a pipe would wait for a writer.
QString NotAPlainFile(const QString& path, bool followLinks = false);
// The description of the error for `path`, which is `kind` (NotAPlainFile):
// "<path> is a named pipe, not a file."
QString NotAFileDescription(const QString& path, const QString& kind);
// Which entry of its folder `path` itself is (a link not followed): two
// looks that give the same one saw the same entry, not one put in its place
// in between. Empty (all 0) when nothing is there.
struct EntryId {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const EntryId&) const = default;
};
EntryId EntryIdOf(const QString& path);
// What one look at a small file gave: which entry it is, what it is when it
// is no plain file (NotAPlainFile), and its first bytes.
struct SmallFileRead {
    EntryId id;         // all 0 when nothing is there
    QString notAFile;   // "" for a plain file
    qint64 size = -1;   // the whole file's length, -1 when it could not be read
    QByteArray bytes;   // at most the limit asked for
};
// Reads at most `limit` bytes of the plain file at `path` itself (a link is
// not followed, a pipe never waited on) in one open. Raises nothing.
SmallFileRead ReadSmallFile(const QString& path, qint64 limit);
// Removes the entry at `path` (never a folder, never what a link leads to)
// only when it is still the entry `judged`: one put in its place since (by a
// writer holding a lock this caller does not hold) stays. True when it went.
bool RemoveIfStill(const QString& path, const EntryId& judged);
// True when `path` is a folder whose entries can be listed.
bool IsReadableFolder(const QString& path);
// The running program's own executable file.
QString ExecutablePath();

// True when the plain file `path` is a whole program this machine can start,
// of the kind of the program file `model` (its class, byte order and
// machine): see IsRunnableProgram (platform/elf_check.h). A program cut
// short, a shared library or a file that cannot be read is none.
bool IsProgramOfThisMachine(const QString& path, const QString& model);

// Copies `source` into a new file of `folder` whose name starts with
// `prefix`, checking every write and the copied length; returns its path.
// Raises 61 on a full disk, 75 otherwise; nothing is left behind on failure.
QString StageCopy(const QString& source, const QString& folder, const QString& prefix);
// True when `name` is one StageCopy gives its copy for `prefix`: the prefix
// followed by six letters or digits.
bool IsStagedCopyName(const QString& name, const QString& prefix);
// Gives `path` the permissions of the file `like` (a fresh file's usual
// ones when `like` is missing) and lets whoever may read it also run it.
void MakeExecutableLike(const QString& path, const QString& like);
// Gives the file `path` a second name `copyPath` (a hard link, or a copy
// with the file's permissions where the file system has none); `copyPath`
// must not exist. Raises 58 when
// it does, 61 on a full disk or quota, 75 on any other failure.
void KeepSecondName(const QString& path, const QString& copyPath);
// Renames `from` to `to`, replacing `to` in one step. Raises 75 on failure.
void RenameOver(const QString& from, const QString& to);
// Removes a file or link without following a link and without raising.
// True when nothing stands at `path` any more.
bool RemoveQuietly(const QString& path);

// Tests make KeepSecondName copy as on a file system without hard links.
void SetNoHardLinksForTesting(bool none);
// Tests make RenameOver fail for chosen targets.
void SetRenameFailureForTesting(std::function<bool(const QString& to)> fails);

}  // namespace vb
