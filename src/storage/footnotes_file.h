// The proposal's footnote file: its base name + ".qxt" in the proposals
// folder, holding the notes exactly as typed (bytes unchanged, no header).
#pragma once

#include <QString>
#include <optional>

#include "storage/file_names.h"

// True when gFootnoteFileName is in the proposals folder, spelled exactly so,
// and not hidden.
bool FootnoteFileExists();
// The notes of the footnote file gFootnoteFileName (a read-only file is made
// writable first); nothing when FootnoteFileExists is false. Raises on a
// failed read. OpenFootnoteFile (document/companion_files.h) shows them.
std::optional<QString> ReadFootnoteFile();
// Writes `text` as the footnote file gFootnoteFileName (an atomic replace);
// nothing for a proposal without a usable name. Raises on a failed write. The
// messages are SaveFootnoteFile's (document/companion_files.h).
CompanionWrite WriteFootnoteFile(const QString& text);
