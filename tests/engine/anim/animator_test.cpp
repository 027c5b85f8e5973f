// The animator: bool-driven state switching with blends, Play restarts, and
// the keyframe tracks its states are made of.
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/keyframes.h"
#include "engine/core/log.h"
#include "anim_fixture.h"

namespace eng::animtest {
namespace {

// Checks keyframe sampling on its own, then steps Animators in the fixture's world and compares
// what they wrote to the Transform with worked-out values. A test makes an object with an
// Animator, flips a bool or calls Play, steps some frames and reads back scale, position or the
// state's name. The pulses run from 1 to 1.12 in half a second and back to 1 in the next. Frame
// counts within a test add up, so an extra Frames call shifts the values expected after it.
TEST(AnimKeyframeTest, SamplesEachInterpolationAndHoldsTheEnds) {
  struct Case {
    const char* what;
    Interp interp;
    float time, expected;
  };
  // Keys given out of order on purpose: 0 -> 10 over 0..2, then 10 -> 4 over 2..4.
  const std::vector<Case> cases = {
      {"before the first key", Interp::Linear, -1, 0},
      {"linear quarter", Interp::Linear, 0.5f, 2.5f},
      {"linear half", Interp::Linear, 1, 5},
      {"smooth quarter", Interp::Smooth, 0.5f, 1.5625f},
      {"smooth half", Interp::Smooth, 1, 5},
      {"step just before", Interp::Step, 1.99f, 0},
      {"on the middle key", Interp::Step, 2, 10},
      {"second segment", Interp::Step, 3, 7},  // the last key is always linear here
      {"after the last key", Interp::Smooth, 9, 4},
  };
  for (const Case& c : cases) {
    FloatTrack track;
    // A key's interpolation shapes the segment that leads up to it, so c.interp on the key at 2
    // governs 0..2 only. For Smooth at 0.5 the segment is a quarter done: 3 x 0.25^2 - 2 x 0.25^3
    // = 0.15625, times 10 gives 1.5625.
    track.Key(4, 4).Key(0, 0).Key(2, 10, c.interp);
    EXPECT_NEAR(track.Sample(c.time), c.expected, 1e-4f) << c.what;
  }
  EXPECT_FLOAT_EQ(FloatTrack{}.Sample(3, 7.5f), 7.5f) << "an empty track reads its fallback";
  FloatTrack replaced{{0, 1}, {1, 2}};
  replaced.Key(1, 5);
  EXPECT_EQ(replaced.keys().size(), 2u);
  EXPECT_FLOAT_EQ(replaced.Sample(1), 5) << "a key at an existing time replaces it";
}

class AnimatorTest : public AnimFixture {
 protected:
  GameObject* Button(Vec3 scale = {1, 1, 1}) {
    GameObject* go = CreateObject("nailShapeBtn");
    animator = go->AddComponent<Animator>(Animator::MakeSelectPulse("isSelected"));
    // Laid out after the component was added, as scene code does.
    go->transform().SetLocalScale(scale);
    return go;
  }
  float ScaleX(GameObject* go) const { return go->transform().localScale().x; }
  // Null until Button() runs; a later Button() call repoints it at the newest one.
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, SelectPulseFollowsTheBoolWithAGentleLoopAndASmoothReturn) {
  GameObject* btn = Button();
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Unselected");
  EXPECT_FLOAT_EQ(ScaleX(btn), 1);

  animator->SetBool("isSelected", true);
  EXPECT_TRUE(animator->GetBool("isSelected"));
  // Seconds since SetBool -> scale: 1 -> 1.12 -> 1 each second, smooth.
  const std::vector<std::pair<int, float>> pulse = {{15, 1.06f}, {30, 1.12f}, {45, 1.06f}, {60, 1.0f}, {90, 1.12f}};
  // Counts in the table run from SetBool, so each turn steps just the difference: 15, then 15 more
  // to reach 30.
  int at = 0;
  for (auto [frames, expected] : pulse) {
    Frames(frames - at);
    at = frames;
    EXPECT_EQ(animator->currentState(), "Selected");
    EXPECT_NEAR(ScaleX(btn), expected, 1e-4f) << "after " << frames << " frames";
    EXPECT_FLOAT_EQ(btn->transform().localScale().y, ScaleX(btn));
  }

  // Deselected at the peak: back to rest over 0.2 s, halfway at 0.1 s.
  animator->SetBool("isSelected", false);
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Unselected");
  // One frame of the twelve in the return: on a 3u^2 - 2u^3 curve that is about 0.02 of the way
  // down from 1.12, leaving about 1.118.
  EXPECT_GT(ScaleX(btn), 1.11f) << "no jump on the switch";
  Frames(5);
  EXPECT_NEAR(ScaleX(btn), 1.06f, 1e-3f);
  Frames(6);
  EXPECT_NEAR(ScaleX(btn), 1.0f, 1e-4f);
  Frames(60);
  EXPECT_FLOAT_EQ(ScaleX(btn), 1.0f);
}

TEST_F(AnimatorTest, PulseIsRelativeToTheLaidOutScale) {
  GameObject* btn = Button({0.5f, 0.5f, 1});
  animator->SetBool("isSelected", true);
  Seconds(0.5);
  // The pulse multiplies the resting scale: 0.5 x 1.12 = 0.56. Rest is the scale set after the
  // component was added, so 0.5 and not 1.
  EXPECT_NEAR(ScaleX(btn), 0.56f, 1e-4f);
  animator->SetBool("isSelected", false);
  Seconds(0.5);
  EXPECT_NEAR(ScaleX(btn), 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, ReadyMadePairsNameTheirStatesAndShareOneController) {
  struct Case {
    AnimatorControllerPtr controller;
    const char* on;
    const char* off;
  };
  const std::vector<Case> cases = {{Animator::MakeSelectPulse("isSelected"), "Selected", "Unselected"},
                                   {Animator::MakeScaleIdle("isScale"), "Scale", "Idle"}};
  for (const Case& c : cases) {
    const std::string param = c.controller->rules().at(0).param;
    Animator* a = CreateObject("a")->AddComponent<Animator>(c.controller);
    Animator* b = CreateObject("b")->AddComponent<Animator>(c.controller);
    a->SetBool(param, true);
    Seconds(0.5);
    EXPECT_EQ(a->currentState(), c.on);
    EXPECT_EQ(b->currentState(), c.off) << "parameters belong to each animator";
    EXPECT_NEAR(a->transform().localScale().x, 1.12f, 1e-4f) << c.on;
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 1.0f);
  }
}

TEST_F(AnimatorTest, PlayRestartsAStateAndHoldsANonLoopingOneAtItsEnd) {
  GameObject* go = CreateObject("fingerParticle");
  go->transform().SetLocalPosition({0, 2, 0});
  auto* tint = go->AddComponent<Tint>();
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Empty", 1, true);
  std::vector<float> applied;
  AnimState& s = c->AddState("FingerParticleAnimation", 1.0f, false);
  s.tracks.position.Key(0, {0, 0, 0}).Key(1, {0, 1, 0});
  // Alpha has no key before 0.5, so its first value, 1, holds until then.
  s.tracks.alpha.Key(0.5f, 1).Key(1, 0);
  // Keeps a reference to applied, so the world must not be stepped after the test body ends.
  s.apply = [&](Transform& t, float nt) {
    applied.push_back(nt);
    t.SetLocalEulerAngles({0, 0, 90 * nt});
  };
  auto* animator = go->AddComponent<Animator>(c);

  animator->Play("FingerParticleAnimation");
  Seconds(0.5);
  EXPECT_NEAR(go->transform().localPosition().y, 2.5f, 1e-4f);
  EXPECT_NEAR(SignedZ(go->transform()), 45, 1e-2f);
  EXPECT_EQ(applied.size(), 30u) << "apply runs once a frame";

  animator->Play("FingerParticleAnimation");  // from the start, not from 0.5
  // Carrying on from 0.5 would give 2.75 here; the restart gives 2 + 0.25.
  Seconds(0.25);
  EXPECT_NEAR(go->transform().localPosition().y, 2.25f, 1e-4f);
  EXPECT_FLOAT_EQ(tint->alpha(), 1);

  animator->Play("FingerParticleAnimation", -1, 0.5f);
  // Started at 0.5 and run for a quarter of the one-second state, it stands at 0.75: height 2 +
  // 0.75, alpha midway between the keys at 0.5 and 1.
  Seconds(0.25);
  EXPECT_NEAR(go->transform().localPosition().y, 2.75f, 1e-4f);
  EXPECT_NEAR(tint->alpha(), 0.5f, 1e-4f);

  Seconds(2);
  EXPECT_NEAR(go->transform().localPosition().y, 3, 1e-5f);
  EXPECT_FLOAT_EQ(tint->alpha(), 0);
  EXPECT_FLOAT_EQ(applied.back(), 1) << "held at its end";
  // The clock runs on past the end, to about 2.75, while apply and the tracks are held at 1.
  EXPECT_GT(animator->normalizedTime(), 2.0f);

  log::StartCapture();
  animator->Play("NoSuchState");
  log::StopCapture();
  EXPECT_TRUE(log::CapturedContains("NoSuchState"));
  EXPECT_EQ(animator->currentState(), "FingerParticleAnimation");
}

TEST_F(AnimatorTest, PlayOverridesARuleUntilItsBoolNextFlips) {
  GameObject* btn = Button();
  animator->SetBool("isSelected", true);
  Seconds(0.25);
  animator->Play("Unselected");
  Seconds(1);
  EXPECT_EQ(animator->currentState(), "Unselected") << "the bool did not change, so the rule keeps quiet";
  EXPECT_NEAR(ScaleX(btn), 1.0f, 1e-4f);

  animator->SetBool("isSelected", false);  // the rule now agrees with what plays
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Unselected");
  // This flip is what wakes the rule, and the pulse starts from its beginning: half a second later
  // it is at the 1.12 peak.
  animator->SetBool("isSelected", true);
  Seconds(0.5);
  EXPECT_EQ(animator->currentState(), "Selected");
  EXPECT_NEAR(ScaleX(btn), 1.12f, 1e-4f);
}

TEST_F(AnimatorTest, ChangingTheControllerPutsWhatTheOldOneDroveBackToRest) {
  GameObject* btn = Button();
  animator->SetBool("isSelected", true);
  Seconds(0.5);
  ASSERT_GT(ScaleX(btn), 1.1f);
  // The new controller has no tracks, so the return to 1 can only come from the switch itself, and
  // it is complete within one frame.
  auto still = std::make_shared<AnimatorController>();
  still->AddState("Still", 1, true);
  animator->SetController(still);
  Frames(1);
  EXPECT_EQ(animator->currentState(), "Still");
  EXPECT_FLOAT_EQ(ScaleX(btn), 1.0f);
}

}  // namespace
}  // namespace eng::animtest
