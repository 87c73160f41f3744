#pragma once

// A request to stop, set from the installer tool's SIGTERM/SIGINT handler. Long steps of the
// bundle layer (copying, unpacking, hashing) ask for it between pieces of work, so that the
// tool can undo what it did instead of dying in the middle.

namespace halvmark::bundle {

// Async-signal-safe.
void requestInterruption() noexcept;
bool interruptionRequested() noexcept;
// How many stops were requested so far: work that starts after a stop (undoing, cleaning up)
// ends early only on a further one.
unsigned interruptionCount() noexcept;
// Throws BundleError (io) "Die Installation wurde unterbrochen." when a stop was requested.
void throwIfInterrupted();

} // namespace halvmark::bundle
