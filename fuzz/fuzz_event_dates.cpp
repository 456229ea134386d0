// Fuzz target: the event-date scan of a proposal file, read as the program reads it.
#include <cstddef>
#include <cstdint>

#include "document/event_date_list.h"
#include "fuzz_support.h"
#include "storage/event_dates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Prepare();
    fuzz::WriteInput(fuzz::ProposalsFolder() + QStringLiteral("Smith.qef"), data, size);
    ReadEventDates();
    fuzz::Finish();
    return 0;
}
