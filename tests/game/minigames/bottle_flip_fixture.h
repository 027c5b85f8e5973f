#pragma once
// Opens a bottle flip scene the way the unlock panel does (additively over
// a host screen) and throws the bottle with real pointer input.
#include <string>

#include "engine/core/math.h"
#include "support/game_fixture.h"

namespace nail {
class BottleFlip;
}

namespace test {

class BottleFlipFixture : public GameFixture {
 protected:
  // Loads `scene` over the running screen; false when it did not open.
  bool OpenGame(const std::string& scene);
  // Unloads the running game and opens it afresh (the replay without an ad).
  bool Reopen();
  nail::BottleFlip* game() const;
  // Presses at `from` (screen pixels, y up), moves to `to` over a few frames
  // and lets go.
  void Drag(eng::Vec2 from, eng::Vec2 to);
  // Runs frames until the thrown bottle has come to rest (and the reset after
  // a lost attempt is done) or the game is over; false after `seconds`.
  bool WaitForRest(double seconds = 20);

  // Puts the bottle upright on the target (where a winning throw ends),
  // lets it settle there, then marks a throw in flight so the next physics
  // step finds it at rest: what a lucky throw looks like to the game.
  void StandOnTarget();
  // The same at the bottle's start, on the floor.
  void StandAtStart();
  // Puts the bottle at `at`, turned by `degrees`, and lets it settle (no throw marked).
  void PlaceBottle(eng::Vec2 at, float degrees = 0);
  // Where a bottle stands upright on the target.
  eng::Vec2 TargetSpot() const;
  // Frames until the bottle stands still (asleep), at most `seconds`.
  void Settle(double seconds = 3);
  // How often `clip` ("Sounds/...") was started since the log was cleared.
  static int Plays(const std::string& clip);

  std::string scene_;
};

}  // namespace test
