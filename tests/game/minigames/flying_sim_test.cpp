// Seeded flights through the real flying scene, headless: the game must be
// winnable for a child who reacts a little late, and not by tapping at random.
#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "game/minigames/flying/bird.h"
#include "game/minigames/flying/columns.h"
#include "game/minigames/flying/flying_tuning.h"
#include "game/minigames/flying/game_controller.h"
#include "mini_game_fixture.h"

namespace {

using nail::GameController;

// What the child sees in one frame.
struct Seen {
  float y = 0, vy = 0, gapMiddle = 0;
};

// Each flight opens the scene afresh and repeats one loop: look at the scene, let the policy
// decide, feed the pointer, advance one frame. The history is newest first, so an index is a delay
// in frames: history[15] is what the screen showed 15 frames ago.
class FlyingSimTest : public test::MiniGameFixture {
 protected:
  using Policy = std::function<bool(const std::deque<Seen>& history, double sinceTap)>;

  struct Flight {
    bool won = false;
    int best = 0;
  };

  Seen Look() const {
    Seen s;
    auto* bird = eng::FindObjectOfType<nail::Bird>();
    auto* pool = eng::FindObjectOfType<nail::ColumnPool>();
    auto* cam = eng::FindObject("flyingCamera")->GetComponent<eng::Camera>();
    if (!bird || !pool || !cam) return s;
    s.y = bird->transform().position().y;
    if (auto* rb = bird->rb2d.get()) s.vy = rb->velocity().y;
    const float birdX = bird->transform().position().x;
    // The right edge of the camera's view: a pair beyond it cannot be seen yet, so it must not
    // steer the policy.
    const float right = cam->transform().position().x + cam->orthographicSize * cam->aspect();
    float nearest = 1e9f;
    // With no pair to aim for, the target is halfway between the ceiling and the ground.
    s.gapMiddle = (nail::flying::kCeiling + nail::flying::kGroundTop) / 2;
    for (const auto& pair : pool->columns) {
      const eng::Vec3 p = pair->transform().position();
      // A pair still counts until the flyer's trailing edge has cleared it; after that the next
      // pair gives the gap.
      if (p.x + nail::flying::kColumnWidth < birdX - nail::flying::kBirdRadius || p.x > right) continue;
      if (p.x < nearest) nearest = p.x, s.gapMiddle = p.y;
    }
    return s;
  }

  // Plays one flight to its end. `best` is gathered only while the flight runs, because a lost one
  // ends with its score set back to 0.
  Flight Fly(const Policy& wantsTap) {
    Flight f;
    EXPECT_TRUE(Open("FlappyBird", [] { return GameController::instance && eng::FindObjectOfType<nail::Bird>(); }));
    const eng::Vec2 at{eng::Screen::width() * 0.5f, eng::Screen::height() * 0.4f};
    std::deque<Seen> history;
    double sinceTap = 1e9;
    bool pressed = false;
    // At most 5400 frames, 90 s of play; running out is reported as a failure.
    for (int frame = 0; frame < 90 * 60; ++frame) {
      GameController* game = GameController::instance.get();
      if (!game) break;
      if (game->gameOver) {
        f.won = game->score >= game->targetScore;
        return f;
      }
      f.best = std::max(f.best, game->score);
      history.push_front(Look());
      // Two seconds of history, far more than the 15 frames the late tapper looks back.
      if (history.size() > 120) history.pop_back();
      bool press = false;
      // A press lasts one frame and the next is always a release, so that two taps never merge
      // into one long touch. Once the target score is reached nobody taps, and the flyer drops to
      // end the flight.
      if (!pressed && !game->gameStart)
        press = true;  // the first touch starts the flight
      else if (!pressed && game->score < game->targetScore)
        press = wantsTap(history, sinceTap);
      eng::Input::FeedPointer(at, press);
      pressed = press;
      if (press) sinceTap = 0;
      Frames(1);
      sinceTap += 1.0 / 60;
    }
    ADD_FAILURE() << "the flight never ended";
    return f;
  }

  // Wins out of `n` flights.
  int Wins(int n, const Policy& policy, int* best = nullptr) {
    int wins = 0, top = 0;
    for (int i = 0; i < n; ++i) {
      Flight f = Fly(policy);
      wins += f.won;
      top = std::max(top, f.best);
    }
    if (best) *best = top;
    return wins;
  }
};

TEST_F(FlyingSimTest, AChildTappingAQuarterSecondLateWhenTheFlyerSinksBelowTheGapWinsMostFlights) {
  constexpr int kLate = 15;  // frames: 0.25 s
  const int wins = Wins(200, [](const std::deque<Seen>& h, double sinceTap) {
    // Reading h[15] needs at least 16 entries. The starting touch also sets sinceTap to 0, so the
    // first tap of the policy waits too.
    if (h.size() <= kLate || sinceTap < 0.25) return false;  // a tap's effect is seen a quarter second on
    const Seen& seen = h[kLate];
    return seen.vy < 0 && seen.y < seen.gapMiddle;
  });
  std::printf("late tapper: %d of 200 flights won\n", wins);
  EXPECT_GE(wins, 100);
}

TEST_F(FlyingSimTest, TappingAtRandomAlmostNeverWins) {
  // One generator runs on through all 200 flights, so they do not repeat the same taps.
  std::mt19937 rng(18);
  // About as many touches a second as the late tapper makes.
  std::bernoulli_distribution tap(2.2 / 60);
  int best = 0;
  const int wins = Wins(
      200, [&](const std::deque<Seen>&, double) { return tap(rng); }, &best);
  std::printf("random tapper: %d of 200 flights won (best score %d)\n", wins, best);
  EXPECT_LE(wins, 10);
}

}  // namespace
