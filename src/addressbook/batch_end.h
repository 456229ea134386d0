// The end of an import batch, however it comes: the count of what became of
// its records, the batch bar put away, and nothing of the batch left behind
// to act on a later record or in another book.
#pragma once

#include <QString>

// Ends the batch under way: when `tellCount`, first the box that closes a
// batch, with how many of its records were stored and how many were not
// (skipped, refused, dropped, or never reached); then the batch bar hidden
// and the batch's record numbers put back.
void EndBatch(bool tellCount);
// The batch's state alone put back, for a window that is going away.
void ForgetBatch();
// A batch goes on only in the book it was begun for: a command about to take
// the window to `book`, another one, ends it first, with its count.
void EndBatchLeavingItsBook(const QString& book);
