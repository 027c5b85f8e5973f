// The hand decorator's layout, in reference pixels of the 730 x 1334 screen:
// the whole hand on a cushion, back and next at the top, the ring, bracelet
// and tattoo buttons along the bottom, the item bar at the right, and the
// picker's grid over the lower half. Sliding elements are laid out where
// they show; the UI manager moves them out of sight at the start.
#include "engine/anim/animator.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/reference_space.h"
#include "game/core/base_scene.h"
#include "game/core/game_data.h"
#include "game/core/loading_overlay.h"
#include "game/core/scene_kit.h"
#include "game/core/ui_kit.h"
#include "game/decorator/picker_panel.h"
#include "game/hand/hand.h"
#include "game/unlock/unlock_panel.h"
#include "game/hand/hand_guide_animation.h"
#include "game/hand/hand_layout.h"
#include "game/hand/hand_template.h"
#include "game/handdecor/hand_decor.h"
#include "game/handdecor/hand_decor_ui.h"
#include "game/handdecor/hand_decorator_scenes.h"
#include "game/handdecor/populate_decors.h"
#include "game/unlock/lock_item_manager.h"

namespace nail {

namespace {

// Builds one cell of the picker: a button with the item's picture and a lock badge on it. Neither
// child takes raycasts, so a touch on them reaches the button.
eng::Button* DecorCell(eng::Transform* content) {
  eng::Button* b =
      ui::CreateButton(content, "cell", {.sprite = ui::Sprite("UI/common/button"), .size = {120.5f, 120.5f}});
  if (auto* bg = b->gameObject().GetComponent<eng::Image>()) bg->type = eng::Image::Type::Sliced;
  eng::Image* item = ui::CreateImage(&b->transform(), "item", {.size = {104, 104}});
  // Items of any shape fit the 104 square without being stretched.
  item->preserveAspect = true;
  item->raycastTarget = false;
  eng::Image* lock = ui::CreateImage(&b->transform(), "lock",
                                     {.sprite = ui::Sprite("UI/common/lock"), .pos = {36, -36}, .size = {46, 46}});
  lock->raycastTarget = false;
  // Cells start open; the badge has to be switched on for a locked item.
  lock->gameObject().SetActive(false);
  return b;
}

// A placed ring, bracelet or tattoo: at the working size on the whole hand.
eng::GameObject* DecorItem() {
  eng::GameObject* g = eng::CreateObject("decorItem");
  g->AddComponent<eng::SpriteRenderer>();
  // Measured in the item's own units, so the touch area grows and shrinks with the item: at a
  // scale of 6.7 the radius is about 2.14.
  g->AddComponent<eng::CircleCollider2D>()->radius = 0.32f;
  // The new item has no parent yet, so the whole hand's scale is multiplied in to give the size it
  // should have on the hand.
  const float s = HandDecor::workingSize * HandLayout::kFullHandScale;
  g->transform().SetLocalScale({s, s, 1});
  // HandDecor looks the animator up in its Start, so it must be on the object by then. The pulse
  // lasts until the item is first resized, turned or dragged, or the mode changes.
  auto* idle = g->AddComponent<eng::Animator>(eng::Animator::MakeSelectPulse("idle", 1.06f, 1.4f));
  idle->SetBool("idle", true);
  g->AddComponent<HandDecor>();
  return g;
}

}  // namespace

// Keeps a main camera and a hand that already exist and creates everything else. The order counts:
// the tagged background and its cushion come before the controller, whose Awake looks them up, and
// the picker gets its grid and templates before it loads thumbnails.
void BuildHandDecoratorScene() {
  eng::Camera* cam = nullptr;
  if (eng::GameObject* main = eng::FindWithTag("MainCamera")) cam = main->GetComponent<eng::Camera>();
  if (!cam) {
    cam = CreateSceneCamera("HandDecoratorCamera");
    // Tagged so that the next lookup by tag finds this camera instead of creating another.
    cam->gameObject().SetTag("MainCamera");
  }
  eng::CreateObject("BaseScene")->AddComponent<BaseScene>();
  eng::SpriteRenderer* bgRenderer = CreateBackdrop(cam, "background", "Sprites/decor/background/bg1");
  eng::GameObject* bg = &bgRenderer->gameObject();
  // loadHandDecorBackground finds the backdrop by this tag; without it neither the background nor
  // the cushion gets its picture.
  bg->SetTag("Background");
  // The cushion lies under the wrist and palm of the whole hand.
  eng::GameObject* cushion = eng::CreateObject("cushion", &bg->transform());
  // Cancels the backdrop's scale, which the cushion inherits as its child: with a backdrop scale
  // of 2, the local x is 0.07 and the cushion still sits 0.14 from the backdrop's centre.
  const float inv = 1.0f / bg->transform().localScale().x;
  cushion->transform().SetLocalPosition({0.14f * inv, 0.9f * inv, -0.1f});
  cushion->transform().SetLocalScale({0.95f * inv, 0.95f * inv, 1});
  auto* cushionRenderer = cushion->AddComponent<eng::SpriteRenderer>();
  cushionRenderer->SetSortingLayerName("Background");
  cushionRenderer->SetSortingOrder(-99);
  // Stays off until loadHandDecorBackground has given it a picture.
  cushion->SetActive(false);

  // A hand carried over from another scene is kept, with whatever is on it; a second one would
  // compete for Hand::instance.
  if (!Hand::instance) CreateDecoratedHand();
  eng::CreateObject("LockItemManager")->AddComponent<LockItemManager>();
  EnsureUnlockPanelCanvas();

  eng::Canvas* canvas = ui::CreateCanvas("MainCanvas", nullptr, 10, true);
  eng::Transform* ct = &canvas->transform();
  const float slideX = eng::ReferenceToScreenX(300) / canvas->scaleFactor();
  const float slideY = eng::ReferenceToScreenY(400) / canvas->scaleFactor();
  // Placed under the canvas on purpose: the manager creates its guides under its own parent and
  // shows none without one.
  eng::GameObject* managers = eng::CreateObject("HandDecorManagers", ct);
  auto* ui = managers->AddComponent<HandDecorUIManager>();
  auto* controller = managers->AddComponent<HandDecoratorController>();
  ui->handGuidePf = [](eng::Transform* parent) { return CreateHandGuide(parent); };

  // Laid out where they show, then pushed out by one slide (the manager's
  // start-up moves): back, next and the item bar sideways, the kind bar down.
  eng::Button* back = ui::CreateButton(
      ct, "backBtn",
      {.sprite = ui::Sprite("UI/common/back"), .pos = {95, -95}, .size = {120, 120}, .anchor = ui::kTopLeft});
  eng::Button* next = ui::CreateButton(
      ct, "nextBtn",
      {.sprite = ui::Sprite("UI/common/next"), .pos = {-95, -95}, .size = {130, 130}, .anchor = ui::kTopRight});
  (void)slideX;
  (void)slideY;
  // Both components hold the same buttons: the manager slides and disables them, the controller
  // adds the click handlers.
  ui->backBtn = controller->backBtn = back;
  ui->nextBtn = controller->nextBtn = next;

  eng::Image* kinds = ui::CreateImage(
      ct, "decorToolPanel",
      {.sprite = ui::Sprite("UI/decorator/tool_panel"), .pos = {0, 92}, .size = {520, 150}, .anchor = ui::kBottom});
  kinds->type = eng::Image::Type::Sliced;
  ui->decorToolPanel = &kinds->gameObject();
  auto* picker = managers->AddComponent<PopulateDecors>();
  // The click handlers hold this Ref, so a click after the picker is gone does nothing.
  eng::Ref<PopulateDecors> pref(picker);
  // The order of the rows sets the places from left to right and the indices into made.
  const std::tuple<const char*, const char*, void (PopulateDecors::*)()> kindButtons[] = {
      {"ringBtn", "UI/handdecor/ring", &PopulateDecors::OnClickRingButtonListener},
      {"braceletBtn", "UI/handdecor/bracelet", &PopulateDecors::OnClickBraceletButtonListener},
      {"tatooBtn", "UI/handdecor/tatoo", &PopulateDecors::OnClickTatooButtonListener}};
  eng::Button* made[3];
  for (int i = 0; i < 3; ++i) {
    auto [name, art, fn] = kindButtons[i];
    // Centres fall at -150, 0 and 150. With a width of 112 that leaves gaps of 38, and the outer
    // edges at 206 stay within the bar's half width of 260.
    made[i] = ui::CreateButton(&kinds->transform(), name,
                               {.sprite = ui::Sprite(art),
                                .pos = {(static_cast<float>(i) - 1) * 150, 4},
                                .size = {112, 112},
                                .onClick = [pref, fn] {
                                  if (pref) (pref.get()->*fn)();
                                }});
  }
  // These indices follow the table above. The guide measures its sweep from ring to tattoo, 300
  // apart here, so a new order changes its path.
  ui->ringBtn = made[0];
  ui->braceletBtn = made[1];
  ui->tatooBtn = made[2];

  // A column at the right edge, so one slide takes it out of sight.
  eng::Image* bar = ui::CreateImage(ct, "stickerToolPanel",
                                    {.sprite = ui::Sprite("UI/decorator/sticker_panel"),
                                     .pos = {-72, 600},
                                     .size = {120, 470},
                                     .anchor = ui::kBottomRight});
  bar->type = eng::Image::Type::Sliced;
  // The bar's left edge lies 72 + 60 = 132 from the right side of the screen, so a slide of 300
  // clears it.
  ui->stickerToolPanel = &bar->gameObject();
  // Listed in the order in which HandDecor hands its handlers to BindItemPanel: plus, minus, left,
  // right, delete.
  const std::pair<const char*, const char*> itemButtons[] = {
      {"StickerPlusBtn", "UI/decorator/sticker_plus"},
      {"StickerMinusBtn", "UI/decorator/sticker_minus"},
      {"StickerLeftRotateBtn", "UI/decorator/sticker_rotate_left"},
      {"StickerRightRotateBtn", "UI/decorator/sticker_rotate_right"},
      {"StickerDeleteBtn", "UI/decorator/sticker_delete"}};
  for (int i = 0; i < 5; ++i) {
    // Rows run downwards from y 176 to -176 in steps of 88, so plus is at the top and delete at
    // the bottom; the outer edges at 216 fit the half height of 235.
    eng::Button* b = ui::CreateButton(
        &bar->transform(), itemButtons[i].first,
        {.sprite = ui::Sprite(itemButtons[i].second), .pos = {0, (2 - static_cast<float>(i)) * 88}, .size = {80, 80}});
    b->gameObject().SetTag(itemButtons[i].first);
  }

  // The picker's grid.
  eng::Image* panel = ui::CreateImage(
      ct, "decorPickerPanel",
      {.sprite = ui::Sprite("UI/common/panel"), .pos = {0, 400}, .size = {716, 720}, .anchor = ui::kBottom});
  panel->type = eng::Image::Type::Sliced;
  // Five cells of 120.5 and four gaps of 12 take 650.5 of the 672 width; a wider cell or gap soon
  // costs a column.
  eng::ScrollRect* grid =
      eng::ui::CreateScrollGrid(&panel->transform(), "decorGrid", {0, -26}, {672, 620}, {120.5f, 120.5f}, {12, 12}, 5);
  picker->contentPanelTransform = &grid->content->transform();
  picker->closeBtn = ui::CreateButton(&panel->transform(), "closeBtn",
                                      {.sprite = ui::Sprite("UI/common/close"), .pos = {330, 330}, .size = {96, 96}});
  picker->panel = &panel->gameObject();
  // Both templates are functions, so each call builds a fresh object and there is no hidden master
  // copy to look after.
  picker->stickerButtonTemplate = [](eng::Transform* content) { return DecorCell(content); };
  picker->stickerTemplate = [] { return DecorItem(); };
  picker->unlock = ui::Sprite("UI/common/unlock");
  picker->backBtn = back;
  picker->nextBtn = next;
  // Comes after the content holder and the cell template are set, as the cells need both.
  picker->LoadThumbnailsFromCatalog();

  // Leave switches this overlay on before it starts loading the next scene.
  controller->loadingAnimation = CreateLoadingOverlay(cam, kDecoratingLoadingName);
}

}  // namespace nail
