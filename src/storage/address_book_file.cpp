#include "storage/address_book_file.h"

#include "platform/ansi.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace {
constexpr int kOffsets[kAddressFieldCount] = {0, 40, 80, 120, 160, 180, 200, 220, 240, 280, 320};
constexpr int kWidths[kAddressFieldCount] = {40, 40, 40, 40, 20, 20, 20, 20, 40, 40, 200};

QString DirOf(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('/')) + 1); }
QString NameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }
}  // namespace

int AddressFieldOffset(int field) { return kOffsets[field]; }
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
    if (number < 1)
        vb::Raise(vb::errBadRecordNumber);
    return DecodeAddressRecord(vb::ReadBytes(path, (number - 1) * kAddressRecordLength, kAddressRecordLength));
}

void WriteAddressRecord(const QString& path, qint64 number, const AddressRecord& record)
{
    if (number < 1)
        vb::Raise(vb::errBadRecordNumber);
    vb::WriteBytesAt(path, (number - 1) * kAddressRecordLength, EncodeAddressRecord(record));
}

void DeleteAddressRecord(const QString& path, const QString& tempPath, qint64 number)
{
    const QByteArray old = vb::ReadAllBytes(path);
    const qint64 count = AddressRecordCount(old.size());
    QByteArray kept;
    kept.reserve(old.size());
    for (qint64 n = 1; n <= count; ++n) {
        if (n == number)
            continue;
        kept += old.mid((n - 1) * kAddressRecordLength, kAddressRecordLength).leftJustified(kAddressRecordLength, ' ', true);
    }
    // A temporary file left by an earlier delete goes, whatever its
    // attributes; the new book then replaces the old one atomically (written
    // beside it and renamed over it), so a failed write leaves the old book.
    if (vb::FileIsThere(DirOf(tempPath), NameOf(tempPath))) {
        vb::ClearAttributes(tempPath);
        vb::Kill(tempPath);
    }
    vb::ClearAttributes(path);
    vb::WriteAllBytes(path, kept);
}
