// The hand chooser and the nail chooser, played through.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/app/play_script.h"
#include "engine/anim/particle_system.h"
#include "engine/audio/audio_device.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_data.h"
#include "support/game_fixture.h"

namespace {

using nail::GameData;
using nail::HandType;
using nail::NailType;

// Plays the two chooser scenes by tapping their real buttons and checks what each choice leaves
// behind in the shared game data, the saved preferences, the nail sprites and the next scene. Open
// brings the game from any scene into the one under test and lets it settle. The small helpers
// read state that the tests compare before and after a tap. The last test leaves the choices aside
// and checks how tap targets are resolved, both directly and through a play script.
class ChoosersTest : public test::GameFixture {
 protected:
  void Open(const char* scene) {
    // Right after the start the game is still on its way to home, and that change must finish
    // before another is asked for. Later calls in the same test skip this.
    if (ActiveScene() == "start") {
      ASSERT_TRUE(WaitForScene("home"));
    }
    eng::SceneManager::LoadSceneAsync(scene);
    ASSERT_TRUE(WaitForScene(scene));
    Seconds(1.0);
  }
  static std::string NailSprite(const char* tag) {
    eng::GameObject* g = eng::FindWithTag(tag);
    auto* sr = g ? g->GetComponent<eng::SpriteRenderer>() : nullptr;
    // A missing tag, renderer or sprite gives an empty name, so the comparison fails instead of
    // the test crashing.
    return sr && sr->sprite() ? sr->sprite()->name : "";
  }
  // Counts the plays logged so far, so tests compare the number before and after a tap and do not
  // rely on a total.
  static int Clicks() {
    int n = 0;
    for (const auto& e : eng::AudioDevice::PlayLog())
      if (e.clip == "click" && e.event == eng::PlayEvent::Play) ++n;
    return n;
  }
};

TEST_F(ChoosersTest, EveryHandButtonLeadsOnWithItsHand) {
  const std::pair<const char*, HandType> buttons[] = {
      {"@yellowHandBtn", HandType::YELLOW}, {"@whiteHandBtn", HandType::WHITE}, {"@frecklyHandBtn", HandType::FRECKLY},
      {"@injuryHandBtn", HandType::INJURY}, {"@brownHandBtn", HandType::BROWN}, {"@brokenHandBtn", HandType::BROKEN},
      {"@blackHandBtn", HandType::BLACK}};
  for (const auto& [button, type] : buttons) {
    SCOPED_TRACE(button);
    Open("handchooser");
    // Cards off to the side are brought into view the way a child would.
    auto visible = [&] {
      std::string why;
      auto p = app->ResolveTarget(button, why);
      return p && p->x > 60 && p->x < 670;  // the 730-pixel screen, clear of the arrows
    };
    // Visibility is checked before each tap, so a card already in view needs no paging. The half
    // second lets the cards slide to rest, and six tries bound the loop.
    for (int i = 0; i < 6 && !visible(); ++i) {
      Tap("@nextBtn");
      Seconds(0.5);
    }
    // Put back each round, so a hand left by the previous button cannot pass for this one's.
    GameData::Instance().setHandType(HandType::YELLOW);
    Tap(button);
    ASSERT_TRUE(WaitForScene("nailchooser", 3));
    EXPECT_EQ(GameData::Instance().handType(), type);
    // The injury type must lie within 0 to 2 whichever hand was chosen, not just for the injured
    // one.
    EXPECT_GE(GameData::Instance().injuryType, 0);
    EXPECT_LE(GameData::Instance().injuryType, 2);
  }
}

TEST_F(ChoosersTest, ShapeButtonsRepaintTheNailsAndTheChoiceCarriesOn) {
  Open("nailchooser");
  EXPECT_EQ(GameData::Instance().nailType(), NailType::OVAL);
  EXPECT_EQ(NailSprite("Thumb"), "oval");
  // The shape already shown: the guide to "next" appears, nothing else changes.
  int clicks = Clicks();
  Tap("@ovalNailBtn");
  // Tapping the shape already chosen makes no click sound, while a real change below adds exactly
  // one.
  EXPECT_EQ(Clicks(), clicks);
  EXPECT_EQ(eng::Preferences::GetInt("HandGuide_NailChooser_Next", 0), 1);
  EXPECT_TRUE(eng::FindObject("ovalNailBtn")->GetComponent<eng::Animator>()->GetBool("isSelected"));

  Tap("@squareNailBtn");
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_EQ(GameData::Instance().nailType(), NailType::SQUARE);
  for (const char* tag : {"Thumb", "Index", "Middle", "Ring", "Baby"}) EXPECT_EQ(NailSprite(tag), "square") << tag;
  EXPECT_FALSE(eng::FindObject("ovalNailBtn")->GetComponent<eng::Animator>()->GetBool("isSelected"));
  EXPECT_TRUE(eng::FindObject("squareNailBtn")->GetComponent<eng::Animator>()->GetBool("isSelected"));
  int bursting = 0;
  for (auto* ps : eng::FindObjectsOfType<eng::ParticleSystem>())
    bursting += ps->isEmitting() || ps->particleCount() > 0;
  // At least five, one for each repainted nail; other particle systems in the scene may add to the
  // count.
  EXPECT_GE(bursting, 5);

  Tap("@nextBtn");
  ASSERT_TRUE(WaitForScene("naildecorator", 3));
  // The decorator gets two frames to set up its nails before their sprites are read.
  Frames(2);
  eng::GameObject* thumb = eng::FindWithTag("ThumbFingerNail");
  ASSERT_NE(thumb, nullptr);
  EXPECT_EQ(thumb->transform().GetChild(0)->gameObject().GetComponent<eng::SpriteRenderer>()->sprite()->name, "square");
}

TEST_F(ChoosersTest, ToolGuideShowsOnceAfterThePanelSlidesIn) {
  Open("nailchooser");
  // The preference is what remembers that the guide was shown. It outlives the scene, so the
  // second visit finds it and shows no guide.
  EXPECT_EQ(eng::Preferences::GetInt("HandGuide_NailChooser_Button_Tool", 0), 1);
  EXPECT_NE(eng::FindObject("handGuide"), nullptr);
  // Going through the other chooser makes the nail chooser load afresh.
  Open("handchooser");
  Open("nailchooser");
  EXPECT_EQ(eng::FindObject("handGuide"), nullptr);
}

// A card still paged out of view is not there for a finger: a script that
// taps it stops with its line, as for a target that does not exist.
TEST_F(ChoosersTest, TargetsOffTheScreenStopTheScriptWithTheirLine) {
  Open("handchooser");
  std::string why;
  // The card exists, so the refusal below must come from its position and not from a missing
  // object.
  ASSERT_NE(eng::FindObject("injuryHandBtn"), nullptr);
  EXPECT_FALSE(app->ResolveTarget("@injuryHandBtn", why));
  EXPECT_NE(why.find("off the screen"), std::string::npos) << why;

  std::string err;
  auto script = eng::PlayScript::Parse("wait 0.1\n# the fourth card\ntap @injuryHandBtn\n", err);
  ASSERT_TRUE(script) << err;
  eng::PlayScript::Services s;
  // Resolving is the one service supplied, as the script should fail before it has a point to tap.
  s.resolve = [this](const std::string& t, std::string& w) { return app->ResolveTarget(t, w); };
  eng::PlayScript::Status st = eng::PlayScript::Status::Running;
  // The wait of 0.1 seconds takes about six frames of 1/60, so thirty are ample, and the limit
  // ends the loop if the script never fails.
  for (int i = 0; i < 30 && st == eng::PlayScript::Status::Running; ++i) {
    st = script->BeforeFrame(1.0 / 60, s);
    Frames(1);
  }
  EXPECT_EQ(st, eng::PlayScript::Status::Failed);
  EXPECT_EQ(script->failure().rfind("line 3: tap: target '@injuryHandBtn' is off the screen", 0), 0u)
      << script->failure();
  EXPECT_EQ(ActiveScene(), "handchooser") << "nothing was tapped";

  // Coordinates are plain decimal numbers on the screen, nothing else.
  const std::pair<const char*, bool> points[] = {
      {"365,667", true}, {"0,0", true},    {"729.5,1333.5", true}, {"inf,5", false}, {"nan,5", false},
      {"0x10,5", false}, {" 12,5", false}, {"12,", false},         {"12", false},    {"1e2,5", false},
      {"730,5", false},  {"-1,5", false},  {"5,1334", false}};
  // The screen is 730 by 1334 with the far edges left out: 729.5,1333.5 is accepted, while 730
  // across or 1334 up is refused. Signs of other number formats, such as 0x10 or 1e2, and a
  // leading space are refused as well.
  for (const auto& [text, ok] : points) EXPECT_EQ(app->ResolveTarget(text, why).has_value(), ok) << text;
}

}  // namespace
