/*
 * Builds and drives the screen parts that the mini-games share. CreateResultPanel lays out the
 * panel, buddy and fireworks, hides them and hands back references in a Result, which ShowResult
 * later uses to reveal the outcome. The link between the two is by convention: animation names,
 * part names and the order of children must agree. Digits work in a similar way: LoadDigits gives
 * the pictures, CreateDigitPlate the two images, and CountDown repaints them through ShowNumber
 * once a second.
 */
#include "game/minigames/common/mini_game_kit.h"

#include <algorithm>

#include "engine/anim/particle_presets.h"
#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/scene_kit.h"
#include "game/core/ui_kit.h"
#include "game/unlock/mini_game.h"

namespace nail::mini_game {

namespace {

// The result buddy: hops and waves on a win, droops on a loss. Offsets
// from where the parts are laid out, in canvas units.
eng::SkeletonDataPtr BuddySkeleton() {
  using eng::Interp;
  eng::SkeletonBuilder b;
  // These names must match the parts CreateResultPanel creates under winFailAnimation; rename both
  // sides together.
  for (const char* bone : {"buddyBody", "buddyArmL", "buddyArmR", "buddyHappy", "buddySad"}) b.Bone(bone);
  // One hop in the first half second, up 34 units at 0.25 s and down at 0.5 s, then a rest while
  // the arms wave a second, smaller time. Each track ends on its starting value, so the loop has
  // no jump.
  b.Animation("Win", 1.0f)
      .Move("buddyBody",
            {{0, {0, 0, 0}}, {0.25f, {0, 34, 0}, Interp::Smooth}, {0.5f, {0, 0, 0}, Interp::Smooth}, {1.0f, {0, 0, 0}}})
      .Rotate("buddyArmL", {{0, 0},
                            {0.25f, -35, Interp::Smooth},
                            {0.5f, 0, Interp::Smooth},
                            {0.75f, -20, Interp::Smooth},
                            {1.0f, 0, Interp::Smooth}})
      .Rotate("buddyArmR", {{0, 0},
                            {0.25f, 35, Interp::Smooth},
                            {0.5f, 0, Interp::Smooth},
                            {0.75f, 20, Interp::Smooth},
                            {1.0f, 0, Interp::Smooth}})
      .Fade("buddySad", {{0, 0}, {1.0f, 0}});
  // The body slowly squashes to 0.93 of its height and widens to 1.04, then recovers. The arms
  // hang at about 150 degrees, and their Move tracks hold one constant offset for the whole loop
  // to keep them lowered.
  b.Animation("Fail", 2.0f)
      .Scale("buddyBody",
             {{0, {1, 1, 1}}, {1.0f, {1.04f, 0.93f, 1}, Interp::Smooth}, {2.0f, {1, 1, 1}, Interp::Smooth}})
      .Rotate("buddyArmL", {{0, 150}, {1.0f, 160, Interp::Smooth}, {2.0f, 150, Interp::Smooth}})
      .Rotate("buddyArmR", {{0, -150}, {1.0f, -160, Interp::Smooth}, {2.0f, -150, Interp::Smooth}})
      .Move("buddyArmL", {{0, {6, -40, 0}}, {2.0f, {6, -40, 0}}})
      .Move("buddyArmR", {{0, {-6, -40, 0}}, {2.0f, {-6, -40, 0}}})
      .Fade("buddyHappy", {{0, 0}, {2.0f, 0}});
  return b.Build();
}

eng::Image* Part(eng::Transform* parent, const std::string& name, const std::string& art, eng::Vec2 pos,
                 eng::Vec2 size) {
  eng::Image* img = ui::CreateImage(parent, name, {.sprite = ui::Sprite(art), .pos = pos, .size = size});
  img->preserveAspect = true;
  // Decoration must not catch touches meant for the buttons or the panel around it.
  img->raycastTarget = false;
  return img;
}

eng::Button* WordlessButton(eng::Transform* parent, const std::string& name, const std::string& art, eng::Vec2 pos) {
  return ui::CreateButton(parent, name, {.sprite = ui::Sprite(art), .pos = pos, .size = {150, 150}});
}

}  // namespace

eng::Camera* CreateCamera(const char* name, eng::Vec3 position, eng::Color background) {
  eng::Camera* cam = CreateSceneCamera(name);
  cam->transform().SetPosition(position);
  cam->backgroundColor = background;
  cam->depth = 50;
  // The mask is a bit set, so layer 9 becomes 1 << 9 = 512; an object left on another layer is not
  // drawn by this camera.
  cam->cullingMask = 1u << kMiniGameLayer;
  return cam;
}

void OnLayer(eng::GameObject* object) {
  if (object) object->SetLayerRecursively(kMiniGameLayer);
}

void SceneOnLayer() {
  eng::World* w = eng::World::current();
  eng::Scene* s = w ? w->buildScene() : nullptr;
  if (!s) return;
  // Covers only what exists at the time of the call, so run it after the scene's objects are made;
  // later ones need OnLayer.
  for (eng::GameObject* root : s->GetRootGameObjects()) OnLayer(root);
}

std::vector<eng::SpritePtr> LoadDigits() {
  std::vector<eng::SpritePtr> out;
  // Pushed in order, so a picture's index is its digit, which ShowNumber relies on.
  for (int d = 0; d < 10; ++d) out.push_back(ui::Sprite("UI/minigames/num" + std::to_string(d)));
  return out;
}

void ShowNumber(const eng::Ref<eng::Image>& firstNum, const eng::Ref<eng::Image>& secondNum,
                const std::vector<eng::SpritePtr>& numbs, int value) {
  if (numbs.size() < 10) return;
  // Keeps both indices within 0 to 9: 42 gives 4 and 2, 120 shows as 99, and -1 shows as 00.
  value = std::clamp(value, 0, 99);
  if (auto* f = firstNum.get()) f->SetSprite(numbs[static_cast<size_t>(value / 10)]);
  if (auto* s = secondNum.get()) s->SetSprite(numbs[static_cast<size_t>(value % 10)]);
}

// All parameters are references held across the waits, so the images and the digit list must
// outlive the routine too, not just the two values; never pass temporaries.
eng::Routine CountDown(int& value, const bool& gameOver, const eng::Ref<eng::Image>& firstNum,
                       const eng::Ref<eng::Image>& secondNum, const std::vector<eng::SpritePtr>& numbs) {
  // Zero is shown for a full second as well: starting from 3, the digits read 3, 2, 1, 0 and the
  // loop ends after four seconds with value at -1. If the game ends during a wait, value still
  // drops once more before the loop stops.
  while (value >= 0 && !gameOver) {
    ShowNumber(firstNum, secondNum, numbs, value);
    co_await eng::WaitSeconds(1);
    --value;
  }
}

DigitPair CreateDigitPlate(eng::Transform* parent, const std::string& name, const std::string& plate, eng::Vec2 pos) {
  eng::Image* back = Part(parent, name, plate, pos, {250, 130});
  DigitPair d;
  d.plate = &back->gameObject();
  d.firstNum = Part(&back->transform(), "firstNum", "UI/minigames/num0", {28, 0}, {56, 80});
  d.secondNum = Part(&back->transform(), "secondNum", "UI/minigames/num0", {80, 0}, {56, 80});
  eng::RectOf(back->gameObject()).SetAnchors(ui::kTop, ui::kTop);
  // Part has already placed the plate, but the new anchors change what the position is measured
  // from, so it is set again relative to the top edge.
  eng::RectOf(back->gameObject()).SetAnchoredPosition(pos);
  return d;
}

// Builds everything up front and leaves both the panel and the fireworks inactive, so ShowResult
// only has to switch them on. A null camera is accepted and centres the fireworks on the world
// origin.
Result CreateResultPanel(eng::Transform* canvas, eng::Camera* camera) {
  Result r;
  eng::GameObject* panel = ui::CreatePanel(canvas, "resultPanel");
  panel->AddComponent<eng::Image>()->SetColor({0.22f, 0.05f, 0.28f, 0.55f});  // takes every touch
  r.resultPanel = panel;

  eng::Image* card = ui::CreateImage(&panel->transform(), "backgroundPanel",
                                     {.sprite = ui::Sprite("UI/common/panel"), .pos = {0, 20}, .size = {600, 820}});
  card->type = eng::Image::Type::Sliced;
  eng::Transform* ct = &card->transform();
  r.backgroundPanel = &card->gameObject();
  Part(ct, "resultPicture", "UI/minigames/congratulation", {0, 300}, {540, 190});  // first child: the picture

  eng::GameObject* buddy = eng::CreateObject("winFailAnimation", ct);
  eng::RectOf(*buddy).SetSizeDelta({300, 300});
  eng::RectOf(*buddy).SetAnchoredPosition({0, 20});
  r.winFailAnimation = buddy->AddComponent<eng::SkeletonAnimation>(BuddySkeleton());
  // The body is the parent of the arms and faces, so its hop and squash carry them along.
  eng::Image* body = Part(&buddy->transform(), "buddyBody", "UI/minigames/buddy_body", {0, 0}, {240, 260});
  eng::Transform* bt = &body->transform();
  Part(bt, "buddyArmL", "UI/minigames/buddy_arm", {-98, -6}, {70, 110});
  eng::Image* armR = Part(bt, "buddyArmR", "UI/minigames/buddy_arm", {98, -6}, {70, 110});
  // Both arms use the same picture; the negative x scale mirrors it for the right side.
  armR->transform().SetLocalScale({-1, 1, 1});
  // Both faces sit on the same spot, and the running animation fades out the wrong one: Win hides
  // buddySad, Fail hides buddyHappy.
  Part(bt, "buddyHappy", "UI/minigames/buddy_happy", {0, 10}, {150, 110});
  Part(bt, "buddySad", "UI/minigames/buddy_sad", {0, 10}, {150, 110});

  r.homeBtn = WordlessButton(ct, "homeBtn", "UI/common/home", {-130, -290});
  r.replayBtn = WordlessButton(ct, "replayBtn", "UI/unlock/replay", {130, -290});

  std::vector<eng::SpritePtr> sparks = {ui::Sprite("Particles/dot"), ui::Sprite("Particles/sparkle"),
                                        ui::Sprite("Particles/heart_white")};
  // Made without the canvas as parent: this is a world object, placed 1.5 units above the camera's
  // centre at z = 0.
  eng::GameObject* fx = eng::CreateObject("fireWork");
  eng::Vec3 at = camera ? camera->transform().position() : eng::Vec3{};
  fx->transform().SetPosition({at.x, at.y + 1.5f, 0});
  eng::ParticleSettings fw = eng::particles::Fireworks(sparks, 1.6f);
  fw.looping = true;
  fw.bursts = {{0, 30, 3, 0.6f}};
  fw.burstSpread = 3.0f;
  auto* ps = fx->AddComponent<eng::ParticleSystem>(fw);
  ps->SetSortingLayerName("Overlay");
  r.fireWork = ps;
  // Needed because the mini-game camera draws nothing outside its layer.
  OnLayer(fx);
  fx->SetActive(false);

  r.gameOverSprite = ui::Sprite("UI/minigames/game_over");
  r.congratulationSprite = ui::Sprite("UI/minigames/congratulation");
  panel->SetActive(false);
  return r;
}

void ShowResult(const Result& r, bool won) {
  if (auto* p = r.resultPanel.get()) p->SetActive(true);
  if (won) {
    if (auto* fw = r.fireWork.get()) fw->gameObject().SetActive(true);
    Won();
  }
  // Looped on track 0, so the buddy keeps moving for as long as the panel is open.
  if (auto* anim = r.winFailAnimation.get()) anim->state().SetAnimation(0, won ? "Win" : "Fail", true);
  // The picture is found by position, not by name: a child inserted before resultPicture in
  // CreateResultPanel would break the swap.
  if (auto* bg = r.backgroundPanel.get()) {
    if (bg->transform().childCount() > 0)
      if (auto* img = bg->transform().GetChild(0)->gameObject().GetComponent<eng::Image>())
        img->SetSprite(won ? r.congratulationSprite : r.gameOverSprite);
    bg->transform().SetLocalScale({0.01f, 0.01f, 1});
    eng::tween::Scale(bg->transform(), 1.0f, 0.5);
  }
}

}  // namespace nail::mini_game
