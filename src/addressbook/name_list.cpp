#include "addressbook/name_list.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <deque>
#include <vector>

#include "addressbook/address_state.h"
#include "addressbook/address_store.h"
#include "addressbook/address_view.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/vbstrings.h"
#include "shared/error_report.h"
#include "shared/state_reset.h"

bool gRestoringSelection = false;
QString gFindText;
bool gFindAgain = false;
bool gFindLoaded = false;
long gFindNext = 0;

namespace {

// The book as Find last read it and its upper-case form, character for
// character: a later Find upper-cases only the records that changed since.
QByteArray gFindBytes;
QString gFindUpper;
// Set while the program itself selects an entry that needs no opening.
bool gQuietSelection = false;

const char* const kSuffixes[] = {" JR.", ", JR.", " SR.", ", SR.", " II", " III", ", II", ", III"};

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

QString UpperSameLength(const QString& s)
{
    QString out = s;
    UpperInPlace(out.data(), out.size());
    return out;
}

// Brings the upper-case form of the book up to date with `bytes`, the book
// as it is on disk now: only the records that differ are decoded again.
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

// The first of records `from`.. (counted from 0, below `count`) holding
// `text`, in the upper-case book; -1 when none does. A match must lie within
// one record.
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

}  // namespace

QString PersonalListEntry(const QString& storedName)
{
    QString n = vb::Trim(storedName);
    QString suffix;
    for (const char* s : kSuffixes) {
        const QString key = QString::fromLatin1(s);
        const qsizetype p = n.toUpper().indexOf(key);
        if (p >= 0) {
            suffix = n.mid(p);
            n = vb::Trim(n.left(p + 1));
        }
    }
    if (n.isEmpty())
        n = QStringLiteral(" ");
    const qsizetype blank = n.lastIndexOf(QLatin1Char(' '));
    if (blank <= 0)
        return n + suffix;
    return n.mid(blank + 1) + suffix + QStringLiteral(", ") + n.left(blank);
}

void LoadNameList()
{
    AddressView& w = TheAddressView();
    w.lstNames.Clear();
    QByteArray bytes;
    // A book that cannot be read is said so, and shows no names rather than
    // a list of blank ones.
    if (gRecordCount > 0 &&
        !vb::TryCatch([&] { bytes = vb::ReadAllBytes(AddressBookPath(gAddressBookFile)); },
                      [] { ShowProgramError(QStringLiteral("LoadNameList")); }))
        gRecordCount = 0;
    // The names and the count come from the same reading of the book.
    if (gRecordCount > 0)
        gRecordCount = static_cast<long>(AddressRecordCount(bytes.size()));
    if (gRecordCount > 0) {
        const bool business = IsBusinessBook();
        QStringList entries;
        entries.reserve(gRecordCount);
        QHash<QString, std::deque<long>> recordsOf;
        for (long n = 1; n <= gRecordCount; ++n) {
            const QString stored = StoredNameOf(bytes.mid((n - 1) * kAddressRecordLength, kAddressRecordLength));
            const QString entry = business ? stored : PersonalListEntry(stored);
            entries << entry;
            recordsOf[entry].push_back(n);
        }
        w.lstNames.AddItems(entries);
        // Each entry keeps the number of its record: identical entries stand
        // in file order, so the k-th of them is the k-th such record.
        for (int i = 0; i < w.lstNames.ListCount(); ++i) {
            std::deque<long>& queue = recordsOf[w.lstNames.List(i)];
            w.lstNames.SetItemData(i, queue.front());
            queue.pop_front();
        }
    }
    w.SetCaption(gAddressCaptionPrefix + w.txt(0).Text());
}

void AddNameListEntry(long number, const QByteArray& recordBytes)
{
    AddressView& w = TheAddressView();
    const QString stored = StoredNameOf(recordBytes);
    w.lstNames.AddItem(IsBusinessBook() ? stored : PersonalListEntry(stored));
    w.lstNames.SetItemData(w.lstNames.NewIndex(), number);
}

void ClearNameListSelection()
{
    gQuietSelection = true;
    vb::TryCatch([] { TheAddressView().lstNames.SetListIndex(-1); }, [] {});
    gQuietSelection = false;
}

