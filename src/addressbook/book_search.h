// Find's reading of the open book: the text looked for, the record the
// search goes on from, and an upper-case copy of the book in which a text is
// looked up record by record.
#pragma once

#include <QByteArray>
#include <QString>

extern QString& gFindText;
extern bool& gFindAgain;
extern bool& gFindLoaded;
extern long& gFindNext;

// `s` in upper case one character at a time, so positions stay where they were.
QString UpperSameLength(const QString& s);
// Brings the upper-case copy of the book up to date with `bytes`, the book
// as it is on disk now: only the records that differ are decoded again.
void RefreshUpperBook(const QByteArray& bytes);
// The first of records `from`.. (counted from 0, below `count`) holding
// `text`, in the upper-case copy; -1 when none does. A match must lie within
// one record.
long RecordHolding(const QString& text, long from, long count);
// Starts the search over from the first record.
void ResetSearch();
// Lets go of the copy of the book Find keeps (the window closes).
void ReleaseFindCopy();
