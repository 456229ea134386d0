// The locks a save of the displayed proposal holds, and the question it asks
// before it replaces what another computer saved. The question is asked with
// no lock held (another computer is never kept waiting on a box); every
// check that decides the write is made again once the locks are held.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/file_lock.h"
#include "platform/files.h"

// A file the save will write that another computer wrote since this one
// last read or wrote it: its path and what it is now.
struct OtherSave {
    QString path;
    vb::FileStamp now;
};

// Adds the file at `path` to `others` when it is the one this program last
// read or wrote as `lastSeen` at `lastSeenPath` and holds something else now
// (a file gone, or a pipe, a socket or a folder there, is nobody's save to
// keep).
void NoteOtherSave(const QString& path, const QString& lastSeenPath, const vb::FileStamp& lastSeen,
                   std::vector<OtherSave>* others);

// The locks of a save: those of the proposal files `proposals`, taken in
// that order. As each is taken, a save of that proposal cut short (here or
// on another computer) is settled, so that its pieces are never mixed with
// this save's; what is told of journals that did not fit is added to
// `setAside`, for the caller to show once the locks are left.
class SaveLocks {
public:
    SaveLocks(QStringList proposals, QStringList* setAside);
    void Take();
    void Leave();

private:
    QStringList proposals_;
    QStringList* setAside_;
    std::vector<std::unique_ptr<vb::HeldFileLock>> held_;
};

// Takes `locks` and runs `judge`, which looks at the files with the locks
// held and gives the other computers' saves that the write it plans would
// replace. When there are some the user has not agreed to replace as they
// are now, the locks are left, the user is asked "<name> was changed on
// another computer since you opened it. Replace it with yours?", and on Yes
// all of it is done again. True with the locks held and the last judgement
// standing; false (after "File not saved.") when the user keeps the other
// computer's save, with the locks left.
bool LockWithConsent(SaveLocks& locks, const QString& name, const std::function<std::vector<OtherSave>()>& judge);
