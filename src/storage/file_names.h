// The checks a typed name passes before it becomes a file name (the messages
// that go with them are in document/file_name_prompts.h), and where a named
// file of a folder is.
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

// The path of `name` in `folder` as the file system spells it when a file of
// that name (ignoring letter case) is there, else folder + name.
QString RealPathOf(const QString& folder, const QString& name);

// The proposals folder's backup folder ("Backup/", found ignoring letter case).
QString ProposalBackupFolder();
