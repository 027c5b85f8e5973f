// Compiled into every test binary: headless drivers and the baked resource
// store, whether the tests run under ctest or by hand.
#include <cstdlib>

#include "game/game.h"

namespace {
struct TestEnvironment {
  TestEnvironment() {
    eng::SetIdentity(nail::GameIdentity());
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("NAILSALON_RESOURCES", NS_RESOURCE_DIR, 0);
    // Every game booted here checks for a promotion update: never at the
    // maker's server. Nothing listens on the discard port, so the check
    // ends at once; tests of the update start a server of their own.
    setenv("NAILSALON_PROMOTION_SERVER", "http://127.0.0.1:9", 0);
  }
};
const TestEnvironment kEnvironment;
}  // namespace
