// Fuzz target: a proposal file, read as the program reads it.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "storage/preferences.h"
#include "document/proposal_open.h"
#include "shared/proposal_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Prepare();
    const QString path = fuzz::ProposalsFolder() + QStringLiteral("Smith.qef");
    fuzz::WriteInput(path, data, size);
    gSelectedFile = QStringLiteral("Smith.qef");
    // The open reads the file chosen in the folder the browser lists.
    fuzz::RequireSameFile(path, gCurrentFolder + gSelectedFile);
    // (No new-proposal reset between inputs: it is slow, and a reader must
    // cope with whatever the pages hold.)
    OpenEventFile();
    fuzz::Finish();
    return 0;
}
