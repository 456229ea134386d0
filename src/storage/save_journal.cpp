#include "storage/save_journal.h"

#include <QSet>

#include "platform/content_digest.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/file_swap.h"
#include "platform/files.h"

namespace {

const QString kJournalEnd = QStringLiteral(".save");
// A journal is four short lines; a longer file is none, and is not read whole.
constexpr qint64 kLongestJournal = 4096;

QString FolderOf(const QString& path) { return path.left(path.lastIndexOf(u'/') + 1); }
QString NameOf(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

// What a journal says, its paths made whole again.
struct Journal {
    QString layoutPath;
    QString keptPath;  // empty when there was no old layout file
    QByteArray proposalDigest;
    QByteArray layoutDigest;
};

bool IsDigest(const QByteArray& text)
{
    if (text.size() != 64) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// The journal `bytes` of a save of `proposalPath`, or why it is not one:
// a journal names the proposal's own layout file beside it, and a kept file
// made for that layout file beside it, by name alone. It is never a way to
// rename or remove other files.
QString ParseJournal(const QByteArray& bytes, const QString& proposalPath, Journal* journal)
{
    if (bytes.isEmpty()) return QStringLiteral("it is empty");
    const QList<QByteArray> lines = bytes.split('\n');
    // Four lines, each ended: one cut short lacks its last end.
    if (lines.size() != 5 || !lines[4].isEmpty() || !IsDigest(lines[2]) || !IsDigest(lines[3]))
        return QStringLiteral("it is not a whole save journal");
    const QString name = NameOf(proposalPath);
    if (!name.endsWith(QStringLiteral(".qef"), Qt::CaseInsensitive)) return QStringLiteral("it is not beside a proposal file");
    const QString ownLayout = name.chopped(4) + QStringLiteral(".qpf");
    const QString layout = QString::fromUtf8(lines[0]);
    const QString kept = QString::fromUtf8(lines[1]);
    // Exactly the proposal's own layout name: one in another letter case may
    // be another proposal's.
    if (layout.contains(u'/') || layout.contains(u'\\') || layout != ownLayout)
        return QStringLiteral("it names a file other than ") + ownLayout;
    QString keptTarget;
    if (!kept.isEmpty() && (!vb::IsTemporaryFileName(kept, &keptTarget) || keptTarget != layout))
        return QStringLiteral("it names a file other than a kept copy of ") + ownLayout;
    journal->layoutPath = FolderOf(proposalPath) + layout;
    journal->keptPath = kept.isEmpty() ? QString() : FolderOf(proposalPath) + kept;
    journal->proposalDigest = lines[2];
    journal->layoutDigest = lines[3];
    return {};
}

bool Present(const QString& path) { return vb::IsPlainFile(path) || vb::IsLink(path); }
// Whether anything at all stands at `path`: a pipe, a socket or a folder at
// a journal's name is met, and told of, as a journal that does not fit.
bool Exists(const QString& path) { return vb::EntryIdOf(path) != vb::EntryId{}; }

// Reads the journal at `journalPath`: its bytes, and why it does not fit
// (empty when it does); `id` tells which entry was read.
QString ReadJournal(const QString& journalPath, const QString& proposalPath, Journal* journal,
                    QByteArray* bytes = nullptr, vb::EntryId* id = nullptr)
{
    // One open, of nothing but a plain file (a pipe would hold the reader
    // for ever), and no more than a journal's length read.
    const vb::SmallFileRead read = vb::ReadSmallFile(journalPath, kLongestJournal + 1);
    if (id) *id = read.id;
    if (!read.notAFile.isEmpty()) return QStringLiteral("it is ") + read.notAFile;
    if (read.size < 0) return QStringLiteral("it cannot be read");
    if (read.size > kLongestJournal) return QStringLiteral("it is not a whole save journal");
    if (bytes) *bytes = read.bytes;
    const QString why = ParseJournal(read.bytes, proposalPath, journal);
    if (!why.isEmpty() || journal->keptPath.isEmpty()) return why;
    // The old layout file is put back from the kept copy: a pipe, socket,
    // device or folder there, or a link to one, is never followed. A link to
    // a plain file (an earlier build kept a linked layout as a link) goes
    // back by a rename of the link itself.
    if (const QString kind = vb::NotAPlainFile(journal->keptPath, true); !kind.isEmpty())
        return QStringLiteral("the kept copy it names, ") + NameOf(journal->keptPath) + QStringLiteral(", is ") + kind;
    return {};
}

// The digest of the plain file at `path` (a link is not followed); empty
// when there is none or it cannot be read.
QByteArray DigestOf(const QString& path)
{
    QByteArray bytes;
    if (!vb::IsPlainFile(path) || !vb::Try([&] { bytes = vb::ReadAllBytes(path); })) return {};
    return vb::ContentDigest(bytes);
}

// Where the save of `journal` stopped, judged by what the files hold: a
// file is changed only when it is what that save wrote.
enum class SaveLeft {
    NewPair,        // the new proposal file is in place: the save was done
    NewLayoutOnly,  // the new layout file beside the old proposal file
    OldLayout,      // the layout file is not the one the save wrote
};

SaveLeft WhatTheSaveLeft(const Journal& journal, const QByteArray& proposalDigest)
{
    if (proposalDigest == journal.proposalDigest) return SaveLeft::NewPair;
    if (DigestOf(journal.layoutPath) == journal.layoutDigest) return SaveLeft::NewLayoutOnly;
    return SaveLeft::OldLayout;
}

// Removes a journal that does not fit (nothing it names is touched) and
// says so for the user.
QString SetAsideDescription(const QString& journalPath, const QString& why, bool gone)
{
    const QString start = QStringLiteral("The save journal ");
    const QString followed = QStringLiteral(" was not followed: ");
    const QString end = gone ? QStringLiteral(". It was removed; no file was changed.")
                             : QStringLiteral(". It was left in place; no file was changed.");
    // Made in one piece: a start may tell of thousands.
    QString text;
    text.reserve(start.size() + journalPath.size() + followed.size() + why.size() + end.size());
    return text.append(start).append(journalPath).append(followed).append(why).append(end);
}

QString SetAside(const QString& journalPath, const QString& why, bool remove)
{
    if (remove) vb::RemoveQuietly(journalPath);
    return SetAsideDescription(journalPath, why, !Exists(journalPath));
}

}  // namespace

QString SaveJournalPathFor(const QString& proposalPath)
{
    return FolderOf(proposalPath) + u'.' + NameOf(proposalPath) + kJournalEnd;
}

QString NotPutBackDescription(const QString& layoutPath, const QString& keptPath)
{
    return QStringLiteral("The previous ") + NameOf(layoutPath) + QStringLiteral(" could not be put back. It is kept as ")
           + keptPath + QStringLiteral(".");
}

SaveJournal::SaveJournal(const QString& proposalPath, const QString& layoutPath, const QString& keptPath,
                         const QByteArray& newProposal, const QByteArray& newLayout)
    : path_(SaveJournalPathFor(proposalPath))
{
    // Only a pair of one folder is saved with a journal: one that names a
    // file elsewhere is refused by every reader.
    if (FolderOf(layoutPath) != FolderOf(proposalPath) || (!keptPath.isEmpty() && FolderOf(keptPath) != FolderOf(proposalPath)))
        vb::Raise(vb::errPathFileAccess);
    const QByteArray text = NameOf(layoutPath).toUtf8() + '\n' + NameOf(keptPath).toUtf8() + '\n'
                            + vb::ContentDigest(newProposal) + '\n' + vb::ContentDigest(newLayout) + '\n';
    // Written whole or not at all: a replacing write, synced before its rename.
    // Its name is made here and looked for as it is: no listing of the folder.
    vb::WriteAllBytesExact(path_, text);
}

SaveJournal::~SaveJournal()
{
    if (!keep_) vb::RemoveQuietly(path_);
}

JournalSettling SettleCutShortSave(const QString& proposalPath)
{
    JournalSettling result;
    const QString journalPath = SaveJournalPathFor(proposalPath);
    if (!Exists(journalPath)) return result;
    Journal journal;
    const QString why = ReadJournal(journalPath, proposalPath, &journal);
    if (!why.isEmpty()) {
        result.setAside = SetAside(journalPath, why, true);
        return result;
    }
    switch (WhatTheSaveLeft(journal, DigestOf(proposalPath))) {
    case SaveLeft::NewPair:
        // Both files were replaced: the pair is the new one.
        if (!journal.keptPath.isEmpty()) vb::RemoveQuietly(journal.keptPath);
        break;
    case SaveLeft::NewLayoutOnly:
        if (journal.keptPath.isEmpty()) {
            // There was no layout file before the save.
            vb::RemoveQuietly(journal.layoutPath);
            if (Present(journal.layoutPath)) vb::Raise(vb::errPathFileAccess);
        } else if (Present(journal.keptPath)) {
            // The save stopped before its proposal file was replaced: the old
            // layout file goes back. (A kept file already gone was put back
            // before the journal could be removed.) A kept link (left by an
            // earlier build) goes back as the link it was, never followed.
            if (vb::SameFile(journal.keptPath, journal.layoutPath))
                vb::RemoveQuietly(journal.keptPath);
            else if (!vb::Try([&] { vb::RenameOver(journal.keptPath, journal.layoutPath); }))
                vb::Raise(vb::errPathFileAccess, NotPutBackDescription(journal.layoutPath, journal.keptPath));
        }
        break;
    case SaveLeft::OldLayout:
        // The save's layout file never took the old one's place (or another
        // file stands there now): the layout file stays as it is.
        if (!journal.keptPath.isEmpty() && Present(journal.layoutPath)) vb::RemoveQuietly(journal.keptPath);
        break;
    }
    vb::RemoveQuietly(journalPath);
    return result;
}

JournalSettling SettleCutShortSaveOf(const QString& proposalPath)
{
    const QString journalPath = SaveJournalPathFor(proposalPath);
    if (!Exists(journalPath)) return {};
    vb::FileLock lock(proposalPath);
    if (lock.TryLock()) return SettleCutShortSave(proposalPath);
    // Nothing may be changed without the lock: the pair is only judged.
    JournalSettling result;
    result.lockTaken = false;
    result.heldElsewhere = lock.HeldElsewhere();
    Journal journal;
    const QString why = ReadJournal(journalPath, proposalPath, &journal, &result.journal);
    if (!why.isEmpty())
        result.setAside = SetAside(journalPath, why, false);
    return result;
}

bool CutShortSaveMixes(const QString& proposalPath, const QByteArray& journalBytes, const QByteArray& proposalRead)
{
    if (journalBytes.isEmpty()) return false;
    Journal journal;
    QByteArray now;
    // Another save that ended meanwhile removed its journal: only the same
    // journal still there is a save cut short.
    if (!ReadJournal(SaveJournalPathFor(proposalPath), proposalPath, &journal, &now).isEmpty() || now != journalBytes)
        return false;
    return WhatTheSaveLeft(journal, vb::ContentDigest(proposalRead)) == SaveLeft::NewLayoutOnly;
}

namespace {

// The names of one listing of a folder that its journals are judged
// against, gathered when the first journal of the folder is met: a start
// over thousands of proposals and no journal folds none of their names.
class ListedNames {
public:
    explicit ListedNames(const QStringList& names) : names_(names) {}
    // Whether a file of `name` is listed, in any letter case (hidden files aside).
    bool HasFile(const QString& name)
    {
        Gather();
        return files_.contains(name.toCaseFolded());
    }
    // Whether the lock file `lockName` is listed, spelled as it is.
    bool HasLock(const QString& lockName)
    {
        Gather();
        return locks_.contains(lockName);
    }

private:
    void Gather()
    {
        if (gathered_) return;
        gathered_ = true;
        for (const QString& name : names_) {
            if (!name.startsWith(u'.'))
                files_.insert(name.toCaseFolded());
            else if (name.endsWith(QStringLiteral(".lock")))
                locks_.insert(name);
        }
    }

    const QStringList& names_;
    QSet<QString> files_;
    QSet<QString> locks_;
    bool gathered_ = false;
};

// Whether neither the proposal file of `proposalPath` nor its layout file
// is listed, in any letter case: following its journal could change no file
// (what it settles is a proposal file, or a layout file beside it and the
// kept copy that goes back in its place).
bool NoFileOfTheSaveListed(ListedNames& listed, const QString& proposalPath)
{
    const QString proposalName = NameOf(proposalPath);
    return !listed.HasFile(proposalName) && !listed.HasFile(proposalName.chopped(4) + QStringLiteral(".qpf"));
}

// Reads and judges the journal at `journalPath` before anything is locked
// or written: one that does not fit costs a read and its removal, not a lock
// file made, synced and removed. Only the very entry that was judged is
// removed; a journal a save (holding the lock) put there meanwhile stays
// for that save. True when it fits and is to be settled under the lock.
bool JudgedFit(const QString& journalPath, const QString& proposalPath, QStringList* setAside)
{
    vb::EntryId judged;
    Journal journal;
    const QString why = ReadJournal(journalPath, proposalPath, &journal, nullptr, &judged);
    if (judged == vb::EntryId{}) return false;
    if (why.isEmpty()) return true;
    const bool gone = vb::RemoveIfStill(journalPath, judged) || !Exists(journalPath);
    if (setAside) *setAside << SetAsideDescription(journalPath, why, gone);
    return false;
}

// Settles the journal of the save of `proposalPath` found in a listing; adds
// the kept file of a save that stays unsettled to `unsettled`.
void SettleListedJournal(const QString& proposalPath, ListedNames& listed, QStringList* setAside,
                         QStringList* unsettled)
{
    const QString journalPath = SaveJournalPathFor(proposalPath);
    // A save holds its lock from before it writes its journal until after
    // it removes it, and a first save's files may not be listed yet while
    // its journal and lock are: a journal beside its lock is read, judged
    // and settled only under that lock, and left as it is while another
    // holds it.
    const bool lockListed = listed.HasLock(NameOf(vb::LockPathFor(proposalPath)));
    // Beside no file of its save and no lock, it is set aside by its name
    // alone, neither read nor locked: thousands of them cost one removal each.
    if (!lockListed && NoFileOfTheSaveListed(listed, proposalPath)) {
        const bool gone = vb::RemoveQuietly(journalPath);
        if (setAside)
            *setAside << SetAsideDescription(journalPath, QStringLiteral("it belongs to no proposal of the folder"), gone);
        return;
    }
    if (!lockListed && !JudgedFit(journalPath, proposalPath, setAside)) return;
    vb::FileLock lock(proposalPath);
    if (lock.TryLock()) {
        JournalSettling settling;
        // Passed over here: a save that cannot be settled now keeps its
        // journal, listed below as unsettled so nothing of it is swept,
        // and the open of that proposal settles it and reports why not.
        vb::Try([&] { settling = SettleCutShortSave(proposalPath); });
        if (setAside && !settling.setAside.isEmpty()) *setAside << settling.setAside;
    } else if (setAside && !lock.NotAFile().isEmpty()) {
        *setAside << lock.NotAFile();
    }
    Journal journal;
    if (Present(journalPath) && ReadJournal(journalPath, proposalPath, &journal).isEmpty() && !journal.keptPath.isEmpty())
        *unsettled << journal.keptPath;
}

}  // namespace

QStringList SettleCutShortSavesIn(const QString& folder, const QStringList& names, QStringList* setAside)
{
    QStringList unsettled;
    if (folder.isEmpty()) return unsettled;
    const QString journalEnd = QStringLiteral(".qef") + kJournalEnd;
    ListedNames listed(names);
    for (const QString& name : names) {
        if (name.size() <= journalEnd.size() || !name.startsWith(u'.') || !name.endsWith(journalEnd, Qt::CaseInsensitive))
            continue;
        SettleListedJournal(folder + name.mid(1, name.size() - 1 - kJournalEnd.size()), listed, setAside, &unsettled);
    }
    return unsettled;
}
