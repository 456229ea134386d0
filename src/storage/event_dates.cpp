#include "storage/event_dates.h"
#include "platform/program_state.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ansi.h"
#include "platform/errors.h"
#include "platform/file_heads.h"
#include "platform/files.h"
#include "platform/vbdates.h"
#include "platform/vbformat.h"
#include "storage/preferences.h"

namespace {

// What this file keeps between calls, put back as a whole by the reset.
struct EventDatesState {
    bool showExpiredOnly = false;
    bool showNext10Days = false;
    QStringList eventDateLines{};
    bool operator==(const EventDatesState&) const = default;
};
EventDatesState& TheEventDatesState() { return vb::ProgramState<EventDatesState>(); }

}  // namespace

bool& gShowExpiredOnly = TheEventDatesState().showExpiredOnly;
bool& gShowNext10Days = TheEventDatesState().showNext10Days;
QStringList& gEventDateLines = TheEventDatesState().eventDateLines;

namespace {

// The event date field: the first 25 bytes of a proposal file.
constexpr int kDateFieldLength = 25;

struct EventEntry {
    long day = 0;       // whole days since 12/30/1899
    qsizetype file = 0; // index of the file name in the listing
};

// The whole day number of a date as the list orders it: the date's serial
// taken at single precision, its fraction (a time of day) dropped.
long DayNumberOf(const QDate& date, const QTime& time)
{
    const float serial = static_cast<float>(vb::DateToSerial(date, time));
    return static_cast<long>(std::floor(static_cast<double>(serial)));
}

// Orders as a sorted list box holding the day number followed by the line
// would: by day, then by the line's text without regard to letter case. On
// one day the lines begin with the same date, so their names decide; names
// that differ only in letter case come in the order of their characters.
struct ListsBefore {
    const QStringList& names;
    bool operator()(const EventEntry& a, const EventEntry& b) const
    {
        if (a.day != b.day)
            return a.day < b.day;
        const QString& x = names[a.file];
        const QString& y = names[b.file];
        const int c = QString::compare(x, y, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : x < y;
    }
};

// The date as the list shows it, "mmm/dd/yyyy" ("Jun/05/2021").
QString ListDateText(const QDate& date)
{
    static const QStringList months = [] {
        QStringList names;
        for (int m = 1; m <= 12; ++m)
            names << vb::MonthName(m, true);
        return names;
    }();
    QString text;
    text.reserve(11);
    text += months[date.month() - 1];
    text += u'/';
    if (date.day() < 10)
        text += u'0';
    text += QString::number(date.day());
    text += u'/';
    text += QString::number(date.year());
    return text;
}

// The day number of an event date field; false when it holds no
// recognisable date (empty, or a text that is no date).
bool EventDayOf(const QByteArray& field, long* day)
{
    const QString trimmed = vb::FromAnsi(field).trimmed();
    if (trimmed.isEmpty())
        return false;
    QDate date;
    QTime time;
    if (!vb::TryDateParts(trimmed, &date, &time))
        return false;
    *day = DayNumberOf(date, time);
    return true;
}

// A list line: the date as the list shows it, a TAB and the file name.
QString ListLine(const QString& formattedDate, const QString& name)
{
    QString line;
    line.reserve(formattedDate.size() + 1 + name.size());
    line += formattedDate;
    line += u'\t';
    line += name;
    return line;
}

QString ListDateOfDay(long day)
{
    return ListDateText(vb::DateFromSerial(static_cast<double>(day)).date());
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

EventDatesListing ListEventDates()
{
    EventDatesListing listing;
    // The names in any order: the list is sorted once, at its end.
    const QStringList files = vb::DirUnsorted(gProposalsFolder, QStringLiteral("*.qef"), vb::vbNormal);
    if (files.isEmpty()) {
        listing.found = EventDatesFound::NoProposals;
        return listing;
    }

    QList<int> failures;
    const QList<QByteArray> fields = vb::ReadFileHeads(gProposalsFolder, files, kDateFieldLength, &failures);
    std::vector<EventEntry> entries;
    entries.reserve(static_cast<size_t>(files.size()));
    const long today = DayNumberOf(vb::Date(), QTime(0, 0));
    for (qsizetype f = 0; f < files.size(); ++f) {
        if (failures[f]) {
            listing.unreadable.append({files[f], failures[f]});
            continue;
        }
        // A text that is no date is in no view; nothing is said about it.
        long day = 0;
        if (!EventDayOf(fields[f], &day))
            continue;
        if (InView(day, today))
            entries.push_back({day, f});
    }

    std::sort(entries.begin(), entries.end(), ListsBefore{files});
    // Only the lines shown are written out, each day's date once.
    listing.lines.reserve(static_cast<qsizetype>(entries.size()));
    long formattedDay = 0;
    QString formatted;
    for (const EventEntry& e : entries) {
        if (formatted.isEmpty() || e.day != formattedDay) {
            formatted = ListDateOfDay(e.day);
            formattedDay = e.day;
        }
        listing.lines.append(ListLine(formatted, files[e.file]));
    }
    // The texts that were no date leave no error behind.
    vb::Err().Clear();
    return listing;
}

QString EventDateLineOf(const QString& name)
{
    const QByteArray field = vb::ReadFileHeads(gProposalsFolder, {name}, kDateFieldLength).value(0);
    long day = 0;
    const bool dated = EventDayOf(field, &day);
    // The texts that were no date leave no error behind.
    vb::Err().Clear();
    return dated ? ListLine(ListDateOfDay(day), name) : QString();
}
