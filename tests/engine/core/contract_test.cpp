// The engine stops, naming the broken rule, instead of carrying on with
// state touched from the wrong place.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace {

// Update runs inside World::Step, which puts this load in the middle of a frame.
class LoadsAtOnceInUpdate : public eng::Component {
 protected:
  void Update() override { eng::SceneManager::LoadScene("other"); }
};

using ContractDeathTest = ::testing::Test;

TEST_F(ContractDeathTest, AnImmediateSceneLoadInsideAFrameStopsTheProgram) {
  // In this style the child process runs the test afresh instead of continuing from a fork, which
  // suits code that uses threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        eng::World world;
        eng::SceneManager::Register("other", [] {});
        eng::CreateObject("loader")->AddComponent<LoadsAtOnceInUpdate>();
        world.Step(1.0 / 60);
      },
      "no immediate scene load inside a frame");
}

TEST_F(ContractDeathTest, AHandleResolvedOffTheMainThreadStopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs in the child process, so the world made there never reaches this one. The
  // handle is created on the main thread, and only resolving it elsewhere breaks the rule.
  EXPECT_DEATH(
      {
        eng::World world;
        eng::Ref<eng::GameObject> ref = eng::CreateObject("kept");
        std::thread([&] { (void)ref.get(); }).join();
      },
      "handles are resolved on the main thread");
}

// The allowed counterpart of both death tests: the same load made outside Step, with the lookup on
// the main thread.
TEST(Contract, SceneLoadsBetweenFramesAndResolvesOnTheMainThreadAreFine) {
  eng::World world;
  eng::SceneManager::Register("other", [] { eng::CreateObject("inOther"); });
  eng::SceneManager::LoadScene("other");
  world.Step(1.0 / 60);
  EXPECT_NE(eng::FindObject("inOther"), nullptr);
}

}  // namespace
