// The list of proposals by event date as the user asks for it: the scan of
// storage/event_dates.h, and what is said when there is no proposal at all.
#pragma once

// Fills gEventDateLines for the chosen view (ListEventDates). With no
// proposal file at all: shows "No Events Found", leaves the list empty and
// sets both view flags False. The mouse pointer is the hourglass while it
// runs. A proposal file that cannot be read is reported as
// "<file>:ReadEventDates" after the others are listed; other errors as
// "ReadEventDates", the list then empty.
void ReadEventDates();
