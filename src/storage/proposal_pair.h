// Which files of a folder are a proposal's, and the write of a proposal's
// pair (its ".qef" and the layout file beside it) as one.
//
// A folder may hold proposals whose names differ only in letter case ("Jane
// Smith" and "jane smith" are two clients on a case-sensitive share). The
// file of a proposal's exact name is that proposal's. A file whose name
// differs from it only in letter case stands in for it only when it belongs
// to no other proposal of the folder: no ".qef" of that spelling is there. A
// proposal file itself is only ever its exact name. Nothing that belongs to
// another proposal is removed, renamed or overwritten.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/errors.h"

// The name under which `names` (the entries of one folder) hold the file
// `name` of a proposal: `name` itself when it is there; else the first (in
// code-point order) that differs from it only in letter case and belongs to
// no other proposal; "" when none. A ".qef" name is found only as it is.
QString ProposalFileAmong(const QStringList& names, const QString& name);

// The same for the folder `folder`: the exact name is looked at by itself
// (anything there counts: a file, a link, a pipe or a folder), and the
// folder is read once only when it is not there (never for a ".qef").
QString ProposalFileIn(const QString& folder, const QString& name);

// The layout file's name of the proposal file `proposalName`: its base name
// followed by ".qpf".
QString LayoutNameOf(const QString& proposalName);

// One save of a proposal's pair in one folder, as values.
struct PairWrite {
    QString folder;             // ends with "/"
    QString proposalName;       // "Jane Smith.qef"
    QByteArray proposalBytes;
    // The layout file is written only when set.
    std::optional<QByteArray> layoutBytes;
    // The layout file on disk as ProposalFileIn found it ("" when none): a
    // name in another letter case that stands in for it goes once the new
    // pair is whole.
    QString layoutOnDisk;
    // The layout file's folder when it is not `folder`: a backup copy shares
    // its proposal's layout file. Such a pair has no journal (one names only
    // files beside its proposal file): its old layout file is put back on a
    // failure, and a layout file written stays (it is the proposal's too).
    QString layoutFolder;
};

// What became of a PairWrite.
struct PairOutcome {
    // The failure that left the old pair in place; none when the new pair is whole.
    std::optional<vb::Error> failure;
    // The old layout file, kept under this name because it could not take
    // its place again (its journal stays for the next start or open).
    QString notPutBack;
    bool Written() const { return !failure; }
};

// Writes the pair of `write` with the proposal's lock held by the caller:
// the old layout file kept under a second name, the journal, the layout
// file, the proposal file, one sync of the folder, then the kept copy and
// the journal dropped (the caller holds the lock of the layout file's
// proposal too when it is elsewhere). Both files are new, or (on a failure)
// both old. A
// layout file that is a link is replaced by a file of its own; its kept
// copy is a plain file. Raises nothing but what is not a file error.
PairOutcome WritePairFiles(const PairWrite& write);
