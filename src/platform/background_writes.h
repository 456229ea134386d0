// Writes the program does not wait for: the automatic backup copy, written
// every few keys while the user types, would otherwise hold each of those keys
// for the disk's sync. One writer thread runs the writes in the order given.
//
// A background write replaces its file atomically, so a plain read sees the
// whole file as it was before or after it and does not wait. What must come
// after the writes waits for them with FinishBackgroundWrites: the layer's
// Kill, Name and FileCopy, the program's own atomic replacements and copies,
// opening a proposal, and the program's end.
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
