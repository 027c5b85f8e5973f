// Particle systems: emission timing, lifetimes, motion, space, determinism
// and what reaches the screen; then the presets as a player would see them.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/particle_presets.h"
#include "engine/anim/particle_system.h"
#include "engine/core/random.h"
#include "anim_fixture.h"

namespace eng::animtest {
namespace {

// One long-lived, still particle per emission unless a test says otherwise.
ParticleSettings Quiet() {
  ParticleSettings s;
  s.sprites = {SolidSprite(Color::White())};
  // Left on, emission would begin by itself at the first frame; off, the counts start at the
  // test's own Play or Emit.
  s.playOnAwake = false;
  s.lifetime = 10;
  s.speed = 0;
  s.size = 0.2f;
  s.fadeOut = 0;
  return s;
}

class ParticleAnimTest : public AnimFixture {
 protected:
  ParticleSystem* Emitter(ParticleSettings s, Vec3 at = {}) {
    GameObject* go = CreateObject("fx");
    go->transform().SetPosition(at);
    return go->AddComponent<ParticleSystem>(std::move(s));
  }
};

TEST_F(ParticleAnimTest, BurstComesAtOnceOnPlayAndDiesAfterItsLifetime) {
  ParticleSettings s = Quiet();
  // In order: start time, particles, rounds, seconds between rounds.
  s.bursts = {{0, 12, 1, 0}};
  // Shorter than the lifetime, so that there is a stretch from 0.3 s to 0.5 s in which emission is
  // over but particles live.
  s.duration = 0.3f;
  s.lifetime = 0.5f;
  ParticleSystem* ps = Emitter(s);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  // No frame has been stepped: Play itself emits a burst set for time 0.
  EXPECT_EQ(ps->particleCount(), 12);
  EXPECT_TRUE(ps->isPlaying());
  Seconds(0.4);
  EXPECT_FALSE(ps->isEmitting()) << "the cycle ended at 0.3 s";
  EXPECT_TRUE(ps->isPlaying()) << "its particles are still out";
  EXPECT_EQ(ps->particleCount(), 12);
  Seconds(0.15);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleAnimTest, EmissionFollowsRateBurstCyclesLoopingAndTheCap) {
  struct Case {
    const char* what;
    std::function<void(ParticleSettings&)> setup;
    std::vector<std::pair<int, int>> framesToCount;  // after Play
  };
  // Rows that set no duration or looping rely on the defaults: one cycle of a second, then nothing
  // more. At 20 a second that is 10 after 30 frames and 20 from frame 60 on.
  const std::vector<Case> cases = {
      {"rate over a one-second cycle",
       [](ParticleSettings& s) { s.rateOverTime = 20; },
       {{0, 0}, {30, 10}, {60, 20}, {120, 20}}},
      {"burst repeated three times 0.25 s apart",
       [](ParticleSettings& s) {
         s.bursts = {{0, 5, 3, 0.25f}};
       },
       {{0, 5}, {14, 5}, {15, 10}, {30, 15}, {90, 15}}},
      {"burst past the cycle never comes",
       [](ParticleSettings& s) {
         s.bursts = {{0.5f, 4, 1, 0}, {1.5f, 4, 1, 0}};
       },
       {{0, 0}, {30, 4}, {120, 4}}},
      {"looping half-second cycle bursts at each start",
       [](ParticleSettings& s) {
         s.duration = 0.5f;
         s.looping = true;
         s.bursts = {{0, 3, 1, 0}};
       },
       {{0, 3}, {29, 3}, {30, 6}, {60, 9}}},
      {"capped at maxParticles",
       [](ParticleSettings& s) {
         s.maxParticles = 7;
         // The second five are due at frame 6, but only two fit under the cap of 7, and as no
         // particle dies the count stays there.
         s.bursts = {{0, 5, 2, 0.1f}};
       },
       {{0, 5}, {6, 7}, {60, 7}}},
  };
  for (const Case& c : cases) {
    ParticleSettings s = Quiet();
    c.setup(s);
    ParticleSystem* ps = Emitter(s);
    ps->Play();
    int at = 0;
    for (auto [frames, count] : c.framesToCount) {
      // The first entry is 0, so nothing is stepped and the count is what Play left.
      Frames(frames - at);
      at = frames;
      EXPECT_EQ(ps->particleCount(), count) << c.what << ", after " << frames << " frames";
    }
    Destroy(&ps->gameObject());
  }
}

TEST_F(ParticleAnimTest, DirectionIsAnAngleFromPlusXTurnedWithTheEmitterAndGravityPullsDown) {
  struct Case {
    float angle, emitterZ, gravity;
    Vec2 after;  // half a second at one unit a second
  };
  const std::vector<Case> cases = {
      {0, 0, 0, {0.5f, 0}},  {90, 0, 0, {0, 0.5f}},  {180, 0, 0, {-0.5f, 0}},
      {0, 90, 0, {0, 0.5f}}, {90, 0, 2, {0, 0.25f}},  // 0.5 - g t^2 / 2
  };
  for (const Case& c : cases) {
    ParticleSettings s = Quiet();
    s.speed = 1;
    s.angle = c.angle;
    s.gravity = c.gravity;
    // Away from the origin, so that a position given relative to the emitter would fail the
    // checks.
    ParticleSystem* ps = Emitter(s, {1, 1, 0});
    ps->transform().SetEulerAngles({0, 0, c.emitterZ});
    ps->Emit(1);
    Seconds(0.5);
    Vec2 p = ps->particles().at(0).position;
    EXPECT_NEAR(p.x, 1 + c.after.x, 0.02f) << "angle " << c.angle << " emitter " << c.emitterZ;
    // Gravity added once a frame can end about g t dt / 2 = 2 x 0.5 / 60 / 2 = 0.008 off the
    // formula, which the 0.02 allows.
    EXPECT_NEAR(p.y, 1 + c.after.y, 0.02f) << "angle " << c.angle << " gravity " << c.gravity;
    Destroy(&ps->gameObject());
  }
}

TEST_F(ParticleAnimTest, StopLetsParticlesLiveOutClearRemovesThemAndPlayKeepsTheOldOnes) {
  ParticleSettings s = Quiet();
  s.rateOverTime = 10;
  s.looping = true;
  s.lifetime = 0.45f;  // clear of the 0.1 s emission spacing
  ParticleSystem* ps = Emitter(s);
  ps->Play();
  // Emissions come every 0.1 s, so after three seconds the ages alive are 0, 0.1, 0.2, 0.3 and
  // 0.4; the next, at 0.5, is past its 0.45.
  Seconds(3);
  EXPECT_EQ(ps->particleCount(), 5) << "a looping rate keeps a steady crowd";
  ps->Stop();
  // Stop makes isPlaying false at once even with particles out, unlike a cycle that has run its
  // course, where it stays true until the last one dies.
  EXPECT_FALSE(ps->isPlaying());
  Seconds(0.25);
  EXPECT_GT(ps->particleCount(), 0);
  Seconds(0.3);
  EXPECT_EQ(ps->particleCount(), 0);

  s.rateOverTime = 0;
  s.bursts = {{0, 4, 1, 0}};
  // New settings go to the live component. Lifetime 0.45 and looping carry over, but five frames
  // are too short for either to change the count.
  ps->settings = s;
  ps->Play();
  Frames(5);
  ps->Play();
  EXPECT_EQ(ps->particleCount(), 8) << "a second tap adds a burst, the first one lives on";
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleAnimTest, PlayOnAwakeBurstsFromWhereTheSceneCodePutTheObject) {
  ParticleSettings s = Quiet();
  s.playOnAwake = true;
  s.bursts = {{0, 3, 1, 0}};
  GameObject* go = CreateObject("tapSparkle");
  auto* ps = go->AddComponent<ParticleSystem>(s);
  go->transform().SetPosition({2, -1, 0});  // placed after the component was added
  // The start waits for the first frame; a burst inside AddComponent would leave its particles at
  // the origin.
  Frames(1);
  ASSERT_EQ(ps->particleCount(), 3);
  for (const auto& p : ps->particles()) EXPECT_EQ(p.position, Vec2(2, -1));
}

TEST_F(ParticleAnimTest, SameSeedRepeatsAnEffectExactlyAndAnotherSeedDoesNot) {
  auto run = [&](std::uint64_t seed) {
    // Seeded before the preset is built as well as before Play, so both draw from the same
    // sequence.
    Random::InitState(seed);
    ParticleSettings s = particles::ConfettiBurst({SolidSprite(Color::White()), SolidSprite(Color::Black())});
    s.playOnAwake = false;
    ParticleSystem* ps = Emitter(s);
    ps->Play();
    Frames(20);
    std::vector<ParticleSystem::Particle> out = ps->particles();
    Destroy(&ps->gameObject());
    Frames(1);
    return out;
  };
  // Compares in order and without tolerance, since the same draws and the same steps must give the
  // same floats.
  auto same = [](const std::vector<ParticleSystem::Particle>& a, const std::vector<ParticleSystem::Particle>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!(a[i].position == b[i].position && a[i].color == b[i].color && a[i].size == b[i].size &&
            a[i].rotation == b[i].rotation && a[i].sprite == b[i].sprite))
        return false;
    return true;
  };
  auto first = run(7);
  // Two empty runs would count as the same.
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(same(first, run(7)));
  EXPECT_FALSE(same(first, run(8)));
}

class ParticleScreenAnimTest : public ScreenFixture {
 protected:
  ParticleSystem* Emitter(ParticleSettings s, Vec3 at, int order = 0) {
    GameObject* go = CreateObject("fx");
    go->transform().SetPosition(at);
    auto* ps = go->AddComponent<ParticleSystem>(std::move(s));
    ps->SetSortingOrder(order);
    return ps;
  }
};

TEST_F(ParticleScreenAnimTest, WorldSpaceParticlesStayBehindAMovingEmitterLocalOnesGoWithIt) {
  for (bool worldSpace : {true, false}) {
    ParticleSettings s = Quiet();
    s.worldSpace = worldSpace;
    ParticleSystem* ps = Emitter(s, {-0.5f, 0, 0});
    ps->Emit(1);
    Frames(1);
    ps->transform().SetPosition({0.5f, 0, 0});
    Frames(1);
    // The two points are 100 pixels apart and the particle 20 wide, so it can light only one of
    // them.
    Color left = PixelAt({-0.5f, 0}), right = PixelAt({0.5f, 0});
    EXPECT_EQ(left.R8(), worldSpace ? 255 : 0) << (worldSpace ? "world" : "local");
    EXPECT_EQ(right.R8(), worldSpace ? 0 : 255) << (worldSpace ? "world" : "local");
    Destroy(&ps->gameObject());
    Frames(1);
  }
}

TEST_F(ParticleScreenAnimTest, ParticlesAreTintedFadeOverTheLastPartOfLifeAndSortAsRenderers) {
  ParticleSettings s = Quiet();
  s.palette = {Color(1, 0, 0)};
  s.lifetime = 1;
  s.fadeOut = 0.5f;
  ParticleSystem* red = Emitter(s, {0, 0, 0}, 1);
  red->Emit(1);
  Frames(1);
  EXPECT_EQ(PixelAt({0, 0}).R8(), 255);
  EXPECT_EQ(PixelAt({0, 0}).G8(), 0);
  EXPECT_EQ(PixelAt({0.3f, 0}).R8(), 0) << "a 0.2-unit particle covers 0.1 either side";
  // One frame is already behind it, so 44 more make 45, or 0.75 s. The fade runs from 0.5 to 1,
  // which leaves half of 255.
  Seconds(0.75 - 1.0 / 60);
  EXPECT_NEAR(PixelAt({0, 0}).R8(), 128, 2) << "half faded three quarters through its life";

  s.palette = {Color(0, 1, 0)};
  ParticleSystem* green = Emitter(s, {0, 0, 0}, 0);
  // The old red particle is half faded; a fresh one puts both at full strength, so only the order
  // decides the colour.
  red->Clear();
  red->Emit(1);
  green->Emit(1);
  Frames(1);
  EXPECT_EQ(PixelAt({0, 0}).R8(), 255) << "higher order in layer on top";
  red->SetSortingOrder(-1);
  Frames(1);
  EXPECT_EQ(PixelAt({0, 0}).G8(), 255);
  EXPECT_EQ(PixelAt({0, 0}).R8(), 0);
}

// The presets, with the game's baked sprites, judged by what a child sees:
// how many pieces, for how long, and that they show up.
TEST_F(ParticleScreenAnimTest, PresetsBurstFadeAndFinishOnTime) {
  ASSERT_TRUE(MountStore());
  SpritePtr sparkle = Resources::LoadSprite("Particles/sparkle");
  SpritePtr dot = Resources::LoadSprite("Particles/dot");
  SpritePtr heart = Resources::LoadSprite("Particles/heart");
  ASSERT_TRUE(sparkle && dot && heart);
  struct Case {
    const char* name;
    ParticleSettings settings;
    int atOnce;    // right after Play
    int peak;      // most alive at any time
    double over;   // seconds until the last particle is gone, at most
    bool upwards;  // every piece starts moving up
  };
  const std::vector<Case> cases = {
      {"Sparkle", particles::Sparkle(sparkle), 12, 12, 0.75, false},
      {"Fireworks", particles::Fireworks({dot, sparkle}), 24, 48, 2.6, false},  // two bursts overlap
      {"ConfettiBurst", particles::ConfettiBurst({heart, sparkle, dot}), 30, 30, 2.0, true},
  };
  for (const Case& c : cases) {
    // The same seed for each row keeps whatever a preset draws at random, and so its end time,
    // from changing between runs.
    Random::InitState(3);
    ParticleSettings s = c.settings;
    s.playOnAwake = false;
    ParticleSystem* ps = Emitter(s, {0, 0, 0});
    ps->Play();
    EXPECT_EQ(ps->particleCount(), c.atOnce) << c.name;
    if (c.upwards) {
      // Checked before any frame is stepped, so this is the launch velocity.
      for (const auto& p : ps->particles()) EXPECT_GT(p.velocity.y, 0) << c.name;
    }
    Frames(6);
    EXPECT_GT(LitPixels(), 40) << c.name << " shows on screen";
    int peak = ps->particleCount();
    double t = 6 * kStep;
    // Ends at five seconds, so an effect that never finishes fails the time check below instead of
    // hanging the run.
    while (ps->isPlaying() && t < 5) {
      Frames(1);
      t += kStep;
      peak = std::max(peak, ps->particleCount());
    }
    EXPECT_EQ(peak, c.peak) << c.name;
    // Time is counted in whole frames, and a sum of many steps of 1/60 is not exact: the 1e-9
    // keeps a finish right on the limit from failing.
    EXPECT_LE(t, c.over + 1e-9) << c.name << " lasted too long";
    EXPECT_GT(t, c.over * 0.5) << c.name << " was over too soon";
    Destroy(&ps->gameObject());
    Frames(1);
    EXPECT_EQ(LitPixels(), 0) << c.name;
  }
}

}  // namespace
}  // namespace eng::animtest
