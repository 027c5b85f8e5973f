#pragma once
// Checks of the engine's written contracts, on in every build. A broken
// contract is a programming error that would otherwise corrupt state
// quietly (objects touched from a file writer's thread, a scene built in
// the middle of a frame's update): it is logged with the place and the
// program stops, so tests and the sanitizer build catch it where it happens.
#include <source_location>

namespace eng::contract {

// The thread that made the first world is the main thread.
void NoteMainThread();
bool OnMainThread();
// Whether the main thread is known yet (until then every thread counts as it).
bool MainThreadKnown();

[[noreturn]] void Broken(const char* what, std::source_location where);

inline void ExpectMainThread(const char* what, std::source_location where = std::source_location::current()) {
  if (!OnMainThread()) Broken(what, where);
}
inline void Expect(bool holds, const char* what, std::source_location where = std::source_location::current()) {
  if (!holds) Broken(what, where);
}

}  // namespace eng::contract
