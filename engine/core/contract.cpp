/*
 * Remembers one thread as the main one, and reports a broken contract before aborting.
 */
#include "engine/core/contract.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/core/log.h"

namespace eng::contract {
namespace {
std::atomic<bool> gNoted{false};
std::thread::id gMain;
}  // namespace

void NoteMainThread() {
  // The first call wins; later ones leave gMain as it is, whichever thread they come from.
  if (gNoted.exchange(true)) return;
  gMain = std::this_thread::get_id();
}

bool MainThreadKnown() { return gNoted.load(std::memory_order_acquire); }

bool OnMainThread() { return !gNoted.load(std::memory_order_acquire) || std::this_thread::get_id() == gMain; }

void Broken(const char* what, std::source_location where) {
  log::error("Engine contract broken: {} ({}:{})", what, where.file_name(), where.line());
  // Written to stderr directly as well, because the logger's console level can be set to off.
  std::fprintf(stderr, "Engine contract broken: %s (%s:%u)\n", what, where.file_name(),
               static_cast<unsigned>(where.line()));
  std::abort();
}

}  // namespace eng::contract
