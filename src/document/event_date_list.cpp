#include "document/event_date_list.h"

#include "platform/dialogs.h"
#include "platform/units.h"
#include "storage/event_dates.h"

void ReadEventDates()
{
    if (ListEventDates() != EventDatesFound::NoProposals)
        return;
    vb::MsgBox(QStringLiteral("No Events Found"), vb::vbOKOnly);
    vb::Screen::SetMousePointer(vb::vbDefault);
    gShowExpiredOnly = false;
    gShowNext10Days = false;
}
