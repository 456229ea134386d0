#include "addressbook/name_list.h"

#include <QHash>
#include <QStringList>
#include <deque>
#include <vector>

#include "addressbook/address_state.h"
#include "addressbook/address_store.h"
#include "addressbook/frmAddress.h"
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

std::vector<QString> gFindRecords;
// Set while the program itself selects an entry that needs no opening.
bool gQuietSelection = false;

const char* const kSuffixes[] = {" JR.", ", JR.", " SR.", ", SR.", " II", " III", ", II", ", III"};

// Upper case one character at a time, so positions stay where they were.
QString UpperSameLength(const QString& s)
{
    QString out = s;
    for (QChar& c : out)
        c = c.toUpper();
    return out;
}

void ResetSearch()
{
    gFindRecords.clear();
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
    frmAddress& w = AddressWindow();
    w.lstNames.Clear();
    if (gRecordCount > 0) {
        QByteArray bytes;
        vb::TryCatch([&] { bytes = vb::ReadAllBytes(AddressBookPath(gAddressBookFile)); }, [] {});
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

void SelectListEntryOf(long number)
{
    frmAddress& w = AddressWindow();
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
    frmAddress& w = AddressWindow();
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
    frmAddress& w = AddressWindow();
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
                const QString all = UpperSameLength(vb::FromAnsi(vb::ReadAllBytes(AddressBookPath(gAddressBookFile))));
                gFindRecords.clear();
                gFindRecords.reserve(gRecordCount);
                for (long i = 0; i < gRecordCount; ++i)
                    gFindRecords.push_back(all.mid(i * kAddressRecordLength, kAddressRecordLength));
                gFindLoaded = true;
            }
            bool hit = false;
            while (gFindNext < static_cast<long>(gFindRecords.size())) {
                hit = gFindRecords[gFindNext].contains(gFindText);
                ++gFindNext;
                if (hit)
                    break;
            }
            if (!hit) {
                vb::MsgBox(QStringLiteral("No more occurrances."));
                ResetSearch();
                return;
            }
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
}

namespace {
const bool kResetNameListStateRegistered = RegisterStateReset(&ResetNameListState);
}  // namespace
