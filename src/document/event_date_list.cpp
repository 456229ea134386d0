/*
 * Fills gEventDateLines from ListEventDates, showing the hourglass while it lists. Each unreadable
 * proposal file is reported afterwards under its own name. With no proposals at all, "No Events
 * Found" is shown and both date filters are cleared.
 */
#include "document/event_date_list.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/units.h"
#include "shared/error_report.h"
#include "storage/event_dates.h"

void ReadEventDates()
{
    vb::Screen::SetMousePointer(vb::vbHourglass);
    gEventDateLines.clear();
    EventDatesFound found = EventDatesFound::Listed;
    // A listing error restores the pointer and is reported; found stays Listed, so no message
    // follows.
    vb::TryCatch(
        [&found] {
            const EventDatesListing listing = ListEventDates();
            found = listing.found;
            // No proposals: the lines stay empty and the pointer stays the hourglass.
            if (found == EventDatesFound::NoProposals)
                return;
            gEventDateLines = listing.lines;
            vb::Screen::SetMousePointer(vb::vbDefault);
            // A file that can't be read is reported once the others are listed.
            for (const UnreadableProposal& unreadable : listing.unreadable)
                RunReported(unreadable.file + QStringLiteral(":ReadEventDates"),
                            [&unreadable] { vb::Raise(unreadable.error); });
        },
        [] {
            vb::Screen::SetMousePointer(vb::vbDefault);
            ShowProgramError(QStringLiteral("ReadEventDates"));
        });
    if (found != EventDatesFound::NoProposals)
        return;
    // The pointer stays the hourglass until the message is answered.
    vb::MsgBox(QStringLiteral("No Events Found"), vb::vbOKOnly);
    vb::Screen::SetMousePointer(vb::vbDefault);
    // After no events, neither date filter stays on.
    gShowExpiredOnly = false;
    gShowNext10Days = false;
}
