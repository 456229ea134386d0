// Fuzz target: an address list of the three plain kinds (fields on lines,
// commas, tabs) copied to the clipboard and imported through the address
// window: the first byte chooses the list type, the second the book and the
// categories, the rest is the clipboard's bytes; the first records are saved
// or skipped in turn.
#include <cstddef>
#include <cstdint>

#include "import_window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    fuzz::ImportThroughTheWindow(data[0] % 3, data[1], data + 2, size - 2);
    return 0;
}
