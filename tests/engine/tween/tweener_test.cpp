// Single-value tweens: timing, eases, loops, callbacks and control, driven
// frame by frame at 1/60 s.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/tween_fixture.h"

namespace eng::testing {
namespace {

using tween::Ease;
using tween::LoopType;
using tween::TweenerHandle;

// The halfway check allows a small error, but the end is compared with ==, so the last update has
// to give the target itself and not the result of an interpolation that may round. Frame 59 is
// checked as well, because step lengths that add up inexactly could otherwise finish the tween a
// frame early.
TEST_F(TweenTest, LinearMoveIsHalfwayAtHalfTimeAndExactlyAtTheEndOnTheLastFrame) {
  GameObject* go = Make("hand", {0, 0, 0});
  int completed = 0;
  auto t = tween::Move(T(go), {0.14f, 2.76f, -1}, 1.0)->SetEase(Ease::Linear)->OnComplete([&] { ++completed; });

  Frames(30);
  EXPECT_TRUE(Near(T(go).position(), {0.07f, 1.38f, -0.5f}, 1e-5f));
  Frames(29);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(t->IsPlaying());
  Frames(1);  // 60 frames of 1/60 s make the whole second
  EXPECT_EQ(T(go).position(), Vec3(0.14f, 2.76f, -1));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t->IsActive());  // auto-killed once done
  // More frames after the end show that a finished tween neither runs again nor repeats its
  // callback.
  Frames(5);
  EXPECT_EQ(completed, 1);
}

// Quadratic out is 1 - (1 - t)^2, so at t = 0.5 it gives 0.75, and 0.75 of the way from 0 to 4 is
// 3. A linear tween would be at 2 here.
TEST_F(TweenTest, DefaultEaseIsQuadraticOut) {
  GameObject* go = Make("star");
  auto t = tween::MoveX(T(go), 4, 1.0);
  EXPECT_EQ(t->ease(), Ease::OutQuad);
  Frames(30);
  EXPECT_NEAR(X(go), 3.0f, 1e-4f);  // three quarters of the way at half time
}

// Every transform tween, on a child whose parent is offset so that world and
// local values differ: halfway and end, linear.
TEST_F(TweenTest, EachTransformTweenDrivesItsOwnValue) {
  // One row per tween function: start makes the tween, read fetches the value it should drive, and
  // half and end are that value after 30 and 60 frames.
  struct Case {
    std::string name;
    std::function<TweenerHandle(Transform&)> start;
    std::function<Vec3(const Transform&)> read;
    Vec3 half;
    Vec3 end;
  };
  auto worldPos = [](const Transform& t) { return t.position(); };
  auto local = [](const Transform& t) { return t.localPosition(); };
  auto scale = [](const Transform& t) { return t.localScale(); };
  const std::vector<Case> cases = {
      {"Move",
       [](Transform& t) {
         return tween::Move(t, {13, 3, 0}, 1);
       },
       worldPos,
       {12, 2, 0},
       {13, 3, 0}},
      {"MoveX", [](Transform& t) { return tween::MoveX(t, 15, 1); }, worldPos, {13, 1, 0}, {15, 1, 0}},
      {"MoveY", [](Transform& t) { return tween::MoveY(t, 5, 1); }, worldPos, {11, 3, 0}, {11, 5, 0}},
      {"LocalMove",
       [](Transform& t) {
         return tween::LocalMove(t, {3, 3, 2}, 1);
       },
       local,
       {2, 2, 1},
       {3, 3, 2}},
      {"LocalMoveX", [](Transform& t) { return tween::LocalMoveX(t, 3, 1); }, local, {2, 1, 0}, {3, 1, 0}},
      {"LocalMoveY", [](Transform& t) { return tween::LocalMoveY(t, -1, 1); }, local, {1, 0, 0}, {1, -1, 0}},
      {"Scale", [](Transform& t) { return tween::Scale(t, 3, 1); }, scale, {2, 2, 2}, {3, 3, 3}},
      {"ScaleVec",
       [](Transform& t) {
         return tween::Scale(t, Vec3{2, 3, 0}, 1);
       },
       scale,
       {1.5f, 2, 0.5f},
       {2, 3, 0}},
  };
  GameObject* parent = Make("hand", {10, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = CreateObject("nail", &T(parent));
    // With the parent at x = 10 this puts the child at world (11, 1, 0). Move to (13, 3, 0) is
    // therefore at (12, 2, 0) halfway, while LocalMove to (3, 3, 2) starts from (1, 1, 0) and is
    // at (2, 2, 1). A tween that mixed up the two spaces would miss its row.
    T(go).SetLocalPosition({1, 1, 0});
    c.start(T(go))->SetEase(Ease::Linear);
    Frames(30);
    EXPECT_TRUE(Near(c.read(T(go)), c.half));
    Frames(30);
    EXPECT_EQ(c.read(T(go)), c.end);
    Destroy(go);
    Frames(1);
  }
}

// Each tween may write its own axis only. The Y tween ends after half a second and the X tween
// runs on for another half, so an X tween that wrote back a whole position captured at its start
// would undo the -1. The z of 7 belongs to neither and has to survive.
TEST_F(TweenTest, SingleAxisMovesOnTheSameObjectCompose) {
  GameObject* go = Make("brush", {1, 1, 7});
  tween::MoveX(T(go), 3, 1)->SetEase(Ease::Linear);
  tween::MoveY(T(go), -1, 0.5)->SetEase(Ease::Linear);
  Seconds(1);
  EXPECT_EQ(T(go).position(), Vec3(3, -1, 7));
}

TEST_F(TweenTest, RotationTakesTheShortWayRoundUnlessRelative) {
  // Angles are in degrees about z, and half and end are compared round the circle. From 30 to 750
  // is no turn at all the short way, since 750 - 720 = 30. A relative 360 is taken as an amount,
  // so it passes 180 and ends where it began.
  struct Case {
    float from, to;
    bool relative;
    float half, end;
  };
  const Case cases[] = {
      {350, 10, false, 0, 10},        // +20 through 0, not -340
      {10, 350, false, 0, 350},       // -20
      {0, 270, false, 315, 270},      // -90
      {30, 30 + 720, false, 30, 30},  // already there
      {0, 360, true, 180, 0},         // by a full turn: it spins
      {0, -90, true, 315, 270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    GameObject* go = Make("sticker");
    T(go).SetEulerAngles({0, 0, c.from});
    // SetRelative comes after Rotate has already made the tween, so the choice between the short
    // way and the full amount can't be settled inside Rotate.
    tween::Rotate(T(go), {0, 0, c.to}, 1)->SetEase(Ease::Linear)->SetRelative(c.relative);
    Frames(30);
    EXPECT_TRUE(SameAngle(T(go).eulerAngles().z, c.half));
    Frames(30);
    EXPECT_TRUE(SameAngle(T(go).eulerAngles().z, c.end));
    Destroy(go);
  }
}

// The parent's 30 degrees tell the two calls apart. Turning a to 90 in the world leaves it 90 - 30
// = 60 locally, while turning b to 90 locally puts it at 30 + 90 = 120 in the world.
TEST_F(TweenTest, WorldAndLocalRotationDifferUnderARotatedParent) {
  GameObject* parent = Make("hand");
  T(parent).SetEulerAngles({0, 0, 30});
  GameObject* a = CreateObject("a", &T(parent));
  GameObject* b = CreateObject("b", &T(parent));
  tween::Rotate(T(a), {0, 0, 90}, 0.5);
  tween::LocalRotate(T(b), {0, 0, 90}, 0.5);
  Seconds(0.5);
  EXPECT_TRUE(SameAngle(T(a).eulerAngles().z, 90));
  EXPECT_TRUE(SameAngle(T(a).localEulerAngles().z, 60));
  EXPECT_TRUE(SameAngle(T(b).eulerAngles().z, 120));
}

TEST_F(TweenTest, StartIsCapturedWhenTheTweenStartsNotWhenMade) {
  GameObject* go = Make("nail", {0, 0, 0});
  // The delay fills 30 frames and the move the next 30. Starting from x = 2, halfway to 4 is 3; a
  // start captured when the tween was made would give 2 instead.
  auto absolute = tween::MoveX(T(go), 4, 1)->SetEase(Ease::Linear)->SetDelay(0.5);
  Frames(10);
  T(go).SetPosition({2, 0, 0});  // moved by something else during the delay
  Frames(19);
  EXPECT_EQ(X(go), 2);  // still waiting: 29 frames are less than 0.5 s
  Frames(1);            // the 30th starts it, from where it is now
  Seconds(0.5);
  EXPECT_NEAR(X(go), 3, 1e-4f);

  GameObject* other = Make("polish", {0, 0, 0});
  // A relative end is also worked out from the captured start: 5 + 2 = 7, where capturing at
  // creation would end at 2.
  tween::MoveX(T(other), 2, 0.5)->SetRelative();
  T(other).SetPosition({5, 0, 0});  // before its first update
  Seconds(0.5);
  EXPECT_EQ(X(other), 7);
}

TEST_F(TweenTest, ATweenMadeBetweenFramesPlaysTheWholeOfTheNextFrame) {
  GameObject* go = Make("gem");
  // At 60 units a second one frame is worth one unit, so a tween that used its first update only
  // to start would still read 0 below.
  tween::MoveX(T(go), 60, 1)->SetEase(Ease::Linear);
  EXPECT_EQ(X(go), 0);  // nothing happens until the world steps
  Frames(1);
  EXPECT_NEAR(X(go), 1, 1e-4f);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndOnTheFirstUpdateForAnyLoopCount) {
  // The steps column is the number of step callbacks expected from a single update. Three loops of
  // no length all finish in that update, giving 3 steps. Endless loops of no length count as one
  // step and do complete, unlike endless loops that take time.
  struct Case {
    int loops;
    int steps;
  };
  for (Case c : {Case{1, 1}, Case{3, 3}, Case{-1, 1}}) {
    SCOPED_TRACE(c.loops);
    GameObject* go = Make("nail", {0, 0, 0});
    int steps = 0, completed = 0;
    tween::Move(T(go), {1, 2, 3}, 0)->SetLoops(c.loops)->OnStepComplete([&] { ++steps; })->OnComplete([&] {
      ++completed;
    });
    Frames(1);
    EXPECT_EQ(T(go).position(), Vec3(1, 2, 3));
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(completed, 1);
    Frames(2);
    EXPECT_EQ(completed, 1);
    Destroy(go);
  }
}

// The 30th frame uses up the delay and, as the move takes no time, also jumps to the end and
// completes in that same update.
TEST_F(TweenTest, ZeroDurationWithADelayWaitsForTheDelay) {
  GameObject* go = Make("nail");
  bool done = false;
  tween::MoveX(T(go), 5, 0)->SetDelay(0.5)->OnComplete([&] { done = true; });
  Frames(29);
  EXPECT_FALSE(done);
  EXPECT_EQ(X(go), 0);
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(X(go), 5);
}

// A one-second linear MoveX from 0 towards 1 (or by 1), looped.
TEST_F(TweenTest, LoopTypesPlaceEachLoop) {
  // At 1.5 s each row is halfway through its second loop. Restart runs 0 to 1 again and yoyo runs
  // back from 1, so both read 0.5. Incremental carries on from 1 to 2 and reads 1.5. At the end
  // yoyo depends on parity: two loops finish at 0, three at 1.
  struct Case {
    std::string name;
    LoopType type;
    int loops;
    bool relative;
    float atOneAndAHalf;
    float atEnd;
  };
  const std::vector<Case> cases = {
      {"restart", LoopType::Restart, 2, false, 0.5f, 1},
      {"yoyo", LoopType::Yoyo, 2, false, 0.5f, 0},
      {"yoyo odd", LoopType::Yoyo, 3, false, 0.5f, 1},
      {"incremental by", LoopType::Incremental, 3, true, 1.5f, 3},
      {"incremental to", LoopType::Incremental, 3, false, 1.5f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = Make("nail", {0, 0, 0});
    int steps = 0, completed = 0;
    long completedFrame = 0;
    // The callbacks refer to variables of this pass of the loop, so the tween has to be finished
    // before the pass ends; the completion checks below confirm that it is.
    tween::MoveX(T(go), 1, 1)
        ->SetEase(Ease::Linear)
        ->SetRelative(c.relative)
        ->SetLoops(c.loops, c.type)
        ->OnStepComplete([&] { ++steps; })
        ->OnComplete([&] {
          ++completed;
          completedFrame = world.time().frameCount;
        });
    // Read before the first step, so a tween that plays from the very next frame completes exactly
    // 60 frames per loop after it.
    const long first = world.time().frameCount;
    Seconds(1.5);
    EXPECT_NEAR(X(go), c.atOneAndAHalf, 1e-4f);
    EXPECT_EQ(steps, 1);
    Seconds(c.loops - 1.5);
    EXPECT_EQ(X(go), c.atEnd);
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(completedFrame - first, 60 * c.loops);
    Destroy(go);
  }
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
  GameObject* go = Make("sparkle");
  int steps = 0;
  bool completed = false;
  auto t =
      tween::MoveX(T(go), 1, 1)->SetEase(Ease::Linear)->SetLoops(-1)->OnStepComplete([&] { ++steps; })->OnComplete([&] {
        completed = true;
      });
  // 630 frames make ten whole loops and half of the eleventh, hence ten steps and x at 0.5.
  Seconds(10.5);
  EXPECT_NEAR(X(go), 0.5f, 1e-3f);
  EXPECT_EQ(steps, 10);
  t->Complete();  // there is no end to jump to
  EXPECT_FALSE(completed);
  EXPECT_TRUE(t->IsPlaying());
}

TEST_F(TweenTest, CallbacksRunInTheTweenPhaseAfterLateUpdateInThisOrder) {
  std::vector<std::string> log;
  GameObject* go = Make("nail");
  go->AddComponent<FrameRecorder>(&log);
  int updates = 0;
  tween::MoveX(T(go), 1, 0.5)
      ->SetLoops(2)
      ->OnUpdate([&] { ++updates; })
      ->OnStepComplete([&] { log.push_back("step"); })
      ->OnComplete([&] { log.push_back("complete"); });
  // Two loops of 0.5 s take 60 frames; the 61st shows that no further update or callback follows
  // completion.
  Frames(61);
  EXPECT_EQ(updates, 60);  // one per frame that moved it
  // The log holds 61 late entries, two steps and one complete, so reaching back five from the end
  // stays inside it.
  std::vector<std::string> tail(log.end() - 5, log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"late 59", "late 60", "step", "complete", "late 61"}))
      << "the first loop's step is further back";
  EXPECT_EQ(std::count(log.begin(), log.end(), "step"), 2);
  auto firstStep = std::find(log.begin(), log.end(), "step");
  // The first loop's step comes straight after the LateUpdate of frame 30, so it runs within that
  // frame and not at the start of the next.
  EXPECT_EQ(*(firstStep - 1), "late 30");
}

// 15 frames give 0.25 s, the 30 paused ones add nothing, and 15 more reach 0.5. Had time kept
// counting through the pause, the tween would be finished by then.
TEST_F(TweenTest, PauseHoldsThePlaceAndPlayResumes) {
  GameObject* go = Make("nail");
  auto t = tween::MoveX(T(go), 1, 1)->SetEase(Ease::Linear);
  Frames(15);
  t->Pause();
  EXPECT_FALSE(t->IsPlaying());
  Frames(30);
  EXPECT_NEAR(X(go), 0.25f, 1e-4f);
  EXPECT_NEAR(t->Elapsed(), 0.25, 1e-9);
  t->Play();
  Frames(15);
  EXPECT_NEAR(X(go), 0.5f, 1e-4f);
}

TEST_F(TweenTest, KillCompleteAndKillWithCompleteEndDifferently) {
  // The x column is where the object stands after act is called at a quarter of the way: a plain
  // Kill leaves it at 0.25 without a completion, the other two jump to 1 and complete once.
  struct Case {
    std::string name;
    std::function<void(tween::Tween&)> act;
    float x;
    int completions;
  };
  const std::vector<Case> cases = {
      {"Kill", [](tween::Tween& t) { t.Kill(); }, 0.25f, 0},
      {"Kill(true)", [](tween::Tween& t) { t.Kill(true); }, 1, 1},
      {"Complete", [](tween::Tween& t) { t.Complete(); }, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = Make("nail");
    int completions = 0;
    auto t = tween::MoveX(T(go), 1, 1)->SetEase(Ease::Linear)->OnComplete([&] { ++completions; });
    Frames(15);
    c.act(*t);
    EXPECT_NEAR(X(go), c.x, 1e-4f);
    EXPECT_EQ(completions, c.completions);
    EXPECT_FALSE(t->IsActive());
    // Long enough for a tween that had survived act to reach its end, move the object and complete
    // again.
    Frames(60);
    EXPECT_NEAR(X(go), c.x, 1e-4f);
    EXPECT_EQ(completions, c.completions);
    Destroy(go);
  }
}

// A relative end needs a start to be added to, so Complete has to capture it although the delay
// has barely begun: 1 + 2 = 3.
TEST_F(TweenTest, CompletingATweenStillInItsDelayStartsItFirst) {
  GameObject* go = Make("nail", {1, 0, 0});
  int completions = 0;
  auto t = tween::MoveX(T(go), 2, 1)->SetRelative()->SetDelay(5)->OnComplete([&] { ++completions; });
  Frames(1);
  t->Complete();
  EXPECT_EQ(X(go), 3);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AKeptTweenStaysAfterFinishingAndRestartsFromItsCapturedStart) {
  GameObject* go = Make("nail", {0, 0, 0});
  int completions = 0;
  auto t = tween::MoveX(T(go), 1, 1)->SetEase(Ease::Linear)->SetAutoKill(false)->SetDelay(0.5)->OnComplete([&] {
    ++completions;
  });
  // 75 frames, of which the delay takes 30, leave 45 frames or 0.75 s of play.
  Seconds(1.25);
  EXPECT_NEAR(t->Elapsed(), 0.75, 1e-9);  // after the delay only
  Seconds(1);
  EXPECT_TRUE(t->IsActive());
  EXPECT_FALSE(t->IsPlaying());
  // A second more would bring the count to 1.75, but the elapsed time stops at the duration.
  EXPECT_EQ(t->Elapsed(), 1.0);
  EXPECT_EQ(tween::ActiveCount(), 1);

  // Moving the object must not change the captured start: Restart goes back to 0, not 7.
  T(go).SetPosition({7, 0, 0});
  t->Restart();
  EXPECT_EQ(X(go), 0);  // back to where it first started, at once
  Seconds(0.5 + 0.5);   // the delay plays again
  EXPECT_NEAR(X(go), 0.5f, 1e-4f);
  Seconds(0.5);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, ChangeEndValueReaimsAKeptTween) {
  GameObject* go = Make("nail", {0, 0, 0});
  auto t = tween::MoveX(T(go), 1, 1)->SetEase(Ease::Linear)->SetAutoKill(false);
  Seconds(1);
  ASSERT_TRUE(t->IsComplete());

  // Re-aiming also rewinds and sets the finished tween going, with no Play or Restart. From 1 to 3
  // it's at 2 after half a second.
  t->ChangeEndValue(3.0f, true);  // from here, now at 1
  Seconds(0.5);
  EXPECT_NEAR(X(go), 2, 1e-4f);
  // Time goes back to zero here too: halfway from 1 to 5 is 3. Without the rewind this half second
  // would already end at 5, and with a fresh start at 2 it would be at 3.5.
  t->ChangeEndValue(5.0f, false);  // keeps the start it had: 1
  Seconds(0.5);
  EXPECT_NEAR(X(go), 3, 1e-4f);
  Seconds(0.5);
  EXPECT_EQ(X(go), 5);
  EXPECT_TRUE(t->IsComplete());

  t->ChangeEndValue(Vec3{1, 1, 1}, true);  // the wrong kind: ignored
  Frames(1);
  EXPECT_EQ(X(go), 5);
}

TEST_F(TweenTest, AFollowTweenReaimedEveryFrameClosesInOnAMovingGoal) {
  GameObject* follower = Make("brush", {0, 0, 0});
  GameObject* goal = Make("finger", {10, 0, 0});
  auto t = tween::Move(T(follower), T(goal).position(), 0.25)->SetEase(Ease::Linear)->SetAutoKill(false);
  float previousGap = 10;
  for (int i = 0; i < 120; ++i) {
    T(goal).SetPosition({10, 0.05f * i, 0});
    // A new start each frame means that one frame is always 1/15 of a fresh 0.25 s tween. The gap
    // g thus settles where (g + 0.05) * 14/15 = g, which is 0.7.
    t->ChangeEndValue(T(goal).position(), true);
    Frames(1);
    const float gap = (T(goal).position() - T(follower).position()).Length();
    // The gap is checked for shrinking only while the 10 units along x dominate. Later the lag
    // along y is still growing towards 0.7, and the whole gap can creep up with it.
    if (i < 60) {
      EXPECT_LT(gap, previousGap);
    }
    previousGap = gap;
  }
  // Each frame covers 1/15 of the gap; the goal's drift of 0.05 per frame
  // leaves a steady lag of 0.05 * 14 behind it.
  EXPECT_NEAR(previousGap, 0.7f, 0.01f);
  EXPECT_TRUE(t->IsActive());
}

}  // namespace
}  // namespace eng::testing
