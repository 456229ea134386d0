// The list of proposals by event date: every proposal file of the proposals
// folder, by the date typed into page 1's event date box, in one of three
// views (all, expired, within ten days from today). Only the first field of
// each file (25 bytes) is read, so the scan stays fast for many proposals.
#pragma once

#include <QString>
#include <QStringList>

// The view the next scan builds (the callers set them first). Both False: all
// proposals; gShowExpiredOnly wins when both are True.
extern bool& gShowExpiredOnly;
extern bool& gShowNext10Days;

// The lines the event dates window shows, in date order: the event date as
// "mmm/dd/yyyy", a TAB and the proposal's file name with its extension.
// Proposals of the same date are ordered by file name, letter case ignored.
extern QStringList& gEventDateLines;

// The file name of a list line: the text after its first TAB.
QString EventDateLineFileName(const QString& line);

// The line any view would show for the proposal file `name` of
// gProposalsFolder as it is now (its event date read again); "" when its
// date box holds no recognisable date. Raises when the file cannot be read:
// 53 when it is missing.
QString EventDateLineOf(const QString& name);

// Whether the proposals folder held a proposal file to list.
enum class EventDatesFound { Listed, NoProposals };
// A proposal file whose date could not be read, and the error number met.
struct UnreadableProposal {
    QString file;
    int error = 0;
    bool operator==(const UnreadableProposal&) const = default;
};
// What a scan of the proposals folder found.
struct EventDatesListing {
    EventDatesFound found = EventDatesFound::Listed;
    QStringList lines;                        // as gEventDateLines shows them
    QList<UnreadableProposal> unreadable;     // in listing order; left out of the lines
};
// Lists the "*.qef" files of gProposalsFolder for the chosen view. A file
// whose date box holds no recognisable date is in no view; a file that cannot
// be read is left out and named in `unreadable`, without hiding the others.
// With no proposal file at all the listing is NoProposals. Raises when the
// folder cannot be listed. ReadEventDates (document/event_date_list.h) puts
// the lines into gEventDateLines and says what went wrong.
EventDatesListing ListEventDates();
