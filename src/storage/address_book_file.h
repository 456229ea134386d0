// The address book files ("PerAdd.apx" personal, "ComAdd.acx" business): no
// header, no separators, a run of 520-byte records of eleven fixed-width
// text fields, Windows-1252, each field left-aligned and blank-padded.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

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
};

int AddressFieldOffset(int field);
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
// Writes record `number` (from 1) into the book, extending it as needed.
void WriteAddressRecord(const QString& path, qint64 number, const AddressRecord& record);
// Removes record `number` from the book: the other records, in file order,
// make the new book, which replaces the old one atomically. A temporary file
// `tempPath` left over from an earlier delete is removed first.
void DeleteAddressRecord(const QString& path, const QString& tempPath, qint64 number);
