/*
 * Builds the picker's interface in code and hands it to a PopulatePickers component, and builds
 * the stickers that component later places. CreateItemPicker fills in the component's fields,
 * including two cell templates used whenever a grid is filled and a sticker template that leads
 * back to CreateNailSticker. The item lists are not loaded here: the catalog call only sets a flag
 * that PopulateGrid acts on.
 */
#include "game/decorator/picker_panel.h"

#include "engine/anim/animator.h"
#include "engine/physics/colliders.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/core/sound_manager.h"
#include "game/core/ui_kit.h"
#include "game/decorator/populate_pickers.h"
#include "game/decorator/sticker.h"

namespace nail {

namespace {

// A grid cell: a clear button over the item picture (child 0) with a lock
// in its corner (child 1).
eng::Button* MakeCell(eng::Transform* content, eng::Vec2 size) {
  eng::Button* b = ui::CreateButton(content, "cell", {.size = size});
  if (auto* bg = b->gameObject().GetComponent<eng::Image>()) bg->SetColor({1, 1, 1, 0.001f});
  // Created before the lock, which makes it child 0. The 8 units taken off leave a margin: a cell
  // 120.5 wide shows a picture at most 112.5 wide.
  eng::Image* item = ui::CreateImage(&b->transform(), "item", {.size = {size.x - 8, size.y - 8}});
  item->preserveAspect = true;
  // Neither the picture nor the lock takes raycasts, so a tap on them reaches the button.
  item->raycastTarget = false;
  eng::Image* lock = ui::CreateImage(
      &b->transform(), "lock",
      {.sprite = ui::Sprite("UI/common/lock"), .pos = {size.x / 2 - 24, -size.y / 2 + 24}, .size = {52, 52}});
  lock->raycastTarget = false;
  lock->gameObject().SetActive(false);
  return b;
}

}  // namespace

PopulatePickers* CreateItemPicker(eng::Transform* canvas, eng::GameObject* owner) {
  // The component sits on the owner, not on the panel, so hiding the panel leaves the picker
  // itself active. Its Start reads closeBtn and the content transform, which must be set by then.
  auto* picker = owner->AddComponent<PopulatePickers>();
  eng::Image* panel = ui::CreateImage(
      canvas, "pickerPanel",
      {.sprite = ui::Sprite("UI/common/panel"), .pos = {0, 420}, .size = {716, 760}, .anchor = ui::kBottom});
  panel->type = eng::Image::Type::Sliced;
  eng::ScrollRect* grid =
      eng::ui::CreateScrollGrid(&panel->transform(), "pickerGrid", {0, -30}, {672, 660}, {120.5f, 268.2f}, {12, 12}, 5);
  picker->contentPanelTransform = &grid->content->transform();
  picker->closeBtn = ui::CreateButton(&panel->transform(), "closeBtn",
                                      {.sprite = ui::Sprite("UI/common/close"), .pos = {330, 350}, .size = {96, 96}});
  picker->panel = &panel->gameObject();
  // Both cell sizes repeat the cellSize values in PopulatePickers::PopulateGrid; change them
  // together.
  picker->buttonTemplate = [](eng::Transform* content) { return MakeCell(content, {120.5f, 268.2f}); };
  picker->stickerButtonTemplate = [](eng::Transform* content) { return MakeCell(content, {120.5f, 120.5f}); };
  picker->stickerTemplate = [](eng::Transform* nail) { return CreateNailSticker(nail); };
  picker->unlock = ui::Sprite("UI/common/unlock");
  picker->emulsionSprite = ui::Sprite("Sprites/paint/glitter/standard");
  picker->blackEmulsionSprite = ui::Sprite("Sprites/paint/glitter/black");
  picker->LoadItemsFromCatalog();
  panel->gameObject().SetActive(false);
  return picker;
}

// The sprite and sorting order are left for the caller; PopulatePickers::UpdatePickedDrawer sets
// both.
eng::GameObject* CreateNailSticker(eng::Transform* nail) {
  eng::GameObject* s = eng::CreateObject("sticker", nail);
  s->transform().SetLocalPosition({0, 0.4f, 0});
  auto* sr = s->AddComponent<eng::SpriteRenderer>();
  sr->SetSortingLayerName("Sticker");
  s->AddComponent<eng::CircleCollider2D>()->radius = 0.6f;
  // A gentle breathing until the child first handles it.
  auto* idle = s->AddComponent<eng::Animator>(eng::Animator::MakeSelectPulse("idle", 1.08f, 1.4f));
  idle->SetBool("idle", true);
  s->AddComponent<Sticker>();
  return s;
}

}  // namespace nail
