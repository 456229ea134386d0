// The constants of the classic model that need no screen: twips per inch,
// and "Normal", shared by the file attributes and the window states.
#pragma once

namespace vb {

constexpr int kTwipsPerInch = 1440;

// "Normal": the plain file attribute and the normal window state alike.
constexpr int vbNormal = 0;

}  // namespace vb
