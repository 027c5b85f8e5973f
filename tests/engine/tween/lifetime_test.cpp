// Tweens and the things they animate: targets dying, KillTweensOf, worlds
// ending, colourables and bound values, and callbacks that kill or create
// tweens while the world is updating them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween_fixture.h"

namespace eng::testing {
namespace {

using tween::Ease;

// Destroying the parent has to reach the tween of the child as well. In both cases the tween ends
// as killed, not as completed.
TEST_F(TweenTest, DestroyingTheTargetKillsItsTweenWithoutCallbacks) {
  struct Case {
    std::string name;
    std::function<void(GameObject* parent, GameObject* child)> destroy;
  };
  const std::vector<Case> cases = {
      {"the object", [](GameObject*, GameObject* child) { Destroy(child); }},
      {"its parent", [](GameObject* parent, GameObject*) { Destroy(parent); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = Make("hand");
    GameObject* child = CreateObject("nail", &T(parent));
    int updates = 0, completions = 0;
    auto t = tween::MoveX(T(child), 1, 1)->OnUpdate([&] { ++updates; })->OnComplete([&] { ++completions; });
    Frames(10);
    c.destroy(parent, child);
    Frames(1);  // the tween phase comes before the object is freed: it must not touch it
    // Ten frames ran before Destroy, so a count of 11 would mean the tween still updated in the
    // frame that frees the object.
    EXPECT_EQ(updates, 10);
    // Longer than the 1 s tween, so a completion that was merely late would show up here.
    Seconds(2);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(tween::ActiveCount(), 0);
  }
}

TEST_F(TweenTest, AValueTweenLivesAsLongAsTheObjectItIsBoundTo) {
  GameObject* slider = Make("volumeSlider");
  Tint* handle = slider->AddComponent<Tint>();  // any component will do as an owner
  float value = 0.2f;
  std::vector<float> seen;
  // A value tween knows its subject only through the getter and setter, so the owner passed first
  // is what ties its life to an object.
  auto t = tween::Value(
               handle, [&] { return value; },
               [&](float v) {
                 value = v;
                 seen.push_back(v);
               },
               1.0f, 1)
               ->SetEase(Ease::Linear);
  Frames(30);
  // Half of the 1 s has passed: 0.2 + (1 - 0.2) * 0.5 = 0.6.
  EXPECT_NEAR(value, 0.6f, 1e-5f);
  // Destroys the component alone; the slider object stays, and that is enough to end the tween.
  Destroy(handle);
  Frames(30);
  // One setter call for each of the first 30 frames and none for the 30 after the owner went.
  EXPECT_EQ(seen.size(), 30u);
  EXPECT_FALSE(t->IsActive());

  Vec2 anchored{0, 100};
  // With a null owner nothing ends the tween early. It has to finish before anchored leaves scope,
  // which the half second below sees to.
  tween::Value(
      nullptr, [&] { return anchored; }, [&](Vec2 v) { anchored = v; }, Vec2{50, 0}, 0.5)
      ->SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_EQ(anchored, Vec2(50, 0));
}

TEST_F(TweenTest, KillTweensOfKillsOnlyThatObjectsTweensNestedOnesToo) {
  GameObject* a = Make("leftHand", {0, 0, 0});
  GameObject* b = Make("rightHand", {0, 0, 0});
  a->AddComponent<Tint>();
  int sequenceDone = 0;
  tween::Move(T(a), {1, 1, 0}, 1);
  tween::Fade(*a, 0, 1);
  tween::MoveX(T(b), 1, 1)->SetEase(Ease::Linear);
  tween::NewSequence()
      ->Append(tween::MoveY(T(a), 5, 0.5))
      ->Append(tween::MoveY(T(b), 2, 0.5)->SetEase(Ease::Linear))
      ->OnComplete([&] { ++sequenceDone; });
  Frames(15);
  // Both Move and the nested MoveY write a's y, so the test does not work out where a should be,
  // only that it stays there.
  const Vec3 aWas = T(a).position();

  // Counts the Move, the Fade and the MoveY inside the sequence. The sequence itself is not
  // counted, as it also moves b.
  EXPECT_EQ(tween::KillTweensOf(a), 3);
  Seconds(1);
  EXPECT_EQ(T(a).position(), aWas);
  // Out-quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375, and the fade from 1 to 0 leaves 1 - 0.4375 =
  // 0.5625.
  EXPECT_NEAR(a->GetComponent<Tint>()->alpha(), 0.5625f, 1e-4f);  // frozen a quarter in (out-quad)
  EXPECT_EQ(T(b).position(), Vec3(1, 2, 0));
  EXPECT_EQ(sequenceDone, 1);  // the sequence played on without a's part
  EXPECT_EQ(tween::KillTweensOf(a), 0);
  EXPECT_EQ(tween::KillTweensOf(nullptr), 0);
}

TEST_F(TweenTest, KillTweensOfWithCompleteFinishesThemFirst) {
  GameObject* go = Make("nail", {0, 0, 0});
  int completions = 0;
  tween::MoveX(T(go), 3, 1)->OnComplete([&] { ++completions; });
  tween::MoveY(T(go), 4, 2)->OnComplete([&] { ++completions; });
  Frames(1);
  // After a single frame both tweens are far from done, so the end positions and the two
  // completions can only come from the true argument.
  EXPECT_EQ(tween::KillTweensOf(go, true), 2);
  EXPECT_EQ(T(go).position(), Vec3(3, 4, 0));
  EXPECT_EQ(completions, 2);
}

// Uses no fixture, because the test has to decide itself when a world begins and ends.
TEST(TweenWorld, EndingAWorldKillsItsTweensAndTheNextWorldStartsClean) {
  // The callback copies this pointer, so its use count tells whether the callback still exists.
  auto held = std::make_shared<int>(0);
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    tween::TweenHandle kept;
    bool completed = false;
    {
      auto world = std::make_unique<World>();  // likely at the address of the last one
      EXPECT_EQ(tween::ActiveCount(), 0);
      GameObject* go = CreateObject("nail");
      kept = tween::MoveX(go->transform(), 60, 2)->SetEase(Ease::Linear)->OnComplete([&completed, held] {
        completed = true;
      });
      world->Step(1.0 / 60);
      // One hook per world: stepped once, not once per earlier world.
      EXPECT_NEAR(go->transform().position().x, 0.5f, 1e-4f);
      EXPECT_EQ(tween::ActiveCount(), 1);
    }
    EXPECT_FALSE(kept->IsActive());
    EXPECT_FALSE(completed);
    // kept still holds the tween here, so a count of 1 shows that the tween dropped its callbacks
    // and not merely that it was freed.
    EXPECT_EQ(held.use_count(), 1);  // its callbacks were let go with the world
  }
}

TEST(TweenWorld, ATweenMadeWithoutAWorldIsInert) {
  float v = 0;
  auto t = tween::Value(
      nullptr, [&] { return v; }, [&](float x) { v = x; }, 1, 1);
  // Created after the tween on purpose: a later world must not adopt a tween made before it.
  World world;
  world.Step(1.0 / 60);
  EXPECT_EQ(v, 0);
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, FadeAndColourWriteEveryColourableOnTheObject) {
  GameObject* go = Make("polish");
  Tint* first = go->AddComponent<Tint>();
  Tint* second = go->AddComponent<Tint>();
  first->SetColor({1, 1, 1, 1});
  second->SetColor({0, 0, 1, 0.2f});  // the start is read from the first one
  tween::Fade(*go, 0, 1)->SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(first->alpha(), 0.5f, 1e-4f);
  // Halfway from the first one's alpha of 1. Had the second faded from its own 0.2, it would be at
  // 0.1.
  EXPECT_NEAR(second->alpha(), 0.5f, 1e-4f);
  EXPECT_EQ(second->color().b, 1);  // a fade leaves the colour alone
  Frames(30);
  EXPECT_EQ(first->alpha(), 0);

  // Starts from the faded state, so alpha climbs from 0 back to 1 while green and blue fall to 0.
  tween::Color(*go, {1, 0, 0, 1}, 0.5)->SetEase(Ease::Linear);
  Frames(15);
  EXPECT_NEAR(first->color().g, 0.5f, 1e-4f);
  EXPECT_NEAR(first->color().a, 0.5f, 1e-4f);
  Frames(15);
  EXPECT_EQ(second->color(), eng::Color(1, 0, 0, 1));
}

TEST_F(TweenTest, FadingAnObjectWithoutColourRunsItsCourseAndChangesNothing) {
  GameObject* go = Make("empty", {1, 2, 3});
  bool completed = false;
  tween::Fade(*go, 0, 0.5)->OnComplete([&] { completed = true; });
  Seconds(0.5);
  EXPECT_TRUE(completed);
  EXPECT_EQ(T(go).position(), Vec3(1, 2, 3));
}

TEST_F(TweenTest, ACallbackMayKillATweenTheWorldHasNotUpdatedYetThisFrame) {
  GameObject* a = Make("a");
  GameObject* b = Make("b");
  tween::TweenerHandle later;
  // The lambda takes later by reference, since the handle is assigned only on the next line.
  tween::MoveX(T(a), 1, 0.5)->OnComplete([&] { later->Kill(); });  // made first, updated first
  later = tween::MoveX(T(b), 1, 1)->SetEase(Ease::Linear);
  Frames(30);
  EXPECT_FALSE(later->IsActive());
  // The first tween completes on frame 30 and kills this one before its turn, which leaves it 29
  // updates.
  EXPECT_NEAR(X(b), 29.0f / 60, 1e-5f);  // not moved in the frame it was killed
  Frames(10);
  EXPECT_NEAR(X(b), 29.0f / 60, 1e-5f);
}

TEST_F(TweenTest, ATweenKillingItselfFromItsUpdateStopsThere) {
  GameObject* go = Make("nail");
  int updates = 0;
  bool completed = false;
  tween::TweenerHandle self;
  // self is captured by reference, so the tween's own callback does not hold a handle that keeps
  // the tween alive.
  self = tween::MoveX(T(go), 1, 1)->SetEase(Ease::Linear)->OnUpdate([&] {
    if (++updates == 6) self->Kill();
  });
  self->OnComplete([&] { completed = true; });
  Seconds(2);
  EXPECT_EQ(updates, 6);
  // The value is written before OnUpdate is called, so the sixth step counts: 6 / 60 = 0.1.
  EXPECT_NEAR(X(go), 0.1f, 1e-4f);
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ATweenMadeInACallbackStartsOnTheNextFrame) {
  GameObject* go = Make("nail", {0, 0, 0});
  tween::TweenerHandle next;
  long madeIn = 0;
  tween::MoveX(T(go), 1, 0.5)->OnComplete([&] {
    madeIn = world.time().frameCount;
    // Relative, so it goes by 1 from the x of 1 reached here and ends at 2.
    next = tween::MoveX(T(go), 1, 1)->SetRelative()->SetEase(Ease::Linear);
  });
  Frames(30);
  ASSERT_TRUE(next);
  EXPECT_EQ(madeIn, 30);
  EXPECT_EQ(X(go), 1);  // not moved yet in the frame that made it
  Frames(1);
  EXPECT_NEAR(X(go), 1 + 1.0f / 60, 1e-5f);
  Seconds(1);
  EXPECT_EQ(X(go), 2);
}

TEST_F(TweenTest, OnCompleteMayRestartItsOwnKeptTween) {
  GameObject* go = Make("sparkle");
  int completions = 0;
  // Without SetAutoKill(false) the tween would be gone once completed, and there would be nothing
  // to restart.
  tween::TweenerHandle pulse = tween::Scale(T(go), 2, 1)->SetEase(Ease::Linear)->SetAutoKill(false);
  pulse->OnComplete([&] {
    if (++completions < 3) pulse->Restart();
  });
  Seconds(2.5);
  EXPECT_EQ(completions, 2);
  // Completions at 1 s and 2 s each restart the scale from 1, so at 2.5 s it is halfway to 2. A
  // restart costs no frame.
  EXPECT_NEAR(T(go).localScale().x, 1.5f, 1e-4f);
  Seconds(1.5);
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(T(go).localScale(), Vec3(2, 2, 2));
  EXPECT_TRUE(pulse->IsActive());
  // A kept tween stays active after its last completion, so it has to be killed by hand.
  pulse->Kill();
}

TEST_F(TweenTest, StepCallbacksMayCreateTweensAndKillAllStopsEverything) {
  GameObject* go = Make("nail");
  int made = 0;
  tween::MoveX(T(go), 1, 0.25)->SetLoops(4)->OnStepComplete([&] {
    ++made;
    tween::MoveY(T(go), 1, 10);
  });
  Seconds(1);
  EXPECT_EQ(made, 4);
  // The MoveX has ended with its fourth loop. What remains are the four 10 s tweens, one from each
  // step, the last step included.
  EXPECT_EQ(tween::ActiveCount(), 4);
  EXPECT_EQ(tween::KillAll(), 4);
  Frames(1);
  EXPECT_EQ(tween::ActiveCount(), 0);
}

}  // namespace
}  // namespace eng::testing
