// Fuzz target: a layout property file, read as the program reads it.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "document/property_file.h"
#include "shared/proposal_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Prepare();
    fuzz::WriteInput(fuzz::ProposalsFolder() + QStringLiteral("Smith.qpf"), data, size);
    // (No new-proposal reset between inputs: it is slow, and a reader must
    // cope with whatever the pages hold.)
    gProposalBaseName = QStringLiteral("Smith");
    gProposalFileName = QStringLiteral("Smith.qef");
    ReadFileProperties();
    fuzz::Finish();
    return 0;
}
