// The checks a typed name passes before it becomes a file name (the messages
// that go with them are in document/file_name_prompts.h), and the writes that
// replace a file whole.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// True when `name` may not become a file name: it holds one of
// / \ : * ? < > |, a control character, DEL or NUL, starts with "." (a hidden
// file, "." and ".." among them), or is too long for the hidden files that
// are written beside it (FileNameTooLong). The one validator for every typed name that
// names a file; callers pass the whole file name, extension included (a
// client's name comes trimmed at both ends, as its text is kept and
// reopened). An empty name, also an extension alone (".qef" of an empty
// client's name), is not refused here: every caller refuses it with a
// message of its own. The message for a refused name is IllegalFileName's
// (document/file_name_prompts.h).
bool FileNameRefused(const QString& name);

// The validator of FileNameRefused; an empty name is not legal here.
bool IsLegalFileName(const QString& name);

// True when `name` has more bytes (in UTF-8, as the file system spells it)
// than leave room for the longest hidden file the program makes beside it (a
// temporary file, a save's journal, a lock's, a kept layout file's staged
// copy), all of which must stay within the 255-byte limit of a name.
bool FileNameTooLong(const QString& name);

// Why FileNameRefused refuses `name`: a character it may not hold (also when
// it is too long as well), or its length alone.
enum class FileNameRefusal { None, Characters, TooLong };
FileNameRefusal WhyFileNameRefused(const QString& name);

// What became of the write of a companion file of the proposal (deposits,
// footnotes): written, or not, and why.
enum class CompanionWrite {
    Written,
    // The name (the proposal's base name and an extension, as "Jane
    // Smith.dep") has no base name: the proposal has no name yet.
    NoProposalName,
    // The base name cannot be a file's (FileNameRefused, or empty).
    IllegalName,
    // There was nothing to write and no file to empty.
    NothingToWrite,
};
// NoProposalName or IllegalName for a companion name that cannot be written,
// else Written.
CompanionWrite CheckCompanionName(const QString& companionName);

// Raises 76 for an empty folder: files are written only into a folder the
// program has set up, never into the process's working folder (an empty
// proposals folder means the preferences were never read).
void RequireFolder(const QString& folder);

// The path of `name` in `folder` as the file system spells it when a file of
// that name (ignoring letter case) is there, else folder + name.
QString RealPathOf(const QString& folder, const QString& name);

// Replaces the file `name` of `folder` by `bytes`: a read-only file of that
// name (ignoring letter case) is made writable, the new content is written
// over it atomically, and the file then takes exactly `name` (a file of the
// name in another letter case is renamed). On failure the old file is left
// whole. An empty `folder` (no proposals folder set up) raises 76: nothing is
// ever written into the process's working folder.
void ReplaceFileAtomically(const QString& folder, const QString& name, const QByteArray& bytes);

// ReplaceFileAtomically under the file's lock (platform/file_lock.h), for the
// files of a folder that several computers may share: a write waits for
// another computer's write of the same file to end, and raises 70 ("<name>
// is in use on another computer. Please try again.") when it does not end in
// time; nothing is written then.
void ReplaceSharedFile(const QString& folder, const QString& name, const QByteArray& bytes);

// Copies the file `srcPath` to `name` of `folder` in the same way: through a
// temporary file that takes the place of the old one only when complete.
void CopyFileAtomically(const QString& srcPath, const QString& folder, const QString& name);

// The proposals folder's backup folder ("Backup/", found ignoring letter case).
QString ProposalBackupFolder();

// A whole file read at once: its bytes, and its lines (CRLF, CR or LF end a
// line; a last line without one counts).
QByteArray ReadFileBytes(const QString& path);
QStringList ReadFileLines(const QString& path);

// Gives old-style proposal files "*.qwf" of the proposals folder the extension
// ".qef", in listing order; raises at the first that cannot be renamed (the
// ones before it stay renamed). ConvertOldFiles (document/old_proposal_files.h)
// reports it.
void RenameOldProposalFiles();

// Removes what a save killed half-way leaves in the program folder, the
// proposals folder and its backup folder. A save of a proposal pair cut short
// is settled first (storage/save_journal.h), under the proposal's lock; then
// the hidden files the program makes for a while beside its own files go
// (the temporary file of a replacing write, ".Jane Smith.qef.k3x9a0"; a kept
// old file or its staged copy; the full-disk check beside a lock file) once
// nobody has made or written them for an hour (another computer may be
// saving into a shared proposals folder right now), except the kept file of
// a save that could not be settled; and the lock files of those files left
// by processes of this computer that have ended. Nothing else is touched,
// and a file that cannot be removed is left without a word. Returns how many
// such files stay. What is told of save journals that did not fit (removed
// unfollowed) is added to `setAsideJournals`.
int RemoveStaleTemporaryFiles(QStringList* setAsideJournals = nullptr);

// The same for a folder a proposal is opened from, when it is none of those
// three: what a save made there is swept there.
void SweepProposalFolder(const QString& folder, QStringList* setAsideJournals = nullptr);
