/*
 * Builds the two house-ad screens from code and animates them until they are closed. Each open
 * function makes the shared canvas, blocker and driver, adds its own pictures, and hands the
 * driver those that move or change later. Update then runs everything from one clock, t_, which is
 * zero on the ad's first frame. In a video that clock runs the countdown down, and Finish swaps
 * the badge for the close button and reveals the reward. A tap ends in Close, which destroys the
 * canvas and reports onClose; OnDestroy gives the hidden cameras back their masks.
 */
#include "game/ads/house_ad_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_factory.h"
#include "game/core/sound_manager.h"
#include "game/core/ui_kit.h"

namespace nail::ads {
namespace {

// One card of the interstitial. The icon is a sprite path, and the colour goes to the title's
// text, not to the card.
struct HouseGame {
  const char* title;
  const char* icon;
  eng::Color color;
};
// The maker's other games, as the interstitial shows them.
constexpr HouseGame kGames[] = {
    {"Cupcake Party", "UI/ads/game_cupcake", {0.91f, 0.22f, 0.55f, 1}},
    {"Puppy Splash", "UI/ads/game_puppy", {0.23f, 0.53f, 0.95f, 1}},
    {"Rainbow Garden", "UI/ads/game_garden", {0.13f, 0.62f, 0.33f, 1}},
};

// Under the backdrop, where a wide screen shows past it.
constexpr eng::Color kBlockerPink{1.0f, 0.85f, 0.93f, 1};
// Shared by the countdown badge and the close button, so that the button appears exactly where the
// badge was when the video ends.
constexpr eng::Vec2 kCornerButtonPos{-86, -86};
constexpr eng::Vec2 kCornerButtonSize{140, 140};
// Interstitial: the three cards, top to bottom.
constexpr float kFirstCardY = 200, kCardStep = 270;
// Video, in the card's inner screen: the star's feet on the grass, the
// reward in the sky, the clouds' heights.
constexpr float kHopperRestY = -118, kHopperHop = 120, kHopperSwing = 190;
constexpr float kCoinY = 80, kCloudAY = 260, kCloudBY = 170;
constexpr float kScreenHalfWidth = 380;  // clouds wrap a little beyond the screen's 280

void SetAnchored(eng::GameObject* g, eng::Vec2 p) {
  if (g) eng::RectOf(*g).SetAnchoredPosition(p);
}

eng::GameObject* ObjectOf(eng::Component* c) { return c ? &c->gameObject() : nullptr; }

// The canvas, the blocker that swallows every press beneath the ad, and the
// driver component.
HouseAdOverlay* MakeOverlay(HouseAdOverlay::Kind kind, eng::Color blockerColor, OverlayEvents events) {
  eng::Canvas* canvas = ui::CreateCanvas(kAdOverlayName, nullptr, kAdOverlaySortingOrder, true);
  eng::GameObject& root = canvas->gameObject();
  eng::DontDestroyOnLoad(&root);
  // The blocker must be the first child: all that the open functions add afterwards then lies
  // above it. It keeps its raycastTarget, unlike the decorations, so a press that misses the close
  // button ends here.
  eng::GameObject* blocker = ui::CreatePanel(&canvas->transform(), "adBlocker");
  blocker->AddComponent<eng::Image>()->SetColor(blockerColor);
  auto* overlay = root.AddComponent<HouseAdOverlay>();
  overlay->kind = kind;
  overlay->events = std::move(events);
  return overlay;
}

// Returns the button so that the video can hide it until the end, and stores it in closeBtn for
// the pulse and for Finish. The click handler holds a Ref, not a pointer, so a click after the
// overlay is gone does nothing.
eng::Button* MakeCloseButton(HouseAdOverlay* overlay) {
  eng::Ref<HouseAdOverlay> ref(overlay);
  eng::Button* b = ui::CreateButton(&overlay->transform(), "adCloseBtn",
                                    {.sprite = ui::Sprite("UI/ads/close"),
                                     .pos = kCornerButtonPos,
                                     .size = kCornerButtonSize,
                                     .onClick =
                                         [ref] {
                                           if (ref) ref->Close();
                                         },
                                     .anchor = ui::kTopRight});
  overlay->closeBtn = ObjectOf(b);
  return b;
}

void MakeAdBadge(eng::Transform* parent) {
  ui::CreateImage(parent, "adBadge",
                  {.sprite = ui::Sprite("UI/ads/badge"), .pos = {66, -52}, .size = {96, 52}, .anchor = ui::kTopLeft})
      ->raycastTarget = false;
}

// Cards are named adGame1, adGame2 and so on from a zero-based index. They are pictures only: with
// raycastTarget off and no button, tapping one leads nowhere.
void MakeGameCard(HouseAdOverlay* overlay, int index, const HouseGame& game, float y) {
  eng::Image* card = ui::CreateImage(&overlay->transform(), "adGame" + std::to_string(index + 1),
                                     {.sprite = ui::Sprite("UI/ads/card"), .pos = {0, y}, .size = {620, 240}});
  card->raycastTarget = false;
  eng::Transform* ct = &card->transform();
  eng::Image* icon =
      ui::CreateImage(ct, "adGameIcon", {.sprite = ui::Sprite(game.icon), .pos = {-185, 4}, .size = {196, 196}});
  icon->raycastTarget = false;
  eng::Text* title = ui::CreateText(
      ct, "adGameTitle", {.text = game.title, .fontSize = 42, .color = game.color, .pos = {95, 26}, .size = {360, 70}});
  title->wrap = false;
  // Five stars 40 apart from x = 15 end at 175, so the row is centred on 95, the same x as the
  // title above it.
  for (int s = 0; s < 5; ++s) {
    ui::CreateImage(ct, "adGameStar",
                    {.sprite = ui::Sprite("UI/loading/star"), .pos = {15 + s * 40.f, -40}, .size = {38, 38}})
        ->raycastTarget = false;
  }
  overlay->cards.push_back(&card->gameObject());
}

}  // namespace

bool IsAdOverlayOpen() { return eng::FindObject(kAdOverlayName) != nullptr; }

eng::GameObject* OpenInterstitialOverlay(OverlayEvents events) {
  HouseAdOverlay* overlay = MakeOverlay(HouseAdOverlay::Kind::Interstitial, kBlockerPink, std::move(events));
  eng::Transform* root = &overlay->transform();
  ui::CreateCover(root, "adBackdrop", ui::Sprite("UI/ads/backdrop"));
  MakeAdBadge(root);
  eng::Image* ribbon =
      ui::CreateImage(root, "adTitle", {.sprite = ui::Sprite("UI/ads/ribbon"), .pos = {0, 470}, .size = {600, 150}});
  ribbon->raycastTarget = false;
  eng::Text* title = ui::CreateText(
      &ribbon->transform(), "adTitleText",
      {.text = "More fun games!", .fontSize = 46, .color = ui::kCream, .pos = {0, 6}, .size = {420, 80}});
  title->wrap = false;
  title->outlineColor = {0.64f, 0.09f, 0.37f, 1};
  title->outlineWidth = 3;
  // The cards land at y = 200, -70 and -340; being 240 high and 270 apart, they leave 30 between
  // them. Update works out the same heights from the index, so the order in `cards` must stay top
  // to bottom.
  for (int i = 0; i < 3; ++i) MakeGameCard(overlay, i, kGames[i], kFirstCardY - i * kCardStep);
  MakeCloseButton(overlay);
  return &overlay->gameObject();
}

eng::GameObject* OpenVideoOverlay(double seconds, const Reward& /*reward*/, OverlayEvents events) {
  HouseAdOverlay* overlay = MakeOverlay(HouseAdOverlay::Kind::Video, kBlockerPink, std::move(events));
  // A negative length counts as 0, and such a video finishes on its first frame.
  overlay->videoSeconds = std::max(0.0, seconds);
  eng::Transform* root = &overlay->transform();
  ui::CreateCover(root, "adBackdrop", ui::Sprite("UI/ads/backdrop"));
  MakeAdBadge(root);

  eng::Image* video = ui::CreateImage(root, "adVideo",
                                      {.sprite = ui::Sprite("UI/ads/video_scene"), .pos = {0, 40}, .size = {620, 760}});
  video->raycastTarget = false;
  // The inner screen, so clouds and the star never slide over the frame.
  eng::RectTransform* screen = eng::ui::CreateRect(&video->transform(), "adScreen", {0, 0}, {560, 700});
  screen->gameObject().AddComponent<eng::RectMask2D>();
  eng::Transform* st = &screen->transform();
  // The height follows from the width in the picture's 160 by 90 proportion: a cloud 170 wide is
  // about 96 high.
  auto cloud = [st](const char* name, eng::Vec2 pos, float w) {
    eng::Image* c =
        ui::CreateImage(st, name, {.sprite = ui::Sprite("UI/ads/cloud"), .pos = pos, .size = {w, w * 90 / 160}});
    c->raycastTarget = false;
    return ObjectOf(c);
  };
  // The x positions here, -120 and 150, are also the start values in Update's drift calls. Change
  // them together, or the clouds jump on the first frame.
  overlay->cloudA = cloud("adCloudA", {-120, kCloudAY}, 170);
  overlay->cloudB = cloud("adCloudB", {150, kCloudBY}, 130);
  // Glow and coin are made now but stay inactive until Finish. The glow comes first so that the
  // coin lies over it.
  eng::Image* glow = ui::CreateImage(st, "adRewardGlow",
                                     {.sprite = ui::Sprite("UI/ads/glow"), .pos = {0, kCoinY}, .size = {420, 420}});
  glow->raycastTarget = false;
  glow->gameObject().SetActive(false);
  overlay->rewardGlow = ObjectOf(glow);
  eng::Image* coin =
      ui::CreateImage(st, "adCoin", {.sprite = ui::Sprite("UI/ads/coin"), .pos = {0, kCoinY}, .size = {220, 220}});
  coin->raycastTarget = false;
  coin->gameObject().SetActive(false);
  overlay->coin = ObjectOf(coin);
  eng::Image* hopper = ui::CreateImage(
      st, "adHopper", {.sprite = ui::Sprite("UI/ads/hopper"), .pos = {0, kHopperRestY}, .size = {140, 140}});
  hopper->raycastTarget = false;
  overlay->hopper = ObjectOf(hopper);

  eng::Text* caption = ui::CreateText(
      root, "adCaption",
      {.text = "Watch to unlock it!", .fontSize = 44, .color = ui::kInk, .pos = {0, -405}, .size = {640, 80}});
  caption->wrap = false;
  caption->outlineColor = ui::kCream;
  caption->outlineWidth = 3;
  overlay->caption = caption;
  // The network's reward is bookkeeping; what the child gets for watching is
  // the item they asked for, and the game has no coins.
  overlay->rewardCaption = "You got a new decoration!";

  eng::Image* badge = ui::CreateImage(root, "adCountdownBadge",
                                      {.sprite = ui::Sprite("UI/ads/countdown"),
                                       .pos = kCornerButtonPos,
                                       .size = kCornerButtonSize,
                                       .anchor = ui::kTopRight});
  overlay->countdownBadge = ObjectOf(badge);
  eng::Image* ring = ui::CreateImage(&badge->transform(), "adCountdownRing",
                                     {.sprite = ui::Sprite("UI/ads/ring"), .size = kCornerButtonSize});
  // The ring is a pie fill that starts at the top; Update sets its fillAmount to the share of the
  // video still to come.
  ring->type = eng::Image::Type::Filled;
  ring->fillMethod = eng::Image::FillMethod::Radial360;
  ring->fillOrigin = eng::Image::FillOrigin::Top;
  ring->raycastTarget = false;
  overlay->ring = ring;
  // Rounded up just as Update does it, so the text does not change on the first frame: 5 s gives
  // "5", and 4.5 s gives "5" too.
  const std::string first = std::to_string(static_cast<int>(std::ceil(overlay->videoSeconds)));
  eng::Text* count =
      ui::CreateText(&badge->transform(), "adCountdown",
                     {.text = first, .fontSize = 58, .color = ui::kInk, .pos = {0, 2}, .size = {110, 90}});
  count->wrap = false;
  overlay->countdown = count;

  // Made after the badge and kept inactive: the only way out of a video by touch opens in Finish,
  // after the reward has been reported.
  MakeCloseButton(overlay)->gameObject().SetActive(false);
  return &overlay->gameObject();
}

void HouseAdOverlay::Close() {
  if (closed_) return;
  // Set before anything else runs, so a second tap, or a Close from inside the onClose handler,
  // returns at once and the ad is reported closed once.
  closed_ = true;
  if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
  eng::Destroy(&gameObject());
  if (events.onClose) events.onClose();
}

// Giving the cameras back here, not in Close, also covers an overlay destroyed some other way. One
// destroyed before its first Update has hidden nothing and restores nothing.
void HouseAdOverlay::OnDestroy() { ShowCamerasUnderneath(); }

void HouseAdOverlay::HideCamerasUnderneath() {
  for (eng::Camera* cam : eng::Camera::allCameras())
    if (!cam->targetTexture && cam->cullingMask != 0) {
      // Cameras that render into a texture keep drawing. One whose mask is already 0 is not
      // recorded, so it stays dark afterwards as it was before the ad.
      hidden_.push_back({eng::Ref<eng::Camera>(cam), cam->cullingMask});
      cam->cullingMask = 0;
    }
}

void HouseAdOverlay::ShowCamerasUnderneath() {
  // A camera someone else changed meanwhile keeps what it was given.
  for (const HiddenCamera& h : hidden_)
    if (h.camera && h.camera->cullingMask == 0) h.camera->cullingMask = h.cullingMask;
  hidden_.clear();
}

// Runs once, from Update, when the countdown reaches zero. The screen is changed first and
// onFinished comes last, so the handler finds the reward and the close button already showing.
void HouseAdOverlay::Finish() {
  finished_ = true;
  finishedAt_ = t_;
  if (countdownBadge) countdownBadge->SetActive(false);
  if (coin) coin->SetActive(true);
  if (rewardGlow) rewardGlow->SetActive(true);
  if (caption) caption->text = rewardCaption;
  if (closeBtn) closeBtn->SetActive(true);
  if (events.onFinished) events.onFinished();
}

void HouseAdOverlay::Update() {
  // After Close nothing moves or reports any more, even if another Update still comes.
  if (closed_) return;
  const eng::World* world = eng::World::current();
  const double dt = world ? world->time().deltaTime : 0;
  if (!started_) {
    // The first frame the ad is on screen: the video starts now, not when
    // it was asked to show.
    started_ = true;
    HideCamerasUnderneath();
    if (kind == Kind::Video && events.onStarted) events.onStarted();
  } else {
    // The first frame's time is not counted, so a slow frame while the ad was being built takes
    // nothing from the video.
    t_ += dt;
  }
  const float t = static_cast<float>(t_);

  for (size_t i = 0; i < cards.size(); ++i) {
    if (!cards[i]) continue;
    // Each card runs 1.9 radians ahead of the one above it. They bob 7 units up and down and tilt
    // by at most 1.2 degrees, the tilt at 0.7 of the bob's pace so that the two do not repeat in
    // step.
    float phase = t * 2.2f + static_cast<float>(i) * 1.9f;
    SetAnchored(cards[i].get(), {0, kFirstCardY - static_cast<float>(i) * kCardStep + 7 * std::sin(phase)});
    cards[i]->transform().SetLocalEulerAngles({0, 0, 1.2f * std::sin(phase * 0.7f)});
  }
  if (closeBtn && closeBtn->activeSelf()) {
    auto* button = closeBtn->GetComponent<eng::Button>();
    // The pulse, between 0.95 and 1.05, leaves the scale alone while the button is held down.
    if (!button || !button->isPressed()) {
      float s = 1 + 0.05f * std::sin(t * 5.0f);
      closeBtn->transform().SetLocalScale({s, s, 1});
    }
  }
  if (kind != Kind::Video) return;

  if (hopper) {
    float hop = std::fabs(std::sin(t * 3.2f));
    // The sixth power confines the squash to the landing: on the grass (hop = 0) the star is 1.14
    // wide and 0.86 high, but halfway up (hop = 0.5) the change is only about 0.002.
    float squash = std::pow(1 - hop, 6.0f) * 0.14f;
    SetAnchored(hopper.get(), {kHopperSwing * std::sin(t * 1.1f), kHopperRestY + kHopperHop * hop});
    hopper->transform().SetLocalScale({1 + squash, 1 - squash, 1});
    // The tilt follows the cosine of the swing: strongest, 12 degrees, in mid-screen where the
    // star moves fastest, and zero where it turns round.
    hopper->transform().SetLocalEulerAngles({0, 0, -12 * std::cos(t * 1.1f)});
  }
  auto drift = [t](eng::GameObject* c, float speed, float start, float y) {
    if (!c) return;
    // Shifts x into 0..760, wraps it and shifts it back to -380..380. Cloud A starts at -120 + 380
    // = 260 and, at 34 a second, wraps after 500 / 34, about 14.7 s. At x = 380 its left edge is
    // at 295, beyond the mask's edge at 280, so the jump is not seen.
    float x = std::fmod(start + kScreenHalfWidth + t * speed, 2 * kScreenHalfWidth) - kScreenHalfWidth;
    SetAnchored(c, {x, y});
  };
  drift(cloudA.get(), 34, -120, kCloudAY);
  drift(cloudB.get(), 22, 150, kCloudBY);

  if (!finished_) {
    double remaining = std::max(0.0, videoSeconds - t_);
    // Rounded up, so 4.2 s left reads "5" and the last second reads "1"; "0" comes only in the
    // frame that finishes.
    if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(remaining)));
    // The test keeps a zero-length video from dividing by zero.
    if (ring) ring->fillAmount = videoSeconds > 0 ? static_cast<float>(remaining / videoSeconds) : 0;
    if (remaining <= 0) Finish();
    return;
  }
  // Counts from the frame in which the video finished, so the reveal takes the same time whatever
  // the video's length.
  float since = static_cast<float>(t_ - finishedAt_);
  if (coin) {
    float pop = eng::tween::EaseValue(eng::tween::Ease::OutBack, since / 0.45f);
    float bob = 8 * std::sin(since * 3.0f);
    coin->transform().SetLocalScale({pop, pop, 1});
    SetAnchored(coin.get(), {0, kCoinY + bob});
  }
  if (rewardGlow) {
    // Grows to full size in 0.6 s while breathing by 6 percent; at 25 degrees a second a full turn
    // takes 14.4 s.
    float g = eng::tween::EaseValue(eng::tween::Ease::OutQuad, since / 0.6f) * (1 + 0.06f * std::sin(since * 4));
    rewardGlow->transform().SetLocalScale({g, g, 1});
    rewardGlow->transform().SetLocalEulerAngles({0, 0, since * 25});
  }
}

}  // namespace nail::ads
