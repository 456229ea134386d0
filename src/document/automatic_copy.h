// The automatic backup copy of the displayed proposal, written on the writer
// thread while the user types on, and the record of those writes that lets a
// save tell this program's own copies from another computer's saves.
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` as `folder` + `name` on the writer thread, under that file's
// lock. Over the file on view (a copy opened from the backup folder) it
// writes only while that file is still the one this program last read or
// wrote: another computer's save there is left for the next Save to ask
// about. It is skipped while another computer holds the lock; the next keys
// write it again. A failure is reported as the save's own would be.
void WriteAutomaticCopy(const QString& folder, const QString& name, const QByteArray& bytes);

// Waits for the copies given so far. Those that wrote the file open here
// leave gProposalStamp what that file now is after them.
void TakeOwnBackupStamp();
