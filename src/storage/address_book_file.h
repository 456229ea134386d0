// The address book files ("PerAdd.apx" personal, "ComAdd.acx" business): no
// header, no separators, a run of 520-byte records of eleven fixed-width
// text fields, Windows-1252, each field left-aligned and blank-padded.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

#include "platform/files.h"

inline constexpr int kAddressRecordLength = 520;
inline constexpr int kAddressFieldCount = 11;
// A book's record numbers are 16-bit: it holds at most this many records.
inline constexpr int kAddressBookMaxRecords = 32767;

enum AddressField {
    kFieldName = 0,
    kFieldAddress1,
    kFieldAddress2,
    kFieldCityStateZip,
    kFieldPhone,
    kFieldSecondPhone,
    kFieldCellPhone,
    kFieldEventDate,
    kFieldContact,
    kFieldEmail,
    kFieldNotes,
};

// One record: the eleven field texts (as stored, blanks included, when read).
struct AddressRecord {
    std::array<QString, kAddressFieldCount> fields;
    bool operator==(const AddressRecord&) const = default;
};

int AddressFieldWidth(int field);

// The 520 bytes of a record: each text cut to its field's width or padded
// with blanks.
QByteArray EncodeAddressRecord(const AddressRecord& record);
// The fields of a record's bytes, untrimmed; bytes missing at the end (a
// short last record) read as blanks.
AddressRecord DecodeAddressRecord(const QByteArray& bytes);
// The stored 40-character name field of a record's bytes.
QString StoredNameOf(const QByteArray& recordBytes);

// The number of records of a book file of `length` bytes: the length over
// 520 rounded to the nearest whole number, a half to the even one.
qint64 AddressRecordCount(qint64 length);

// Reads record `number` (from 1) of the book at `path`. Only bytes inside the
// file are read; a record that reaches past the end is completed with blanks.
AddressRecord ReadAddressRecord(const QString& path, qint64 number);
// The bytes of record `number` as they stand in the file: fewer than 520 for
// a short last record, none past the end.
QByteArray ReadAddressRecordBytes(const QString& path, qint64 number);
// Writes record `number` (from 1) into the book: a record in the file or the
// one right after its last. A number further on would leave a gap of zero
// bytes in the book and is refused (63).
void WriteAddressRecord(const QString& path, qint64 number, const AddressRecord& record);

// ---- Writers shared between computers ------------------------------------
// A book in a shared folder may be written by several computers at once.
// Each writer below takes the book's lock (platform/file_lock.h) for the
// whole of its work, finds the book as it is now and works on that, never on
// what an earlier reading found. A lock held elsewhere past the short wait
// raises 70, "<book> is in use on another computer. Please try again.".

// Creates the book as an empty file when it is missing; a book another
// computer made in the meantime is left as it is.
void CreateAddressBook(const QString& path);

// What a writer did and how it found and left the book.
struct AddressBookWrite {
    enum Outcome {
        Written,
        // The record at the number no longer holds the bytes the caller
        // showed: another computer changed it, or a delete moved it.
        ChangedElsewhere,
        // The book already holds kAddressBookMaxRecords records.
        Full,
    };
    Outcome outcome = Written;
    qint64 number = 0;      // the record written (from 1)
    vb::FileStamp before;   // the book as the writer found it under the lock
    vb::FileStamp after;    // the book as the writer left it
};

// Adds `record` at the end of the book: its number is the file's length over
// 520, plus one. A short last record (a book cut mid-record) is first
// completed with blanks, so every record keeps its bytes and the new one
// starts on a record boundary. The book is created when missing.
AddressBookWrite AppendAddressRecord(const QString& path, const AddressRecord& record);
// Overwrites record `number` with `record` when the record there still holds
// `shown` (the bytes it was read with; missing bytes at the end count as
// blanks); otherwise writes nothing and answers ChangedElsewhere.
AddressBookWrite ReplaceAddressRecord(const QString& path, qint64 number, const QByteArray& shown,
                                      const AddressRecord& record);
// Removes record `number` when it still holds `shown` (else ChangedElsewhere):
// the other records of the book as it is now, in file order, make the new
// book, which replaces the old one atomically, so nothing another computer
// added is lost and no gap is left. A temporary file `tempPath` left over from
// an earlier delete is removed first. A book that is a symbolic link is
// refused (75), as a save refuses it, and the link is left as it is.
AddressBookWrite DeleteAddressRecord(const QString& path, const QString& tempPath, qint64 number,
                                     const QByteArray& shown);
