#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_event.h"

namespace {

TEST(SignalTest, ListenersFromManyThreadsAreAllKeptWhileItIsRaised) {
  eng::Signal<int> signal;
  std::atomic<int> calls{0};
  std::atomic<bool> done{false};
  constexpr int kThreads = 8, kRounds = 2000, kKeepEvery = 20;
  std::vector<eng::Connection> kept[kThreads];
  std::latch go(kThreads + 1);
  std::thread raiser([&] {
    go.arrive_and_wait();
    while (!done) signal.Raise(0);
  });
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      go.arrive_and_wait();
      for (int i = 0; i < kRounds; ++i) {
        eng::Connection c = signal.Connect([&](int v) { calls += v; });
        if (i % kKeepEvery == 0) kept[t].push_back(std::move(c));
      }  // the others end as they go out of scope
    });
  for (auto& t : threads) t.join();
  done = true;
  raiser.join();
  constexpr int kKept = kThreads * kRounds / kKeepEvery;
  EXPECT_EQ(signal.connectionCount(), kKept);
  calls = 0;
  signal.Raise(1);
  EXPECT_EQ(calls, kKept);
  EXPECT_FALSE(signal.Connect(nullptr).connected()) << "an empty handler is refused";
  for (auto& list : kept) list.clear();
  EXPECT_EQ(signal.connectionCount(), 0);
}

TEST(SignalTest, AListenerDisconnectedDuringARaiseIsNotCalledAfterwards) {
  eng::Signal<> signal;
  std::vector<std::string> calls;
  eng::Connection second;
  eng::Connection first = signal.Connect([&] {
    calls.push_back("first");
    second.Disconnect();
  });
  second = signal.Connect([&] { calls.push_back("second"); });
  eng::Connection third = signal.Connect([&] { calls.push_back("third"); });
  signal.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  // Moving a connection keeps one subscription; the moved-from one is empty.
  eng::Connection moved = std::move(third);
  EXPECT_FALSE(third.connected());
  calls.clear();
  signal.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
}

TEST(SignalTest, AConnectionOutlivingItsSignalDisconnectsSafely) {
  eng::Connection c;
  {
    eng::Signal<int> signal;
    c = signal.Connect([](int) {});
  }
  c.Disconnect();  // the signal is gone: nothing to do, nothing to crash
  EXPECT_FALSE(c.connected());
}

// Listeners bound to an object end with it: nothing is called on a
// destroyed owner, neither by a signal nor by a UI event.
class OwnerBoundListeners : public ::testing::Test {
 protected:
  eng::World world;
  eng::GameObject* owner = nullptr;
  void SetUp() override { owner = eng::CreateObject("listener"); }
};

TEST_F(OwnerBoundListeners, EndWhenTheOwnerIsDestroyed) {
  eng::Signal<int> signal;
  eng::UiEvent<> click;
  int heard = 0, clicked = 0;
  signal.Connect(owner, [&](int v) { heard += v; });
  click.AddListener(owner, [&] { ++clicked; });
  signal.Raise(1);
  click.Invoke();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(clicked, 1);

  eng::Destroy(owner);  // marked now, freed at the end of the frame
  signal.Raise(1);
  click.Invoke();
  EXPECT_EQ(heard, 1) << "a destroying owner hears nothing more";
  EXPECT_EQ(clicked, 1);
  world.Step(1.0 / 60);
  signal.Raise(1);
  click.Invoke();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(signal.connectionCount(), 0) << "listeners of a gone owner are dropped";
  EXPECT_EQ(click.listenerCount(), 0);
}

}  // namespace
