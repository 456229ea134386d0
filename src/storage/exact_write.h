// The one step that writes a file's bytes under exactly its name, beneath
// the writes that find a proposal's files (storage/file_writes.h) and the
// write of a proposal's pair (storage/proposal_pair.h).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Raises 76 for an empty folder: files are written only into a folder the
// program has set up, never into the process's working folder (an empty
// proposals folder means the preferences were never read).
void RequireFolder(const QString& folder);

// Writes `bytes` as exactly `folder` + `name`, letter case included: a file
// whose name differs only in case is neither looked for nor touched. A
// read-only file of that name is replaced as any other, a link there by a
// file of its own; with `modified` set the new file takes that date. The
// new content takes the old one's place atomically: on failure the old file
// is left whole. An empty `folder` raises 76.
void WriteFileExactly(const QString& folder, const QString& name, const QByteArray& bytes,
                      const QDateTime& modified = {});
