// Sequences: placement on the timeline, start values captured at the
// playhead, loops, nesting, control and targets going away mid-way.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/tween/tween_fixture.h"

namespace eng::testing {
namespace {

using tween::Ease;
using tween::LoopType;

// Start values are read when the playhead reaches a step, not when the sequence is built. The hand
// also has to hold still at A through the gap from 0.7 s to 1.4 s.
TEST_F(TweenTest, ADesignersTimelinePlaysEachStepFromWhereTheLastLeftOff) {
  // at t 0, move to A over 0.7 s; at t 1.4, move to B and scale to 1 over 1.5 s
  GameObject* hand = Make("hand", {0, 0, 0});
  T(hand).SetLocalScale({0.5f, 0.5f, 0.5f});
  const Vec3 a{0.14f, 2.76f, 0}, b{-1.2f, 0.4f, 0};
  long doneFrame = 0;
  auto s = tween::NewSequence()
               ->Insert(0, tween::Move(T(hand), a, 0.7))
               ->Insert(1.4, tween::Move(T(hand), b, 1.5)->SetEase(Ease::Linear))
               ->Insert(1.4, tween::Scale(T(hand), 1, 1.5)->SetEase(Ease::Linear))
               ->OnComplete([&] { doneFrame = world.time().frameCount; });
  // The end of the latest step, 1.4 + 1.5. The gap between the steps is part of the timeline.
  EXPECT_DOUBLE_EQ(s->Duration(), 2.9);

  Seconds(1.4);
  EXPECT_EQ(T(hand).position(), a);
  Seconds(0.75);
  EXPECT_TRUE(Near(T(hand).position(), (a + b) * 0.5f));  // from A, not from the origin
  // Halfway through its 1.5 s the scale has gone from 0.5 to 0.75.
  EXPECT_NEAR(T(hand).localScale().x, 0.75f, 1e-4f);
  Seconds(0.75);
  EXPECT_EQ(T(hand).position(), b);
  EXPECT_EQ(doneFrame, 174);  // 2.9 s
}

// The first step goes from 3 to 2 and the second from 2 to 3. If both had read their start up
// front, the second would end at 4.
TEST_F(TweenTest, RelativeStepsInASequenceEachStartWhereThePlayheadFindsThem) {
  GameObject* go = Make("nail", {3, 0, 0});
  tween::NewSequence()
      ->Insert(0, tween::MoveX(T(go), -1, 0.1)->SetRelative())
      ->Insert(0.1, tween::MoveX(T(go), 1, 0.1)->SetRelative());
  Frames(6);
  EXPECT_EQ(X(go), 2);
  Frames(6);
  EXPECT_EQ(X(go), 3);  // back where it began
}

TEST_F(TweenTest, AppendJoinIntervalsAndCallbacksLandAtTheirTimes) {
  GameObject* go = Make("nail");
  std::vector<std::pair<std::string, long>> events;
  // Makes a callback that logs its name with the current frame. The name is copied into the
  // callback, while the log is shared by reference.
  auto at = [&](std::string what) {
    return [&events, this, what] { events.emplace_back(what, world.time().frameCount); };
  };
  // Join starts B together with A, so the timeline reads: A from 0 to 0.5, B from 0 to 0.25, the
  // gap up to 1, the callback at 1 and C from 1 to 1.5.
  auto s = tween::NewSequence()
               ->Append(tween::MoveX(T(go), 1, 0.5)->OnComplete(at("A done")))
               ->Join(tween::MoveY(T(go), 1, 0.25)->OnComplete(at("B done")))
               ->AppendInterval(0.5)
               ->AppendCallback(at("callback"))
               ->Append(tween::Scale(T(go), 2, 0.5)->OnComplete(at("C done")))
               ->InsertCallback(0.25, at("inserted"))
               ->InsertCallback(0, at("at zero"))
               ->OnComplete(at("sequence done"));
  EXPECT_DOUBLE_EQ(s->Duration(), 1.5);
  Seconds(2);
  // Frames are the times multiplied by 60, except that time zero fires in the first frame. Order
  // counts too: at 0.25 s B's completion comes before the inserted callback, and C's comes before
  // that of the sequence.
  const std::vector<std::pair<std::string, long>> expected = {
      {"at zero", 1},   {"B done", 15}, {"inserted", 15},      {"A done", 30},
      {"callback", 60}, {"C done", 90}, {"sequence done", 90},
  };
  EXPECT_EQ(events, expected);
}

TEST_F(TweenTest, ANestedTweensDelayAndLoopsTakeTheirRoomOnTheTimeline) {
  GameObject* go = Make("nail", {0, 0, 0});
  long callbackFrame = 0;
  auto s = tween::NewSequence()
               ->Append(tween::MoveX(T(go), 1, 0.25)->SetLoops(2, LoopType::Yoyo))
               ->AppendCallback([&] { callbackFrame = world.time().frameCount; })
               ->Append(tween::MoveY(T(go), 1, 0.25)->SetDelay(0.25))
               ->Append(tween::Scale(T(go), 2, 0.25)->SetLoops(-1));  // plays once in here
  // Two yoyo loops take 0.5, the delay and the move 0.5, and the endless scale counts as a single
  // pass of 0.25.
  EXPECT_DOUBLE_EQ(s->Duration(), 1.25);
  Seconds(0.5);
  EXPECT_EQ(callbackFrame, 30);
  EXPECT_EQ(X(go), 0);  // the yoyo came back
  // Brings the playhead to 0.7 s. The MoveY was placed at 0.5 s and its delay lasts until 0.75 s.
  Seconds(0.2);
  EXPECT_EQ(T(go).position().y, 0);  // still in the nested delay
  Seconds(0.55);
  EXPECT_EQ(T(go).position().y, 1);
  EXPECT_EQ(T(go).localScale(), Vec3(2, 2, 2));
  EXPECT_FALSE(s->IsActive());
}

TEST_F(TweenTest, NestedTweensDoNotRunOnTheirOwn) {
  GameObject* go = Make("nail", {0, 0, 0});
  auto inner = tween::MoveX(T(go), 1, 0.5);
  // From here on the sequence alone drives inner, so Complete and Restart on inner must neither
  // move the nail nor make inner count as active.
  auto s = tween::NewSequence()->Append(inner);
  s->Pause();
  inner->Complete();  // the sequence owns its time
  inner->Restart();
  Seconds(1);
  EXPECT_EQ(X(go), 0);
  // A paused sequence still counts as active.
  EXPECT_EQ(tween::ActiveCount(), 1);  // the sequence only
  s->Play();
  Seconds(0.5);
  EXPECT_EQ(X(go), 1);
}

TEST_F(TweenTest, ARestartingSequenceRewindsEveryStepBeforeEachLoop) {
  GameObject* go = Make("nail", {0, 0, 0});
  int steps = 0;
  long doneFrame = 0;
  tween::NewSequence()
      ->Append(tween::MoveX(T(go), 1, 0.5)->SetEase(Ease::Linear))
      ->Append(tween::MoveY(T(go), 1, 0.5)->SetEase(Ease::Linear))
      ->SetLoops(2, LoopType::Restart)
      ->OnStepComplete([&] { ++steps; })
      ->OnComplete([&] { doneFrame = world.time().frameCount; });
  Seconds(1.25);
  // A quarter second into the second loop x is halfway again. Without the rewind y would still be
  // 1.
  EXPECT_TRUE(Near(T(go).position(), {0.5f, 0, 0}));  // y went back with the loop
  Seconds(0.75);
  EXPECT_EQ(T(go).position(), Vec3(1, 1, 0));
  // The last loop counts as a step too, besides completing the sequence.
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(doneFrame, 120);
}

TEST_F(TweenTest, AnIncrementalSequenceCarriesOnFromWhereEachLoopEnded) {
  // An absolute move to 1 must advance just like a relative move by 1: each loop adds the distance
  // the loop before it covered.
  for (bool relative : {true, false}) {
    SCOPED_TRACE(relative ? "by" : "to");
    GameObject* go = Make("nail", {0, 0, 0});
    tween::NewSequence()
        ->Append(tween::MoveX(T(go), 1, 0.5)->SetEase(Ease::Linear)->SetRelative(relative))
        ->SetLoops(3, LoopType::Incremental);
    Seconds(0.75);
    // One whole loop and half of the second: 1 + 0.5.
    EXPECT_NEAR(X(go), 1.5f, 1e-4f);
    Seconds(0.75);
    EXPECT_EQ(X(go), 3);
    // Each pass makes its own nail, so the old one is removed first.
    Destroy(go);
  }
}

TEST_F(TweenTest, AYoyoSequencePlaysBackwardsOnEveryOtherLoop) {
  GameObject* go = Make("nail", {0, 0, 0});
  tween::NewSequence()
      ->Append(tween::MoveX(T(go), 1, 0.5)->SetEase(Ease::Linear))
      ->Append(tween::MoveY(T(go), 1, 0.5)->SetEase(Ease::Linear))
      ->SetLoops(2, LoopType::Yoyo);
  Seconds(1.25);
  // At 1.25 s the playhead is on its way back at 0.75, where x is complete and y is halfway.
  EXPECT_TRUE(Near(T(go).position(), {1, 0.5f, 0}));
  Seconds(0.5);
  // At 1.75 s the playhead is back at 0.25, so y has been undone and x is halfway undone.
  EXPECT_TRUE(Near(T(go).position(), {0.5f, 0, 0}));
  Seconds(0.25);
  EXPECT_EQ(T(go).position(), Vec3(0, 0, 0));
}

TEST_F(TweenTest, ASequenceInsideASequenceRewindsWithIt) {
  GameObject* go = Make("nail", {0, 0, 0});
  auto inner = tween::NewSequence()->Append(tween::MoveX(T(go), 1, 0.5)->SetEase(Ease::Linear));
  auto outer = tween::NewSequence()->AppendInterval(0.5)->Append(inner)->SetLoops(2);
  // The inner sequence counts with its full 0.5 s after the interval.
  EXPECT_DOUBLE_EQ(outer->Duration(), 1.0);
  Seconds(0.75);
  EXPECT_NEAR(X(go), 0.5f, 1e-4f);
  Seconds(0.5);
  // The playhead is at 0.25 of the second loop. x has to be 0 already, as the rewind reaches into
  // the inner sequence before its turn comes.
  EXPECT_EQ(X(go), 0);  // second loop, still in the interval
  Seconds(0.5);
  EXPECT_NEAR(X(go), 0.5f, 1e-4f);
  Seconds(0.25);
  EXPECT_EQ(X(go), 1);
}

TEST_F(TweenTest, KillingOrCompletingASequence) {
  struct Case {
    std::string name;
    std::function<void(tween::Sequence&)> act;
    Vec3 position;
    std::vector<std::string> log;
  };
  // Kill leaves the nail where it is and calls nothing. Kill(true) and Complete play the rest in
  // timeline order, with the callbacks on the way, and then OnComplete.
  const std::vector<Case> cases = {
      {"Kill", [](tween::Sequence& s) { s.Kill(); }, {0.2f, 0, 0}, {}},
      {"Kill(true)", [](tween::Sequence& s) { s.Kill(true); }, {1, 2, 0}, {"first", "second", "done"}},
      {"Complete", [](tween::Sequence& s) { s.Complete(); }, {1, 2, 0}, {"first", "second", "done"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = Make("nail", {0, 0, 0});
    std::vector<std::string> log;
    auto s = tween::NewSequence()
                 ->Append(tween::MoveX(T(go), 1, 0.5)->SetEase(Ease::Linear))
                 ->AppendCallback([&] { log.push_back("first"); })
                 ->Append(tween::MoveY(T(go), 2, 0.5))
                 ->AppendCallback([&] { log.push_back("second"); })
                 ->OnComplete([&] { log.push_back("done"); });
    // 0.1 s of a linear 0.5 s move gives x = 0.2.
    Frames(6);
    c.act(*s);
    EXPECT_TRUE(Near(T(go).position(), c.position));
    EXPECT_EQ(log, c.log);
    EXPECT_FALSE(s->IsActive());
    // Runs past the planned end, so that a callback called late or a second time would be noticed.
    Seconds(1);
    EXPECT_TRUE(Near(T(go).position(), c.position));
    EXPECT_EQ(log, c.log);
    Destroy(go);
  }
}

TEST_F(TweenTest, ASequencePlaysOnPastANestedTweenWhoseTargetIsGone) {
  GameObject* a = Make("a", {0, 0, 0});
  GameObject* b = Make("b", {0, 0, 0});
  tween::TweenHandle ofA = tween::MoveX(T(a), 1, 1)->SetEase(Ease::Linear);
  int callbacks = 0, done = 0;
  tween::NewSequence()
      ->Insert(0, ofA)
      ->Insert(0, tween::MoveX(T(b), 1, 1)->SetEase(Ease::Linear))
      ->AppendCallback([&] { ++callbacks; })
      ->OnComplete([&] { ++done; });
  Frames(30);
  Destroy(a);
  Frames(30);
  EXPECT_FALSE(ofA->IsActive());
  // The sequence keeps its 1 s length, so b arrives and both callbacks run on frame 60 as planned.
  EXPECT_EQ(X(b), 1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, AnEndlessSequenceEndsOnceAllItsTargetsAreGone) {
  GameObject* drop = Make("drop");
  GameObject* keep = Make("keep");
  // The three differ in what is left once drop has gone: nothing, a callback, or a tween on a
  // living object. Only the first has no reason to go on looping.
  auto bare = tween::NewSequence()->Append(tween::MoveY(T(drop), -1, 0.5))->SetLoops(-1);
  auto timed = tween::NewSequence()->Append(tween::MoveY(T(drop), -1, 0.5))->AppendCallback([] {})->SetLoops(-1);
  auto mixed =
      tween::NewSequence()->Append(tween::MoveY(T(drop), -1, 0.5))->Join(tween::MoveX(T(keep), 1, 0.5))->SetLoops(-1);
  Frames(10);
  Destroy(drop);
  Seconds(2);
  EXPECT_FALSE(bare->IsActive());
  EXPECT_TRUE(timed->IsActive());  // its callback still has work to do
  EXPECT_TRUE(mixed->IsActive());
}

TEST_F(TweenTest, ASequenceBoundToAnObjectDiesWithIt) {
  GameObject* hand = Make("hand");
  int calls = 0;
  // It contains no tween, so SetTarget is the only link between the sequence and the hand.
  auto s = tween::NewSequence()
               ->AppendInterval(0.5)
               ->AppendCallback([&] { ++calls; })
               ->OnComplete([&] { ++calls; })
               ->SetTarget(hand);
  Frames(10);
  // Comes at 10 frames, before the callback due at 0.5 s, so a call count of 0 means that neither
  // callback ran.
  Destroy(hand);
  Seconds(1);
  EXPECT_FALSE(s->IsActive());
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, ASequenceCannotBeChangedOnceItHasStarted) {
  GameObject* go = Make("nail", {0, 0, 0});
  auto s = tween::NewSequence()->Append(tween::MoveX(T(go), 1, 0.5));
  // One frame is enough to start the sequence and close it to changes.
  Frames(1);
  log::StartCapture();
  auto late = tween::MoveY(T(go), 1, 0.5)->SetEase(Ease::Linear);
  // Both calls are refused. Had the interval been accepted, the duration would have grown from 0.5
  // to 3.5.
  s->Append(late)->AppendInterval(3);
  log::StopCapture();
  EXPECT_TRUE(log::CapturedContains("after the sequence started"));
  EXPECT_EQ(s->itemCount(), 1);
  EXPECT_DOUBLE_EQ(s->Duration(), 0.5);
  Seconds(0.5);
  EXPECT_EQ(T(go).position().y, 1);  // refused, so it ran on its own
  // The captured text is not held by the fixture, so it is cleared here to keep it out of later
  // checks.
  log::ClearCaptured();
}

}  // namespace
}  // namespace eng::testing
