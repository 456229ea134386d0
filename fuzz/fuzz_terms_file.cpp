// Fuzz target: a frequent terms file, read as the program reads it.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "document/terms_reading.h"
#include "shared/preference_targets.h"
#include "storage/terms_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Prepare();
    fuzz::WriteInput(fuzz::ProposalsFolder() + QStringLiteral("Default Terms.fut"), data, size);
    gFUTFile = QStringLiteral("Default Terms.fut");
    ReadFrequentlyUsedTerms();
    fuzz::Finish();
    return 0;
}
