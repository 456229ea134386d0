// Fuzz target: a layout property file, read as the program reads it.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "document/new_proposal.h"
#include "storage/property_file.h"
#include "storage/proposal_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Prepare();
    fuzz::WriteInput(fuzz::ProposalsFolder() + QStringLiteral("Smith.qpf"), data, size);
    StartNewFile();
    gProposalBaseName = QStringLiteral("Smith");
    gProposalFileName = QStringLiteral("Smith.qef");
    ReadFileProperties();
    fuzz::Finish();
    return 0;
}