void SelectListEntryOf(long number)
{
    AddressView& w = TheAddressView();
    for (int i = 0; i < w.lstNames.ListCount(); ++i) {
        if (w.lstNames.ItemData(i) == number) {
            gQuietSelection = true;
            vb::TryCatch([&] { w.lstNames.SetListIndex(i); }, [] {});
            gQuietSelection = false;
            gLastListIndex = i;
            return;
        }
    }
}

void ActivateCurrentRecord()
{
    if (gQuietSelection)
        return;
    AddressView& w = TheAddressView();
    if (gRestoringSelection) {
        gRestoringSelection = false;
        vb::TryCatch(
            [&] {
                w.txt(gLastField).SetFocus();
                w.txt(gLastField).SetSelStart(gLastCaret);
            },
            [] {});
        return;
    }
    vb::TryCatch(
        [&] {
            const int clicked = w.lstNames.ListIndex();
            if (clicked < 0)
                return;
            const long record = w.lstNames.ItemData(clicked);
            if (gRecordChanged) {
                PromptToSave();
                if (gRecordSaveCancelled) {
                    gRecordSaveCancelled = false;
                    if (clicked == gLastListIndex)
                        return;
                    gRestoringSelection = true;
                    w.lstNames.SetListIndex(gLastListIndex);
                    return;
                }
            }
            // A save in the question rebuilt the list: the clicked record's
            // entry is found again by its record number.
            if (w.lstNames.ListIndex() != clicked || w.lstNames.ItemData(clicked) != record)
                SelectListEntryOf(record);
            else
                gLastListIndex = clicked;
            gCurrentRecord = record;
            DisplayCurrentRecord();
            gNewRecord = false;
        },
        [] { ShowProgramError(QStringLiteral("ActivateCurrentRecord")); });
}

void FindRecord()
{
    if (gRecordCount == 0) {
        vb::MsgBox(QStringLiteral("There's no records to search."));
        return;
    }
    AddressView& w = TheAddressView();
    if (!gFindAgain) {
        const QString answer = vb::InputBox(QStringLiteral("Search for:"), QStringLiteral("Search"));
        ResetSearch();
        if (answer.trimmed().isEmpty()) {
            vb::MsgBox(QStringLiteral("Search cancelled."));
            return;
        }
        gFindText = UpperSameLength(answer);
        w.mnuEditFindAgain.SetEnabled(true);
    } else {
        for (int i = 0; i < kAddressFieldCount; ++i)
            w.txt(i).SetSelLength(0);
    }
    if (gFindNext >= gRecordCount) {
        vb::MsgBox(QStringLiteral("No more occurrances."));
        ResetSearch();
        return;
    }
    vb::TryCatch(
        [&] {
            if (!gFindLoaded) {
                RefreshUpperBook(vb::ReadAllBytes(AddressBookPath(gAddressBookFile)));
                gFindLoaded = true;
            }
            const long hit = RecordHolding(gFindText, gFindNext, gRecordCount);
            if (hit < 0) {
                vb::MsgBox(QStringLiteral("No more occurrances."));
                ResetSearch();
                return;
            }
            gFindNext = hit + 1;
            gCurrentRecord = gFindNext;
            DisplayCurrentRecord();
            for (int i = 0; i < kAddressFieldCount; ++i) {
                const qsizetype at = UpperSameLength(w.txt(i).Text()).indexOf(gFindText);
                if (at >= 0) {
                    w.txt(i).SetSelStart(static_cast<int>(at));
                    w.txt(i).SetSelLength(static_cast<int>(gFindText.size()));
                }
            }
        },
        [] {});
}

void ResetNameListState()
{
    gRestoringSelection = false;
    gFindText.clear();
    gFindAgain = false;
    ResetSearch();
    gQuietSelection = false;
    ReleaseFindCopy();
}

void ReleaseFindCopy()
{
    gFindBytes = QByteArray();
    gFindUpper = QString();
}

namespace {
const bool kResetNameListStateRegistered = RegisterStateReset(&ResetNameListState);
}  // namespace
