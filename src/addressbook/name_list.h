// The name list beside the record boxes and the search through a book.
#pragma once

#include <QString>

extern bool gRestoringSelection;
extern QString gFindText;
extern bool gFindAgain;
extern bool gFindLoaded;
extern long gFindNext;

// The list entry of a personal record's stored name: the last name (with a
// suffix such as "Jr."), ", " and the first names.
QString PersonalListEntry(const QString& storedName);

void LoadNameList();
void ActivateCurrentRecord();
void FindRecord();
// Selects the list entry of record `number` without opening it again.
void SelectListEntryOf(long number);
// Adds the entry of record `number`, read as `recordBytes`, where a rebuild
// of the list would put it, without reading the book again.
void AddNameListEntry(long number, const QByteArray& recordBytes);
// Leaves no entry selected, as a rebuilt list has none, without opening anything.
void ClearNameListSelection();

// Ends the search and forgets its records (tests and the window).
void ResetNameListState();
// Lets go of the copy of the book Find keeps (the window closes).
void ReleaseFindCopy();
