// Fuzz target: a deposits file, read as the program reads it.
#include <cstddef>
#include <cstdint>

#include "document/companion_files.h"
#include "fuzz_support.h"
#include "storage/deposits_file.h"
#include "shared/proposal_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Prepare();
    fuzz::WriteInput(fuzz::ProposalsFolder() + QStringLiteral("Smith.dep"), data, size);
    gDepositFileName = QStringLiteral("Smith.dep");
    ReadDepositInfo();
    fuzz::Finish();
    return 0;
}
