#include "storage/event_dates.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <vector>

#include "shared/error_report.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/file_heads.h"
#include "platform/files.h"
#include "platform/units.h"
#include "platform/vbdates.h"
#include "platform/vbformat.h"
#include "storage/preferences.h"

bool gShowExpiredOnly = false;
bool gShowNext10Days = false;
QStringList gEventDateLines;

namespace {

// The event date field: the first 25 bytes of a proposal file.
constexpr int kDateFieldLength = 25;

struct EventEntry {
    long day = 0;   // whole days since 12/30/1899
    QString line;   // "mmm/dd/yyyy" TAB file name
};

// The whole day number of a date as the list orders it: the date's serial
// taken at single precision, its fraction (a time of day) dropped.
long DayNumberOf(const QDateTime& value)
{
    const float serial = static_cast<float>(vb::DateToSerial(value));
    return static_cast<long>(std::floor(static_cast<double>(serial)));
}

// Orders as a sorted list box holding the day number followed by the line
// would: by day, then by the line's text without regard to letter case.
bool ListsBefore(const EventEntry& a, const EventEntry& b)
{
    if (a.day != b.day)
        return a.day < b.day;
    return QString::compare(a.line, b.line, Qt::CaseInsensitive) < 0;
}

bool InView(long day, long today)
{
    if (gShowExpiredOnly)
        return day < today;
    if (gShowNext10Days)
        return day > today - 1 && day < today + 10;
    return true;
}

}  // namespace

QString EventDateLineFileName(const QString& line)
{
    const qsizetype tab = line.indexOf(u'\t');
    return tab < 0 ? QString() : line.mid(tab + 1);
}

void ReadEventDates()
{
    vb::Screen::SetMousePointer(vb::vbHourglass);
    gEventDateLines.clear();
    vb::TryCatch(
        [] {
            const QStringList files = vb::Dir(gProposalsFolder, QStringLiteral("*.qef"), vb::vbNormal);
            if (files.isEmpty()) {
                vb::MsgBox(QStringLiteral("No Events Found"), vb::vbOKOnly);
                vb::Screen::SetMousePointer(vb::vbDefault);
                gShowExpiredOnly = false;
                gShowNext10Days = false;
                return;
            }

            // A file that can't be read is left out and reported once the
            // others are listed; it does not hide them.
            QList<int> failures;
            const QList<QByteArray> fields = vb::ReadFileHeads(gProposalsFolder, files, kDateFieldLength, &failures);
            std::vector<EventEntry> entries;
            entries.reserve(static_cast<size_t>(files.size()));
            for (qsizetype f = 0; f < files.size(); ++f) {
                const QString& name = files[f];
                if (failures[f])
                    continue;
                const QString trimmed = vb::FromAnsi(fields[f]).trimmed();
                if (trimmed.isEmpty())
                    continue;
                // Recognised once: a text that is no date raises, and is in no
                // view; nothing is said about it.
                QDateTime value;
                if (!vb::Try([&] { value = vb::CDate(trimmed); }))
                    continue;
                EventEntry entry;
                entry.day = DayNumberOf(value);
                const QDate date = vb::DateFromSerial(static_cast<double>(entry.day)).date();
                entry.line = vb::FormatDate(date, QStringLiteral("mmm/dd/yyyy")) + u'\t' + name;
                entries.push_back(std::move(entry));
            }

            const long today = DayNumberOf(QDateTime(vb::Date(), QTime(0, 0)));
            std::vector<EventEntry> shown;
            shown.reserve(entries.size());
            for (EventEntry& e : entries) {
                if (InView(e.day, today))
                    shown.push_back(std::move(e));
            }
            std::stable_sort(shown.begin(), shown.end(), ListsBefore);
            gEventDateLines.reserve(static_cast<qsizetype>(shown.size()));
            for (const EventEntry& e : shown)
                gEventDateLines.append(e.line);
            // The texts that were no date leave no error behind.
            vb::Err().Clear();
            vb::Screen::SetMousePointer(vb::vbDefault);
            for (qsizetype f = 0; f < files.size(); ++f) {
                if (!failures[f])
                    continue;
                vb::TryCatch([&] { vb::Raise(failures[f]); },
                             [&] { ShowProgramError(files[f] + QStringLiteral(":ReadEventDates")); });
            }
        },
        [] {
            vb::Screen::SetMousePointer(vb::vbDefault);
            ShowProgramError(QStringLiteral("ReadEventDates"));
        });
}

void ResetEventDatesState()
{
    gShowExpiredOnly = false;
    gShowNext10Days = false;
    gEventDateLines.clear();
}
