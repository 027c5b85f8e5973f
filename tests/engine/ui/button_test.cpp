/*
 * Plays pointer gestures on a button and checks when its click fires, how it looks while disabled
 * or held, and what happens when listeners change during a click. The fixture puts one button in
 * the middle of a canvas, with a creation callback that counts clicks; tests add further listeners
 * to the same onClick. Pointer input goes in frame by frame, and the results are read from the
 * counter, the image's state tint and the event system's selection.
 */
#include "recorder.h"
#include "ui_fixture.h"

namespace {

using eng::Button;
using eng::Vec2;

class ButtonClick : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    canvas = eng::ui::CreateCanvas("canvas");
    button = eng::ui::CreateButton(&canvas->transform(), "playBtn", nullptr, {0, 0}, {200, 100}, [this] { ++clicks; });
  }
  // The middle of the 730 by 1334 reference screen. The button reaches 100 to either side of it
  // and 50 up and down, so an offset of 300 is well outside.
  const Vec2 centre{365, 667};
  eng::Canvas* canvas = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

// The row's clicks is the count after the whole gesture. The wobbly finger strays 40 pixels but
// stays over the button, so it still clicks.
struct Gesture {
  const char* name;
  std::vector<std::pair<Vec2, bool>> frames;  // offsets from the centre, held
  int clicks;
};

TEST_F(ButtonClick, ClickNeedsReleaseOverTheButton) {
  const Gesture gestures[] = {
      {"tap", {{{0, 0}, true}, {{0, 0}, false}}, 1},
      {"wobbly finger", {{{0, 0}, true}, {{30, 20}, true}, {{-40, 0}, true}, {{-40, 0}, false}}, 1},
      {"slides off", {{{0, 0}, true}, {{300, 0}, true}, {{300, 0}, false}}, 0},
      {"slides off and back", {{{0, 0}, true}, {{300, 0}, true}, {{10, 0}, false}}, 1},
      {"press elsewhere, release on it", {{{300, 0}, true}, {{0, 0}, true}, {{0, 0}, false}}, 0},
      {"held", {{{0, 0}, true}, {{0, 0}, true}, {{0, 0}, true}}, 0},
  };
  for (const Gesture& g : gestures) {
    clicks = 0;
    for (auto [offset, held] : g.frames) Frame(centre + offset, held);
    // For the held row this is also the release itself, and being off the button it must not count
    // as a click.
    Frame(centre + Vec2{300, 300}, false);  // always let go before the next case
    EXPECT_EQ(clicks, g.clicks) << g.name;
  }
}

// Both events arrive before the frame begins, so the pointer is already up when the button sees
// it. Looking only at the held state would lose the tap.
TEST_F(ButtonClick, PressAndReleaseBetweenTwoFramesStillClicks) {
  eng::Input::FeedPointer(centre, true);
  eng::Input::FeedPointer(centre, false);
  eng::Input::BeginFrame();
  world.Step(1.0 / 60);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClick, NonInteractableButtonsGetNoClicksAndLookGrey) {
  auto* img = button->gameObject().GetComponent<eng::Image>();
  button->SetInteractable(false);
  Tap(centre);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(img->stateTint(), button->colors.disabled);
  EXPECT_EQ(img->color(), eng::Color::White()) << "the graphic's own colour is left alone";
  button->SetInteractable(true);
  // The button's own flag is back on, so only the group on the canvas can block it now.
  auto* group = canvas->gameObject().AddComponent<eng::CanvasGroup>();
  group->interactable = false;
  Tap(centre);
  EXPECT_EQ(clicks, 0) << "a non-interactable group above";
  EXPECT_EQ(img->stateTint(), button->colors.disabled);
  group->interactable = true;
  Tap(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(img->stateTint(), button->colors.normal);
}

TEST_F(ButtonClick, HeldButtonShrinksAndTintsThenComesBack) {
  button->transform().SetLocalScale({2, 2, 1});
  auto* img = button->gameObject().GetComponent<eng::Image>();
  Frame(centre, true);
  // Shrinking multiplies the button's own scale, 2 * 0.95 = 1.9, and leaves z alone; release has
  // to bring back 2, not 1.
  EXPECT_TRUE(eng::NearlyEqual(button->transform().localScale(), {1.9f, 1.9f, 1}));
  EXPECT_EQ(img->stateTint(), button->colors.pressed);
  EXPECT_EQ(eng::EventSystem::current()->currentSelectedGameObject(), &button->gameObject());
  Frame(centre, false);
  EXPECT_TRUE(eng::NearlyEqual(button->transform().localScale(), {2, 2, 1}));
  EXPECT_EQ(img->stateTint(), button->colors.normal);
  Tap({5, 5});
  EXPECT_EQ(eng::EventSystem::current()->currentSelectedGameObject(), nullptr) << "pressing nothing deselects";
}

TEST_F(ButtonClick, ListenersCanBeRemovedAlsoWhileTheClickRuns) {
  std::vector<std::string> calls;
  // Declared ahead of the first listener, which captures it by reference and uses it only once it
  // has been assigned below.
  eng::Connection second;
  eng::Connection first = button->onClick.Connect([&] {
    calls.push_back("first");
    second.Disconnect();  // removed before its turn: not called
  });
  second = button->onClick.Connect([&] { calls.push_back("second"); });
  button->onClick.AddListener([&] {
    calls.push_back("third");
    button->onClick.AddListener([&] { calls.push_back("added"); });  // from the next click on
  });
  Tap(centre);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  EXPECT_EQ(clicks, 1);

  calls.clear();
  first.Disconnect();
  Tap(centre);
  EXPECT_EQ(calls, (std::vector<std::string>{"third", "added"}));

  calls.clear();
  // This drops the creation callback too, so clicks stays at 2.
  button->onClick.RemoveAllListeners();
  Tap(centre);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonClick, AListenerMayDestroyTheButton) {
  eng::Ref<Button> ref = button;
  bool laterRan = false;
  button->onClick.AddListener([&] { eng::Destroy(&button->gameObject()); });
  button->onClick.AddListener([&] { laterRan = true; });
  Tap(centre);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(laterRan) << "the click finishes for every listener";
  Tap(centre);  // nothing left to press; must not crash
  EXPECT_EQ(clicks, 1);
}

}  // namespace
