// Writes the program does not wait for: the automatic backup copy, written
// every few keys while the user types, would otherwise hold each of those keys
// for the disk's sync. One writer thread runs the writes in the order given.
//
// Anything that reads, replaces or removes files a background write may touch
// first calls FinishBackgroundWrites (the layer's Kill does, and so do the
// program's own file replacements), so the writes keep their order with the
// program's other file work; the program's end waits for them too.
#pragma once

#include <functional>

#include "platform/errors.h"

namespace vb {

// Runs `write` on the writer thread after every write given before it and
// returns at once. When `write` raises an Error, `failed` runs with it on the
// program's own thread: from its event loop, or in FinishBackgroundWrites.
void WriteInBackground(std::function<void()> write, std::function<void(const Error&)> failed);

// Waits until every write given so far is done, then runs the `failed` of
// those that failed (if not run yet). Cheap when nothing is pending.
void FinishBackgroundWrites();

}  // namespace vb
