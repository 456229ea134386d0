#include "addressbook/name_list.h"
#include "platform/program_state.h"

#include <QHash>
#include <QStringList>
#include <deque>

#include "addressbook/address_state.h"
#include "addressbook/address_view.h"
#include "addressbook/book_search.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/vbstrings.h"
#include "shared/error_report.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct NameListState {
    bool restoringSelection = false;
    bool quietSelection = false;
    bool operator==(const NameListState&) const = default;
};
NameListState& TheNameListState() { return vb::ProgramState<NameListState>(); }

}  // namespace

bool& gRestoringSelection = TheNameListState().restoringSelection;

namespace {

// Set while the program itself selects an entry that needs no opening.
bool& gQuietSelection = TheNameListState().quietSelection;

const char* const kSuffixes[] = {" JR.", ", JR.", " SR.", ", SR.", " II", " III", ", II", ", III"};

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
        !RunReported(QStringLiteral("LoadNameList"),
                     [&] { bytes = vb::ReadAllBytes(AddressBookPath(gAddressBookFile)); }))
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
    // No entry (-1) is always a valid index, and the click it raises opens nothing.
    gQuietSelection = true;
    TheAddressView().lstNames.SetListIndex(-1);
    gQuietSelection = false;
}

void SelectListEntryOf(long number)
{
    AddressView& w = TheAddressView();
    for (int i = 0; i < w.lstNames.ListCount(); ++i) {
        if (w.lstNames.ItemData(i) == number) {
            // An index below the list's count is valid, and the click it raises opens nothing.
            gQuietSelection = true;
            w.lstNames.SetListIndex(i);
            gQuietSelection = false;
            gLastListIndex = i;
            return;
        }
    }
}

bool NameListSelectingQuietly() { return gQuietSelection; }
