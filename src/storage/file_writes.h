// The writes that replace a file whole, with no lock (a caller that needs
// one takes it), and whole-file reads.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "storage/exact_write.h"

// Replaces the file `name` of `folder` by `bytes`: a read-only file of that
// name is made writable, the new content is written over it atomically, and
// the file then takes exactly `name`. A file whose name differs only in
// letter case is written and renamed only when it stands in for `name`
// (ProposalFileIn, storage/proposal_pair.h): one of another proposal is
// left alone. On failure the old file is left whole. An empty `folder` (no proposals folder set up) raises 76: nothing is
// ever written into the process's working folder.
void ReplaceFileAtomically(const QString& folder, const QString& name, const QByteArray& bytes);

// Copies the file `srcPath` (its bytes and its date) to exactly `name` of
// `folder` (WriteFileExactly): through a temporary file that takes the place
// of the old one only when complete. A file whose name differs only in
// letter case is never written, renamed or removed, not even one that would
// stand in for `name`.
void CopyFileAtomically(const QString& srcPath, const QString& folder, const QString& name);

// A whole file read at once: its bytes, and its lines (CRLF, CR or LF end a
// line; a last line without one counts).
QByteArray ReadFileBytes(const QString& path);
QStringList ReadFileLines(const QString& path);
