#include "storage/address_book_file.h"

#include <algorithm>

#include "platform/ansi.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/files.h"

namespace {
constexpr int kOffsets[kAddressFieldCount] = {0, 40, 80, 120, 160, 180, 200, 220, 240, 280, 320};
constexpr int kWidths[kAddressFieldCount] = {40, 40, 40, 40, 20, 20, 20, 20, 40, 40, 200};

QString DirOf(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('/')) + 1); }
QString NameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

// The records a file of `length` bytes holds, a short last one included.
qint64 RecordsInFile(qint64 length) { return (length + kAddressRecordLength - 1) / kAddressRecordLength; }

// The length of the book at `path`; 0 when it is missing.
qint64 LengthOf(const QString& path) { return std::max<qint64>(vb::StampOf(path).size, 0); }

// Whether a record read now still holds the bytes it was shown with. Bytes
// missing at the end of a short record count as the blanks that complete it.
bool StillHolds(const QByteArray& now, const QByteArray& shown)
{
    return !now.isEmpty() && now.leftJustified(kAddressRecordLength, ' ') == shown.leftJustified(kAddressRecordLength, ' ');
}
}  // namespace

int AddressFieldWidth(int field) { return kWidths[field]; }

QByteArray EncodeAddressRecord(const AddressRecord& record)
{
    QByteArray bytes;
    bytes.reserve(kAddressRecordLength);
    for (int f = 0; f < kAddressFieldCount; ++f)
        bytes += vb::ToAnsi(record.fields[f].left(kWidths[f])).leftJustified(kWidths[f], ' ', true);
    return bytes;
}

AddressRecord DecodeAddressRecord(const QByteArray& bytes)
{
    const QByteArray whole = bytes.leftJustified(kAddressRecordLength, ' ', true);
    AddressRecord record;
    for (int f = 0; f < kAddressFieldCount; ++f)
        record.fields[f] = vb::FromAnsi(whole.mid(kOffsets[f], kWidths[f]));
    return record;
}

QString StoredNameOf(const QByteArray& recordBytes)
{
    return vb::FromAnsi(recordBytes.left(kWidths[kFieldName]).leftJustified(kWidths[kFieldName], ' ', true));
}

qint64 AddressRecordCount(qint64 length)
{
    const qint64 whole = length / kAddressRecordLength;
    const qint64 rest = length % kAddressRecordLength;
    if (rest * 2 > kAddressRecordLength || (rest * 2 == kAddressRecordLength && whole % 2 == 1))
        return whole + 1;
    return whole;
}

AddressRecord ReadAddressRecord(const QString& path, qint64 number)
{
    return DecodeAddressRecord(ReadAddressRecordBytes(path, number));
}

QByteArray ReadAddressRecordBytes(const QString& path, qint64 number)
{
    if (number < 1)
        vb::Raise(vb::errBadRecordNumber);
    return vb::ReadBytes(path, (number - 1) * kAddressRecordLength, kAddressRecordLength);
}

void WriteAddressRecord(const QString& path, qint64 number, const AddressRecord& record)
{
    if (number < 1 || number > RecordsInFile(LengthOf(path)) + 1)
        vb::Raise(vb::errBadRecordNumber);
    vb::WriteBytesAt(path, (number - 1) * kAddressRecordLength, EncodeAddressRecord(record));
}

void CreateAddressBook(const QString& path)
{
    const vb::HeldFileLock lock(path);
    if (!vb::FileIsThere(DirOf(path), NameOf(path)))
        vb::WriteAllBytes(path, QByteArray());
}

AddressBookWrite AppendAddressRecord(const QString& path, const AddressRecord& record)
{
    const vb::HeldFileLock lock(path);
    AddressBookWrite done;
    done.before = vb::StampOf(path);
    const qint64 length = std::max<qint64>(done.before.size, 0);
    const qint64 records = RecordsInFile(length);
    if (records >= kAddressBookMaxRecords) {
        done.outcome = AddressBookWrite::Full;
        done.after = done.before;
        return done;
    }
    // The blanks that complete a short last record go first, in the same
    // write as the new record: either both reach the book or neither does.
    const qint64 start = records * kAddressRecordLength;
    vb::WriteBytesAt(path, length, QByteArray(start - length, ' ') + EncodeAddressRecord(record));
    done.number = records + 1;
    done.after = vb::StampOf(path);
    return done;
}

AddressBookWrite ReplaceAddressRecord(const QString& path, qint64 number, const QByteArray& shown,
                                      const AddressRecord& record)
{
    const vb::HeldFileLock lock(path);
    AddressBookWrite done;
    done.before = vb::StampOf(path);
    done.number = number;
    if (!StillHolds(ReadAddressRecordBytes(path, number), shown)) {
        done.outcome = AddressBookWrite::ChangedElsewhere;
        done.after = done.before;
        return done;
    }
    WriteAddressRecord(path, number, record);
    done.after = vb::StampOf(path);
    return done;
}

AddressBookWrite DeleteAddressRecord(const QString& path, const QString& tempPath, qint64 number,
                                     const QByteArray& shown)
{
    // Replacing the book would put a file in the link's place; a save
    // refuses to write through a link, and so does a delete.
    if (vb::IsSymbolicLink(path))
        vb::Raise(vb::errPathFileAccess);
    const vb::HeldFileLock lock(path);
    AddressBookWrite done;
    done.before = vb::StampOf(path);
    done.number = number;
    const QByteArray old = vb::ReadAllBytes(path);
    const qint64 count = RecordsInFile(old.size());
    if (number < 1 || number > count ||
        !StillHolds(old.mid((number - 1) * kAddressRecordLength, kAddressRecordLength), shown)) {
        done.outcome = AddressBookWrite::ChangedElsewhere;
        done.after = done.before;
        return done;
    }
    // Every other record is kept, a short last one completed with blanks.
    QByteArray kept;
    kept.reserve(count * kAddressRecordLength);
    kept += old.left((number - 1) * kAddressRecordLength);
    kept += old.mid(number * kAddressRecordLength);
    kept = kept.leftJustified((count - 1) * kAddressRecordLength, ' ');
    // A temporary file left by an earlier delete goes, whatever its
    // attributes; the new book then replaces the old one atomically (written
    // beside it and renamed over it), so a failed write leaves the old book.
    if (vb::FileIsThere(DirOf(tempPath), NameOf(tempPath))) {
        vb::ClearAttributes(tempPath);
        vb::Kill(tempPath);
    }
    vb::ClearAttributes(path);
    vb::WriteAllBytes(path, kept);
    done.after = vb::StampOf(path);
    return done;
}
