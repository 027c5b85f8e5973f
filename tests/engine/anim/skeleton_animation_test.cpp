// The skeletal-animation stand-in: bone tracks at pinned times, queues and
// their callbacks, layering of tracks, skins, time scales, and a worked
// example of a loading animation built in code and drawn.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "anim_fixture.h"

namespace eng::animtest {
namespace {

// Builds small skeletons in code, plays animations on their numbered tracks and checks the bones'
// Transforms, alpha, sprites and callbacks. A builder makes the data, CreateSkeleton turns it into
// an object with the bones beneath it, a test sets or queues entries through state(), and world
// frames move them on and pose the bones. Recorded callbacks go into one log with frame numbers,
// so both timing and order can be checked. A fixture keeps one set of sprites for its skeletons,
// which lets skins be compared directly. The last test compares whole screens.
struct Sprites {
  SpritePtr blue = SolidSprite({0, 0, 1});
  SpritePtr pink = SolidSprite({1, 0.5f, 0.8f});
  SpritePtr white = SolidSprite(Color::White());
  SpritePtr gold = SolidSprite({1, 0.8f, 0});
};

// A bottle with a brush on it, and a drop; five animations, two skins.
SkeletonDataPtr Salon(const Sprites& sp) {
  // The calls depend on their order: Rotate, Move, Scale and Fade add to the Animation named last,
  // Attach to the Skin named last. Move keys are offsets from the bone's own position, so paint
  // takes the brush from x 0.4 to 0.4 + 0.4 = 0.8.
  return SkeletonBuilder()
      .Bone("bottle", {0, 0, 0}, "", 1)
      .Bone("brush", {0.4f, 0.6f, 0}, "bottle", 2)
      .Bone("drop", {0, -0.2f, 0}, "", 3)
      .Animation("tilt", 1.0f)
      .Rotate("bottle", {{0, 0}, {0.5f, -20}, {1, 0}})
      .Animation("paint")  // as long as its last key: 0.5 s
      .Move("brush", {{0, {0, 0, 0}}, {0.5f, {0.4f, 0, 0}}})
      .Animation("drip", 1.0f)
      .Move("drop", {{0, {0, 0, 0}}, {1, {0, -1, 0}, Interp::Smooth}})
      .Fade("drop", {{0, 1}, {0.8f, 1}, {1, 0}})
      .Animation("idle", 2.0f)
      .Scale("bottle", {{0, {1, 1, 1}}, {1, {1.1f, 1.1f, 1}}, {2, {1, 1, 1}}})
      .Animation("squash", 0.5f)
      .Scale("bottle", {{0, {1, 0.5f, 1}}})
      .Skin("default")
      .Attach("bottle", sp.blue)
      .Attach("brush", sp.pink)
      .Attach("drop", sp.white)
      .Skin("gold")
      .Attach("bottle", sp.gold)
      .Build();
}

class SkeletonAnimTest : public AnimFixture {
 protected:
  void SetUp() override { Fresh(); }
  // A new skeleton (table rows each take one).
  void Fresh() {
    root = CreateSkeleton(Salon(sprites), nullptr, "character");
    anim = root->GetComponent<SkeletonAnimation>();
  }
  // Looks under the current root only, so other skeletons in the world are not mixed up with it.
  // The name must be one of its bones.
  Transform& Bone(const std::string& name) { return root->transform().Find(name)->gameObject().transform(); }
  // Callbacks write "<event> <animation>@<frame since the test began>".
  void Record(const TrackEntryPtr& e) {
    // Returns from Record alone when there is no entry; the test goes on. The callbacks set here
    // replace earlier ones, so a test with its own onComplete assigns it after this.
    ASSERT_TRUE(e);
    e->onStart = [this](TrackEntry& t) { Log("start", t); };
    e->onComplete = [this](TrackEntry& t) { Log("complete", t); };
    e->onEnd = [this](TrackEntry& t) { Log("end", t); };
  }
  void Log(const char* what, const TrackEntry& t) {
    log.push_back(std::string(what) + " " + t.name() + "@" + std::to_string(frame()));
  }

