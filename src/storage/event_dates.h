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

// Whether the proposals folder held a proposal file to list.
enum class EventDatesFound { Listed, NoProposals };
// Fills gEventDateLines from the "*.qef" files of gProposalsFolder for the
// chosen view. A file whose date box holds no recognisable date is in no view.
// With no proposal file at all the list stays empty, the mouse pointer stays
// the hourglass and NoProposals is returned: ReadEventDates
// (document/event_date_list.h) says so. Otherwise the mouse pointer is the
// hourglass while it runs. Errors are reported as "ReadEventDates"; the list
// then keeps what was added before the error.
EventDatesFound ListEventDates();
