// The name list beside the record boxes: one entry for each record of the
// open book, sorted, each keeping its record's number.
#pragma once

#include <QByteArray>
#include <QString>

extern bool& gRestoringSelection;

// The list entry of a personal record's stored name: the last name (with a
// suffix such as "Jr."), ", " and the first names.
QString PersonalListEntry(const QString& storedName);

void LoadNameList();
// Selects the list entry of record `number` without opening it again.
void SelectListEntryOf(long number);
// Adds the entry of record `number`, read as `recordBytes`, where a rebuild
// of the list would put it, without reading the book again.
void AddNameListEntry(long number, const QByteArray& recordBytes);
// Leaves no entry selected, as a rebuilt list has none, without opening anything.
void ClearNameListSelection();
// Whether the program itself is selecting an entry that needs no opening.
bool NameListSelectingQuietly();
