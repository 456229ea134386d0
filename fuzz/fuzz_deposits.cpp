// Fuzz target: a deposits file, read as the program reads it.
#include <cstddef>
#include <cstdint>

#include "document/companion_files.h"
#include "document/proposal_on_view.h"
#include "fuzz_support.h"
#include "shared/proposal_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Prepare();
    const QString path = fuzz::ProposalsFolder() + QStringLiteral("Smith.dep");
    fuzz::WriteInput(path, data, size);
    ViewProposalFile(fuzz::ProposalsFolder(), QStringLiteral("Smith.qef"), false);
    fuzz::RequireSameFile(path, DepositFileFolder() + DepositFileName());
    ReadDepositInfo();
    fuzz::Finish();
    return 0;
}
