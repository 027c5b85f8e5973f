/*
 * Steps a world frame by frame to check how scenes load, replace one another, stack and unload.
 * The fixture registers three builders by name, and loading a scene creates the root objects its
 * builder makes. One builder also makes a singleton component that outlives scene changes; its
 * static instance is shared by the tests and therefore cleared before each one. Asynchronous
 * requests need frames to pass before their effect shows, so assertions sit between counted
 * frames.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace {

// The singleton pattern game managers use: the first copy wins and survives
// scene changes, later copies destroy their own object.
struct Keeper : eng::Component {
  static inline eng::Ref<Keeper> instance;
  void Awake() override {
    // A Ref to a destroyed instance reads empty, so a new copy can take over; a duplicate returns
    // before it touches instance.
    if (instance && instance.get() != this) {
      eng::Destroy(&gameObject());
      return;
    }
    instance = this;
    eng::DontDestroyOnLoad(&gameObject());
  }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Keeper::instance.reset();
    eng::SceneManager::Register("first", [] {
      eng::CreateObject("first-root");
      eng::CreateObject("keeper")->AddComponent<Keeper>();
    });
    eng::SceneManager::Register("Second", [] { eng::CreateObject("second-root"); });
    eng::SceneManager::Register("mini", [] { eng::CreateObject("mini-root"); });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
  }
  eng::World world;
};

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsSurvivors) {
  eng::SceneManager::LoadScene("first");
  // Taken before any frame runs, so Awake must already have run inside LoadScene; the final
  // comparison relies on this being the original keeper.
  eng::Ref<Keeper> first = Keeper::instance;
  auto op = eng::SceneManager::LoadSceneAsync("second");  // letter case ignored
  ASSERT_TRUE(op);
  Frames(1);
  EXPECT_FALSE(op->isDone()) << "a load is never finished in the frame that asked for it";
  EXPECT_NE(eng::FindObject("first-root"), nullptr);
  Frames(1);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), "Second");
  EXPECT_EQ(eng::FindObject("first-root"), nullptr);
  EXPECT_NE(eng::FindObject("keeper"), nullptr);

  // Loading "first" again: its new keeper destroys itself, the old one stays.
  eng::SceneManager::LoadSceneAsync("FIRST");
  // Two frames finish the load, as above, and the third leaves time for the duplicate keeper to
  // go.
  Frames(3);
  EXPECT_EQ(Keeper::instance, first);
  EXPECT_EQ(eng::FindObjectsOfType<Keeper>().size(), 1u);
}

TEST_F(SceneTest, AdditiveLoadAndUnloadLeaveTheActiveScene) {
  eng::SceneManager::LoadScene("second");
  eng::SceneManager::LoadSceneAsync("mini", eng::LoadSceneMode::Additive);
  Frames(2);
  EXPECT_EQ(eng::SceneManager::sceneCount(), 2);
  EXPECT_EQ(eng::SceneManager::GetActiveScene()->name(), "Second");
  ASSERT_NE(eng::SceneManager::GetSceneByName("MINI"), nullptr);
  EXPECT_EQ(eng::SceneManager::GetSceneByName("mini")->GetRootGameObjects().size(), 1u);
  // Objects created at run time join the active scene.
  eng::GameObject* late = eng::CreateObject("late");
  EXPECT_EQ(late->scene()->name(), "Second");

  eng::SceneManager::UnloadSceneAsync("Mini");
  Frames(2);
  EXPECT_EQ(eng::SceneManager::sceneCount(), 1);
  EXPECT_EQ(eng::FindObject("mini-root"), nullptr);
  EXPECT_NE(eng::FindObject("second-root"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorNotACrash) {
  // Both calls give null for a name that was never registered, so callers must test the handle
  // before using it.
  EXPECT_EQ(eng::SceneManager::LoadSceneAsync("nowhere"), nullptr);
  EXPECT_EQ(eng::SceneManager::UnloadSceneAsync("nowhere"), nullptr);
}

}  // namespace
