#include "addressbook/book_search.h"
#include "platform/program_state.h"

#include <algorithm>
#include <cstring>

#include "platform/ansi.h"
#include "storage/address_book_file.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct BookSearchState {
    QString findText{};
    bool findAgain = false;
    bool findLoaded = false;
    long findNext = 0;
    QByteArray findBytes{};
    QString findUpper{};
    bool operator==(const BookSearchState&) const = default;
};
BookSearchState& TheBookSearchState() { return vb::ProgramState<BookSearchState>(); }

}  // namespace

QString& gFindText = TheBookSearchState().findText;
bool& gFindAgain = TheBookSearchState().findAgain;
bool& gFindLoaded = TheBookSearchState().findLoaded;
long& gFindNext = TheBookSearchState().findNext;

namespace {

// The book as Find last read it and its upper-case form, character for
// character: a later Find upper-cases only the records that changed since.
QByteArray& gFindBytes = TheBookSearchState().findBytes;
QString& gFindUpper = TheBookSearchState().findUpper;

// Upper case one character at a time, so positions stay where they were.
void UpperInPlace(QChar* c, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = c[i].unicode();
        if (u < 128)
            c[i] = QChar(u >= u'a' && u <= u'z' ? u - 32 : u);
        else
            c[i] = c[i].toUpper();
    }
}

}  // namespace

QString UpperSameLength(const QString& s)
{
    QString out = s;
    UpperInPlace(out.data(), out.size());
    return out;
}

void RefreshUpperBook(const QByteArray& bytes)
{
    if (gFindUpper.size() != gFindBytes.size() || gFindBytes.isEmpty()) {
        gFindBytes.clear();
        gFindUpper.clear();
    }
    const qsizetype kept = std::min(gFindBytes.size(), bytes.size());
    if (kept == 0) {
        gFindUpper = vb::FromAnsi(bytes);
        UpperInPlace(gFindUpper.data(), gFindUpper.size());
        gFindBytes = bytes;
        return;
    }
    gFindUpper.resize(bytes.size());
    QChar* upper = gFindUpper.data();
    for (qsizetype at = 0; at < bytes.size(); at += kAddressRecordLength) {
        const qsizetype n = std::min<qsizetype>(kAddressRecordLength, bytes.size() - at);
        if (at + n <= kept && std::memcmp(gFindBytes.constData() + at, bytes.constData() + at, n) == 0)
            continue;
        const QString record = vb::FromAnsi(bytes.mid(at, n));
        std::copy(record.constBegin(), record.constEnd(), upper + at);
        UpperInPlace(upper + at, n);
    }
    gFindBytes = bytes;
}

long RecordHolding(const QString& text, long from, long count)
{
    const qsizetype end = std::min<qsizetype>(gFindUpper.size(), qsizetype(count) * kAddressRecordLength);
    qsizetype at = qsizetype(from) * kAddressRecordLength;
    while (at < end) {
        const qsizetype hit = QStringView(gFindUpper).left(end).indexOf(text, at);
        if (hit < 0)
            return -1;
        const qsizetype record = hit / kAddressRecordLength;
        if (hit + text.size() <= std::min(end, (record + 1) * kAddressRecordLength))
            return static_cast<long>(record);
        at = hit + 1;  // it runs into the next record: look further on
    }
    return -1;
}

void ResetSearch()
{
    gFindNext = 0;
    gFindLoaded = false;
}

void ReleaseFindCopy()
{
    gFindBytes = QByteArray();
    gFindUpper = QString();
}
