// Fuzz target: a footnotes file, read as the program reads it.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "document/companion_files.h"
#include "storage/footnotes_file.h"
#include "shared/proposal_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Prepare();
    fuzz::WriteInput(fuzz::ProposalsFolder() + QStringLiteral("Smith.qxt"), data, size);
    gProposalBaseName = QStringLiteral("Smith");
    OpenFootnoteFile();
    fuzz::Finish();
    return 0;
}
