// The address books' program state: which book is open, the record on view
// and its change marks, the window's roles. One set for whichever book is
// open; it lives for the program's run (the window's closing keeps it).
#pragma once

#include <QString>
#include <array>

#include "storage/address_book_file.h"

inline const QString kPersonalBookFile = QStringLiteral("PerAdd.apx");
inline const QString kBusinessBookFile = QStringLiteral("ComAdd.acx");

extern QString& gAddressBookFile;   // "PerAdd.apx" or "ComAdd.acx"; "" before any book was opened
extern QString& gAddressBookFolder; // the proposals folder the open book was opened in; "" before
extern QString& gAddressTempFile;   // "PerAdd.tmp" or "ComAdd.tmp"
extern bool& gAddressBookOpen;      // the window is open as an address book
extern int& gAddressRecordLength;   // 520 once a book is loaded
extern long& gRecordCount;          // records of the open book
extern long& gCurrentRecord;        // the record shown or last saved (from 1)
extern AddressRecord& gAddressRecord;  // the record buffer
extern QByteArray& gShownRecord;    // the bytes the record on view was read with; "" when none is
extern vb::FileStamp& gAddressBookStamp;  // the open book as it was last read or written here
extern bool& gNewRecord;            // the boxes hold a new record: the next save appends
extern bool& gNameChanged;          // the name box differs from its baseline: the next save appends
extern bool& gRecordChanged;        // some box differs from its baseline
extern std::array<bool, kAddressFieldCount>& gFieldChanged;
extern std::array<QString, kAddressFieldCount>& gFieldBaseline;
extern bool& gDisplayingRecord;     // the boxes are being filled from a record
extern bool& gSuppressFieldEvents;  // the boxes are being emptied by the program
extern bool& gRecordSaveCancelled;  // the save question was cancelled
extern bool& gRecordSaveRefused;    // the last save stored nothing (no name, a full book)
extern int& gLastListIndex;         // the list entry last opened
extern int& gLastField;             // the box that last had the focus
extern int& gLastCaret;             // the caret position at the last key release
extern QString& gAddressCaptionPrefix;  // " Personal Address Book/" or " Company Address Book/"
extern bool& gPersonalBookReady;
extern bool& gBusinessBookReady;

extern bool& gCompanyInfoMode;      // the window is open as the company-information editor

// Whether the open book is the business book (any other counts as personal).
bool IsBusinessBook();
// The folder of the open book: the proposals folder as it was when the book
// was opened. The window shows that book's names and records, so it reads and
// writes that book until a book is opened again, also when the proposals
// folder moved meanwhile (Set Up Network Share Path).
QString AddressBookFolder();
// The full path of a file of the open book's folder.
QString AddressBookPath(const QString& name);
