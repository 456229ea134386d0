// The save of a small file of the proposals folder that a window shows what
// it read of (the sales tax rate, the printer offsets): written under the
// file's lock, and asked about first when the file there no longer holds what
// the window read.
#pragma once

#include <QString>
#include <functional>

#include "storage/file_as_read.h"

// Runs `write`, which replaces the file `name` of `folder`, with the file's
// lock held. When the file there holds something other than `asRead`
// (another computer saved it, or it is the file of another proposals folder
// than the one read), the lock is left and the question a proposal's save
// asks about another computer's save is asked first; a Yes holds for the file
// as it stood when asked, and on No ("File not saved.") nothing is written
// and false is returned. Raises 76 for an empty folder, and as the lock and
// `write` do (the lock is left then).
bool WriteWithConsent(const QString& folder, const QString& name, const FileBytesAsRead& asRead,
                      const std::function<void()>& write);
