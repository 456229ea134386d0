// The proposal's footnote file: its base name + ".qxt" in the proposals
// folder, holding the notes exactly as typed (bytes unchanged, no header).
#pragma once

#include <QString>
#include <optional>

#include "storage/file_names.h"

// True when the footnote file `name` is in `folder`, spelled exactly so, and
// not hidden.
bool FootnoteFileExists(const QString& folder, const QString& name);
// The notes of the footnote file `name` of `folder` (a read-only file is made
// writable first); nothing when FootnoteFileExists is false. Raises on a
// failed read. OpenFootnoteFile (document/companion_files.h) reads the
// proposal's and shows them.
std::optional<QString> ReadFootnoteFile(const QString& folder, const QString& name);
// Writes `text` as the footnote file `name` of `folder` (the proposals
// folder), spelled exactly so (an atomic replace): a file whose name differs
// only in letter case is left as it is. Nothing for a proposal without a
// usable name. The caller holds the file's lock: the question before a file
// is replaced is judged under it (ReplaceFileAsRead,
// document/save_consent.h). Raises on a failed write. The messages are
// SaveFootnotes's (document/companion_files.h).
CompanionWrite WriteFootnoteFile(const QString& folder, const QString& name, const QString& text);
