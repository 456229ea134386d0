// Fuzz target: an address book exported as CSV, copied to the clipboard and
// imported through the address window into the personal or the business
// book (the first byte chooses, with the categories); the rest is the
// clipboard's bytes; the first records are saved or skipped in turn.
#include <cstddef>
#include <cstdint>

#include "import_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    fuzz::ImportThroughTheWindow(3, data[0], data + 1, size - 1);
    return 0;
}
