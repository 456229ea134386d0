// Fuzz target: the event-date scan of a proposal file, read as the program reads it.
#include <cstddef>
#include <cstdint>

#include "document/event_date_list.h"
#include "fuzz_support.h"
#include "storage/preferences.h"
#include "storage/event_dates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Prepare();
    const QString path = fuzz::ProposalsFolder() + QStringLiteral("Smith.qef");
    fuzz::WriteInput(path, data, size);
    // The scan lists the proposals folder.
    fuzz::RequireSameFile(path, gProposalsFolder + QStringLiteral("Smith.qef"));
    ReadEventDates();
    fuzz::Finish();
    return 0;
}
