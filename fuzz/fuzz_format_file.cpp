// Fuzz target: a format file, read as the program reads it.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "document/format_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Prepare();
    const QString path = fuzz::ProposalsFolder() + QStringLiteral("Wedding.fmt");
    fuzz::WriteInput(path, data, size);
    // (No new-proposal reset between inputs: it is slow, and a reader must
    // cope with whatever the pages hold.)
    gFormatFile = QStringLiteral("Wedding.fmt");
    OpenFormatFile();
    fuzz::RequireSameFile(path, gFormatOnViewFolder + gFormatOnViewFile);
    fuzz::Finish();
    return 0;
}
