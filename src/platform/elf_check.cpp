/*
 * Decides whether a file is an ELF program this machine can start, reading only through the
 * caller's range reader. It compares the identification bytes with the model's class and byte
 * order, then the header's machine, version and type, then the file range of every program header.
 * Fields reads unsigned values in the file's byte order, and Inside bounds each range without
 * overflow.
 */
#include "platform/elf_check.h"

namespace vb {

namespace {

constexpr int kIdentSize = 16;
constexpr unsigned kClass32 = 1, kClass64 = 2;
constexpr unsigned kLittleEndian = 1, kBigEndian = 2;
constexpr unsigned kExecutable = 2, kPositionIndependent = 3;
constexpr quint32 kLoadSegment = 1, kInterpreterSegment = 3;
// More program headers than this are counted elsewhere (a format this check
// does not read): no program of ours has them.
constexpr quint64 kMostProgramHeaders = 0xFFFF;

// Unsigned fields of the file's byte order.
class Fields {
public:
    Fields(const QByteArray& bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}
    // Builds one value from `width` bytes at `at`; for little-endian it takes the
    // highest-addressed byte first, so bytes 34 12 with width 2 give 0x1234. The caller keeps at +
    // width inside the array.
    quint64 At(qsizetype at, int width) const
    {
        quint64 value = 0;
        for (int i = 0; i < width; ++i) {
            const auto byte = static_cast<unsigned char>(bytes_[at + (bigEndian_ ? i : width - 1 - i)]);
            value = (value << 8) | byte;
        }
        return value;
    }

private:
    const QByteArray& bytes_;
    bool bigEndian_;
};

// Whether `count` bytes from `offset` lie inside a file of `size` bytes,
// without overflowing.
bool Inside(quint64 offset, quint64 count, quint64 size) { return offset <= size && count <= size - offset; }

}  // namespace

bool IsRunnableProgram(qint64 size, const ReadFileRange& read, const QByteArray& model)
{
    if (size <= 0 || model.size() < 20 || !model.startsWith("\x7F" "ELF")) return false;
    const QByteArray ident = read(0, kIdentSize);
    if (ident.size() != kIdentSize || !ident.startsWith("\x7F" "ELF")) return false;
    const auto elfClass = static_cast<unsigned char>(ident[4]);
    const auto order = static_cast<unsigned char>(ident[5]);
    // ident[6] is the identification version, which must be 1; the class and byte order must equal
    // the model's, so another word size or endianness fails before any wider field is read.
    if ((elfClass != kClass32 && elfClass != kClass64) || (order != kLittleEndian && order != kBigEndian)
        || ident[6] != 1 || ident[4] != model[4] || ident[5] != model[5])
        return false;
    const bool wide = elfClass == kClass64;
    const qsizetype headerSize = wide ? 64 : 52;
    const QByteArray header = read(0, headerSize);
    if (header.size() != headerSize) return false;
    const Fields h(header, order == kBigEndian);
    const Fields own(model, order == kBigEndian);
    const quint64 type = h.At(16, 2);
    // Offset 18 is the machine and 20 the version, read in the file's byte order from both the
    // header and the model, which is why the model needs 20 bytes.
    if (h.At(18, 2) != own.At(18, 2) || h.At(20, 4) != 1) return false;
    if (type != kExecutable && type != kPositionIndependent) return false;

    const quint64 tableAt = wide ? h.At(32, 8) : h.At(28, 4);
    const quint64 entrySize = wide ? h.At(54, 2) : h.At(42, 2);
    const quint64 entries = wide ? h.At(56, 2) : h.At(44, 2);
    const quint64 expectedEntrySize = wide ? 56 : 32;
    const auto fileSize = static_cast<quint64>(size);
    // entries * entrySize cannot overflow: entries is below 0xFFFF and entrySize is 32 or 56. Nine
    // 56-byte entries at offset 64 span 504 bytes, so the file must hold at least 568.
    if (entrySize != expectedEntrySize || entries == 0 || entries >= kMostProgramHeaders
        || !Inside(tableAt, entries * entrySize, fileSize))
        return false;
    const QByteArray table = read(static_cast<qint64>(tableAt), static_cast<qint64>(entries * entrySize));
    if (static_cast<quint64>(table.size()) != entries * entrySize) return false;
    const Fields t(table, order == kBigEndian);
    bool loads = false;
    bool interpreter = false;
    for (quint64 i = 0; i < entries; ++i) {
        const auto at = static_cast<qsizetype>(i * entrySize);
        const quint64 segmentType = t.At(at, 4);
        const quint64 offset = wide ? t.At(at + 8, 8) : t.At(at + 4, 4);
        const quint64 fileBytes = wide ? t.At(at + 32, 8) : t.At(at + 16, 4);
        if (!Inside(offset, fileBytes, fileSize)) return false;
        if (segmentType == kLoadSegment) loads = true;
        // An interpreter segment counts only when it has bytes in the file.
        if (segmentType == kInterpreterSegment) interpreter = fileBytes > 0 || interpreter;
    }
    // ET_EXEC needs only a loaded segment; ET_DYN also needs an interpreter, which tells a program
    // from a shared library.
    return loads && (type == kExecutable || interpreter);
}

}  // namespace vb