  Sprites sprites;
  GameObject* root = nullptr;
  SkeletonAnimation* anim = nullptr;
  std::vector<std::string> log;
};

TEST_F(SkeletonAnimTest, BoneTracksInterpolateAtPinnedTimesRelativeToTheBoundPose) {
  using Read = std::function<float(const Transform&)>;
  struct Case {
    const char* animation;
    bool loop;
    int frames;
    const char* bone;
    const char* what;
    Read read;
    float expected;
  };
  const Read rot = [](const Transform& t) { return SignedZ(t); };
  const Read x = [](const Transform& t) { return t.localPosition().x; };
  const Read y = [](const Transform& t) { return t.localPosition().y; };
  const Read sx = [](const Transform& t) { return t.localScale().x; };
  const Read alpha = [](const Transform& t) { return t.gameObject().GetComponent<SpriteRenderer>()->alpha(); };
  // The drip at 15 frames is a quarter in: 3 x 0.25^2 - 2 x 0.25^3 = 0.15625 of one unit down. At
  // 54 frames, or 0.9 s, alpha is halfway between its keys at 0.8 and 1. Idle at 2.5 s is 0.5 s
  // into its second loop: 1.05.
  const std::vector<Case> cases = {
      {"tilt", false, 15, "bottle", "turning", rot, -10},
      {"tilt", false, 30, "bottle", "at its lowest", rot, -20},
      {"tilt", false, 45, "bottle", "coming back", rot, -10},
      {"tilt", false, 90, "bottle", "held upright", rot, 0},
      {"paint", false, 15, "brush", "from its setup x 0.4", x, 0.6f},
      {"paint", false, 30, "brush", "at the end", x, 0.8f},
      {"paint", false, 30, "brush", "y untouched", y, 0.6f},
      {"drip", false, 15, "drop", "smooth fall, a quarter in", y, -0.2f - 0.15625f},
      {"drip", false, 30, "drop", "smooth fall, halfway", y, -0.7f},
      {"drip", false, 54, "drop", "fading", alpha, 0.5f},
      {"drip", false, 60, "drop", "gone", alpha, 0},
      {"idle", true, 150, "bottle", "second loop, a quarter in", sx, 1.05f},
  };
  for (const Case& c : cases) {
    Fresh();
    ASSERT_TRUE(anim->state().SetAnimation(0, c.animation, c.loop));
    Frames(c.frames);
    EXPECT_NEAR(c.read(Bone(c.bone)), c.expected, 1e-4f) << c.animation << ": " << c.bone << " " << c.what;
    Destroy(root);
    Frames(1);
  }
}

TEST_F(SkeletonAnimTest, QueuedAnimationFollowsANonLoopingOneWithCallbacksInOrder) {
  long base = frame();
  Record(anim->state().SetAnimation(0, "tilt", false));
  Record(anim->state().AddAnimation(0, "idle", true));
  // Current from the moment it is set, though its start callback waits for the first step, frame 1
  // in the log.
  EXPECT_EQ(anim->state().currentName(0), "tilt");
  Frames(59);
  EXPECT_EQ(anim->state().currentName(0), "tilt");
  Frames(1);
  EXPECT_EQ(anim->state().currentName(0), "idle");
  // 200 frames in all: past the end of idle's first loop at 60 + 120 = 180, short of the second at
  // 300. A loop's end fires complete but not end.
  Frames(140);
  auto at = [base](const char* e, long f) { return std::string(e) + "@" + std::to_string(base + f); };
  EXPECT_EQ(log, (std::vector<std::string>{at("start tilt", 1), at("complete tilt", 60), at("end tilt", 60),
                                           at("start idle", 60), at("complete idle", 180)}));
}

TEST_F(SkeletonAnimTest, QueuedEntryStartsWhenItsDelaySays) {
  struct Case {
    const char* first;
    bool loop;
    int addAfter;  // frames into the first animation
    float delay;
    int expected;  // frame of the hand-over
  };
  // A delay above zero counts from the start of the current entry; zero or less counts from its
  // end, or the end of the loop it is in. So -0.25 gives 60 - 15 = 45, and 0 added 150 frames into
  // the 120-frame idle gives 240.
  const std::vector<Case> cases = {
      {"tilt", false, 0, 0, 60},       // when it completes
      {"tilt", false, 0, -0.25f, 45},  // a little before
      {"tilt", false, 20, 0.75f, 45},  // seconds after it started, cutting it short
      {"idle", true, 30, 0, 120},      // at the end of the loop it is in
      {"idle", true, 150, 0, 240},     // ... also a later one
  };
  for (const Case& c : cases) {
    Fresh();
    anim->state().SetAnimation(0, c.first, c.loop);
    Frames(c.addAfter);
    TrackEntryPtr next = anim->state().AddAnimation(0, "paint", false, c.delay);
    int f = c.addAfter;
    // f counts from the first animation's start, so it sets out from addAfter. The limit of 400
    // turns an entry that never comes into a failed check, not a hang.
    while (anim->state().currentName(0) != "paint" && f < 400) {
      Frames(1);
      ++f;
    }
    EXPECT_EQ(f, c.expected) << c.first << " delay " << c.delay;
    EXPECT_EQ(anim->state().GetCurrent(0), next);
    Destroy(root);
    Frames(1);
  }

  // On an empty track the delay counts from now.
  Fresh();
  long base = frame();
  Record(anim->state().AddAnimation(0, "paint", false, 0.5f));
  EXPECT_FALSE(anim->state().GetCurrent(0)->started());
  Frames(40);
  EXPECT_EQ(log.at(0), "start paint@" + std::to_string(base + 30));
  // Its clock starts at the hand-over, so after 40 frames it shows the last 10.
  EXPECT_NEAR(anim->state().GetCurrent(0)->trackTime(), 10 * kStep, 1e-6);
}

TEST_F(SkeletonAnimTest, CallbacksMaySetAndClearAnimationsAsTheyFire) {
  long base = frame();
  TrackEntryPtr tilt = anim->state().SetAnimation(0, "tilt", false);
  Record(tilt);
  // Replaces the onComplete that Record set, keeping its start and end. The new entry is recorded
  // after SetAnimation returns and still logs its start, so start fires later in the frame and not
  // inside that call.
  tilt->onComplete = [&](TrackEntry& t) {
    Log("complete", t);
    Record(anim->state().SetAnimation(0, "paint", false));
  };
  Frames(60);
  EXPECT_EQ(anim->state().currentName(0), "paint");
  EXPECT_NEAR(Bone("brush").localPosition().x, 0.4f, 1e-5f) << "paint is posed at its start in the same frame";

  anim->state().GetCurrent(0)->onComplete = [&](TrackEntry& t) {
    Log("complete", t);
    anim->state().ClearTrack(0);
  };
  Frames(40);
  EXPECT_EQ(anim->state().currentName(0), "");
  auto at = [base](const char* e, long f) { return std::string(e) + "@" + std::to_string(base + f); };
  EXPECT_EQ(log, (std::vector<std::string>{at("start tilt", 1), at("complete tilt", 60), at("end tilt", 60),
                                           at("start paint", 60), at("complete paint", 90), at("end paint", 90)}));
  EXPECT_NEAR(Bone("brush").localPosition().x, 0.4f, 1e-5f) << "undriven, the brush is back at its bound pose";
}

TEST_F(SkeletonAnimTest, HigherTracksWinSharedChannelsAndUndrivenChannelsReturnToTheBoundPose) {
  anim->state().SetAnimation(0, "idle", true);
  anim->state().SetAnimation(1, "tilt", false);
  Seconds(0.5);
  EXPECT_NEAR(Bone("bottle").localScale().x, 1.05f, 1e-4f);
  EXPECT_NEAR(SignedZ(Bone("bottle")), -20, 1e-3f);

  anim->state().SetAnimation(1, "squash", true);
  Frames(1);
  EXPECT_FLOAT_EQ(Bone("bottle").localScale().y, 0.5f) << "track 1 over track 0";
  // The new entry on track 1 drives only scale, so the turn left by tilt is back at 0 within one
  // frame.
  EXPECT_NEAR(SignedZ(Bone("bottle")), 0, 1e-4f) << "nothing turns it any more";

  anim->state().ClearTrack(1);
  Frames(1);
  // Idle kept running beneath squash: 30 + 1 + 1 = 32 frames, so 32/60 of the way to 1.1.
  EXPECT_NEAR(Bone("bottle").localScale().y, 1.0f + 0.1f * 32 / 60, 1e-4f) << "idle has it again";
}

TEST_F(SkeletonAnimTest, SkinsSwapTheSpritesOfTheBonesTheyName) {
  auto sprite = [&](const char* b) { return Bone(b).gameObject().GetComponent<SpriteRenderer>()->sprite(); };
  EXPECT_EQ(anim->skin(), "default");
  EXPECT_EQ(sprite("bottle"), sprites.blue);
  EXPECT_EQ(sprite("brush"), sprites.pink);
  EXPECT_TRUE(anim->SetSkin("gold"));
  EXPECT_EQ(sprite("bottle"), sprites.gold);
  EXPECT_EQ(sprite("brush"), sprites.pink) << "a bone the skin leaves out keeps its sprite";
  EXPECT_FALSE(anim->SetSkin("silver"));
  EXPECT_EQ(anim->skin(), "gold");
  EXPECT_EQ(sprite("bottle"), sprites.gold);

  // Bones the scene laid out itself, under a component added first; one missing.
  GameObject* own = CreateObject("resultCharacter");
  // Added without CreateSkeleton, so it matches the scene's children by name. They are created
  // after it, so the lookup must come later than AddComponent; here the missing bone is logged
  // during SetSkin.
  auto* sk = own->AddComponent<SkeletonAnimation>(Salon(sprites));
  GameObject* bottle = CreateObject("bottle", &own->transform());
  bottle->transform().SetLocalPosition({1, 2, 0});
  auto* sr = bottle->AddComponent<SpriteRenderer>();
  log::StartCapture();
  EXPECT_TRUE(sk->SetSkin("gold"));
  log::StopCapture();
  EXPECT_EQ(sr->sprite(), sprites.gold);
  EXPECT_TRUE(log::CapturedContains("no bone 'drop'"));
  sk->state().SetAnimation(0, "tilt", false);
  Seconds(0.5);
  EXPECT_NEAR(SignedZ(bottle->transform()), -20, 1e-3f);
  // The scene's position stands, not the (0, 0, 0) in the data: the pose to start from is the one
  // the bone was given in the scene.
  EXPECT_EQ(bottle->transform().localPosition(), Vec3(1, 2, 0));
}

TEST_F(SkeletonAnimTest, TimeScalesOfComponentStateAndEntryMultiply) {
  struct Case {
    float component, state, entry;
    int completeFrame;
  };
  // tilt takes 60 frames at full speed, so the frame is 60 divided by the product: 0.5 x 1 x 2 = 1
  // gives 60 again.
  const std::vector<Case> cases = {{1, 1, 1, 60}, {2, 1, 1, 30}, {1, 2, 1, 30}, {1, 1, 0.5f, 120}, {0.5f, 1, 2, 60}};
  for (const Case& c : cases) {
    Fresh();
    anim->timeScale = c.component;
    anim->state().timeScale = c.state;
    TrackEntryPtr e = anim->state().SetAnimation(0, "tilt", false);
    e->timeScale = c.entry;
    int f = 0;
    while (!e->isComplete() && f < 400) {
      Frames(1);
      ++f;
    }
    EXPECT_EQ(f, c.completeFrame) << c.component << " x " << c.state << " x " << c.entry;
    Destroy(root);
    Frames(1);
  }
}

// How game code would define a loading animation with the baked art: a
// bottle tilting, a brush painting, a drop falling and a star twinkling, on
// one looping two-second animation.
SkeletonDataPtr LoadingExample() {
  // A channel holds its first key before it and its last key after it. For the loop to join, start
  // and end must look alike: turns end at 0, the star at scale 0, and the drop, which jumps back
  // from y -1 to 0, has alpha 0 at both ends. The sprites are loaded during the build, so the
  // store must be mounted first.
  return SkeletonBuilder()
      .Bone("bottle", {-0.6f, -1.2f, 0}, "", 1)
      .Bone("brush", {0.9f, 0.9f, 0}, "", 2)
      .Bone("drop", {0.9f, 0.2f, 0}, "", 3)
      .Bone("star", {-0.9f, 1.2f, 0}, "", 4)
      .Animation("loading", 2.0f)
      .Rotate("bottle", {{0, 0}, {0.5f, -15, Interp::Smooth}, {1.5f, -15}, {2, 0, Interp::Smooth}})
      .Rotate("brush", {{0, 0},
                        {0.5f, 12, Interp::Smooth},
                        {1, -12, Interp::Smooth},
                        {1.5f, 12, Interp::Smooth},
                        {2, 0, Interp::Smooth}})
      .Move("drop", {{0.6f, {0, 0, 0}}, {1.4f, {0, -1, 0}, Interp::Smooth}})
      .Fade("drop", {{0.6f, 0}, {0.7f, 1}, {1.3f, 1}, {1.4f, 0}})
      .Scale("star", {{1.3f, {0, 0, 1}}, {1.6f, {1.2f, 1.2f, 1}, Interp::Smooth}, {2, {0, 0, 1}, Interp::Smooth}})
      .Skin("default")
      .Attach("bottle", Resources::LoadSprite("UI/loading/bottle"))
      .Attach("brush", Resources::LoadSprite("UI/loading/brush"))
      .Attach("drop", Resources::LoadSprite("UI/loading/drop"))
      .Attach("star", Resources::LoadSprite("UI/loading/star"))
      .Build();
}

class SkeletonScreenAnimTest : public ScreenFixture {};

TEST_F(SkeletonScreenAnimTest, LoadingExampleAnimatesOnScreenAndLoopsExactly) {
  ASSERT_TRUE(MountStore());
  GameObject* loading = CreateSkeleton(LoadingExample(), nullptr, "loadingAnim");
  loading->transform().SetLocalScale({0.4f, 0.4f, 1});  // the art is drawn for a full screen
  auto* anim = loading->GetComponent<SkeletonAnimation>();
  anim->state().SetAnimation(0, "loading", true);
  auto* drop = anim->FindBone("drop")->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(drop->sprite());

  Seconds(0.3);
  EXPECT_FLOAT_EQ(drop->alpha(), 0) << "no drop before the bottle tips";
  Seconds(0.2);
  std::vector<std::uint8_t> halfSecond = Graphics::ReadScreen();
  EXPECT_GT(LitPixels(), 500);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(drop->alpha(), 1);
  // At 1 s the drop is halfway between its keys at 0.6 and 1.4, so near 0.2 - 0.5 = -0.3.
  EXPECT_LT(drop->transform().localPosition().y, 0.2f - 0.3f) << "falling";
  EXPECT_NE(Graphics::ReadScreen(), halfSecond);
  // 2.5 s in all, one two-second loop after the saved picture.
  Seconds(1.5);
  EXPECT_EQ(Graphics::ReadScreen(), halfSecond) << "the same picture one loop later";
}

}  // namespace
}  // namespace eng::animtest
