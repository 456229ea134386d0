// Fuzz target: the printer offsets file, read as the program reads it.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "document/printer_offsets.h"
#include "storage/printer_offsets_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Prepare();
    fuzz::WriteInput(fuzz::ProposalsFolder() + QStringLiteral("PrinterOffsets.txt"), data, size);
    ReadPrinterOffsets();
    fuzz::Finish();
    return 0;
}
