/*
 * Runs a component's coroutines in a World stepped by a sixtieth of a second and checks the frame
 * on which their waits let go. The routines push a word to the Runner's step log as they get past
 * a wait, and the tests compare that log with the frames stepped so far. StartRoutine already runs
 * the body up to its first unmet wait, so the log can change before any Step. The fixture owns the
 * world and the one Runner in it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "engine/core/world.h"
#include "engine/routine/scheduler.h"

namespace {

struct Runner : eng::Component {
  std::vector<std::string> steps;
  eng::Routine Timed() {
    steps.push_back("begin");
    co_await eng::WaitSeconds(0.5);
    steps.push_back("after-0.5");
    co_await eng::NextFrame();
    steps.push_back("next-frame");
    // The outer routine goes on in the frame in which the nested one ends, so this costs the 6
    // frames of the 0.1 s wait and no extra one for the handover.
    co_await Nested();
    steps.push_back("after-nested");
  }
  eng::Routine Nested() {
    co_await eng::WaitSeconds(0.1);
    steps.push_back("nested");
  }
  eng::Routine Endless() {
    for (;;) {
      co_await eng::NextFrame();
      steps.push_back("tick");
    }
  }
  eng::Routine UntilOp(eng::AsyncOperationPtr op) {
    co_await eng::WaitFor(op);
    steps.push_back("op-done");
  }
  // The future is taken by value because the coroutine frame has to hold its own copy while
  // suspended. By the time get() is called the result is there, so it does not block.
  eng::Routine UntilReady(std::shared_future<int> result) {
    auto ready = eng::WaitReady(result);
    co_await ready;
    steps.push_back("ready " + std::to_string(result.get()));
  }
  eng::Routine EndFrame() {
    co_await eng::EndOfFrame();
    steps.push_back("end-of-frame");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  // Steps first and looks afterwards, so the smallest answer is 1, even for a step that is already
  // in the log. Gives -1 when the limit runs out.
  int FramesUntil(const std::string& step, int limit = 600) {
    for (int i = 1; i <= limit; ++i) {
      world.Step(1.0 / 60);
      if (std::find(r->steps.begin(), r->steps.end(), step) != r->steps.end()) return i;
    }
    return -1;
  }
  eng::World world;
  // Must stay below world: members are built in order, and CreateObject needs a world to put the
  // object in.
  Runner* r = eng::CreateObject("runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, ThirtyFramesOfASixtiethSatisfyHalfASecond) {
  r->StartRoutine(r->Timed());
  EXPECT_EQ(r->steps, std::vector<std::string>{"begin"}) << "runs at once up to its first wait";
  EXPECT_EQ(FramesUntil("after-0.5"), 30);
  EXPECT_EQ(FramesUntil("next-frame"), 1);
  EXPECT_EQ(FramesUntil("after-nested"), 6);
  EXPECT_EQ(r->steps.back(), "after-nested");
  EXPECT_EQ(world.routines().count(), 0);
}

TEST_F(RoutineTest, StopsWithItsOwner) {
  r->StartRoutine(r->Endless());
  world.Step(1.0 / 60);
  world.Step(1.0 / 60);
  EXPECT_EQ(r->steps.size(), 2u);
  r->gameObject().SetActive(false);
  world.Step(1.0 / 60);
  r->gameObject().SetActive(true);
  world.Step(1.0 / 60);
  EXPECT_EQ(r->steps.size(), 2u) << "deactivation ends the routine for good";

  r->StartRoutine(r->Endless());
  // From here on the test asks only the world, as r goes away with its object.
  eng::Destroy(&r->gameObject());
  world.Step(1.0 / 60);
  world.Step(1.0 / 60);
  EXPECT_EQ(world.routines().count(), 0);
}

TEST_F(RoutineTest, OperationsAndEndOfFrame) {
  auto op = std::make_shared<eng::AsyncOperation>();
  r->StartRoutine(r->UntilOp(op));
  world.Step(1.0 / 60);
  EXPECT_TRUE(r->steps.empty());
  op->Complete();
  world.Step(1.0 / 60);
  EXPECT_EQ(r->steps, std::vector<std::string>{"op-done"});

  bool hookRan = false;
  // One entry means that just op-done from above is logged, so the end-of-frame routine was still
  // waiting when drawing took place.
  world.AddFrameHook(eng::FramePhase::Render, [&] { hookRan = r->steps.size() == 1; });
  r->StartRoutine(r->EndFrame());
  world.Step(1.0 / 60);
  EXPECT_TRUE(hookRan) << "end-of-frame routines wait until after drawing";
  EXPECT_EQ(r->steps.back(), "end-of-frame");
}

// A result a worker finishes 40 ms from now: on a free clock the routine
// polls frame by frame; on a stepped clock it waits inside the frame, so the
// world time it resumes at does not depend on the machine's speed.
TEST_F(RoutineTest, BackgroundResultsOnAFreeAndASteppedClock) {
  for (bool stepped : {false, true}) {
    SCOPED_TRACE(stepped ? "stepped clock" : "free clock");
    r->steps.clear();
    world.mutableTime().steppedClock = stepped;
    std::promise<int> promise;
    std::shared_future<int> result = promise.get_future().share();
    // On the free clock the worker finishes only when the test lets it, after
    // a frame has gone by without the result, so a busy machine cannot make
    // it look ready at once; on the stepped clock it takes its time.
    std::promise<void> go;
    std::shared_future<void> mayFinish = go.get_future().share();
    std::thread worker([&promise, mayFinish, stepped] {
      if (stepped)
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
      else
        mayFinish.wait();
      promise.set_value(7);
    });
    const double startedAt = world.time().time;
    r->StartRoutine(r->UntilReady(result));
    if (stepped) {
      // StartRoutine itself sat out the worker's 40 ms, so the step is logged without a Step call
      // and world time has not moved.
      EXPECT_EQ(r->steps, std::vector<std::string>{"ready 7"}) << "waited for at once";
      EXPECT_EQ(world.time().time, startedAt);
    } else {
      EXPECT_TRUE(r->steps.empty()) << "the frame goes on while the worker runs";
      world.Step(1.0 / 60);
      EXPECT_TRUE(r->steps.empty()) << "a frame without the result";
      go.set_value();
      int frames = 0;
      for (; r->steps.empty() && frames < 2000; ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        world.Step(1.0 / 60);
      }
      EXPECT_EQ(r->steps, std::vector<std::string>{"ready 7"}) << "resumed on a later frame";
    }
    // The worker uses promise by reference, and destroying a joinable thread ends the program, so
    // it is joined before both leave scope.
    worker.join();
  }
}

}  // namespace
