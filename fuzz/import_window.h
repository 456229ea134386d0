// What the two import targets share: a list imported through the address
// window as a user does it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Puts `data` on the clipboard as a copied file's bytes, opens the address
// book and its import panel (into the business book when bit 0 of `choices`
// is set), drops the categories of the other bits, chooses list type
// `listType` (0 to 3), begins, and saves or skips the first records.
void ImportThroughTheWindow(int listType, int choices, const uint8_t* data, size_t size);

}  // namespace fuzz
