/*
 * Runs the workshop's design editor, from picking a tool to saving the finished nail. A tool
 * button stores its tool in GameData and calls applySprite, which reads that tool back, fills the
 * item panel and animates it. A tapped item goes through OnItemTapped, which either opens the
 * unlock panel or changes the nail shape, the paint or the stickers, then closes the panel.
 * isAnimating blocks tool changes and closing while the panel moves. Saving merges canvas and
 * stickers into one picture, stores it and hands it to the workshop manager.
 */
#include "game/workshop/create_new_template_manager.h"

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "game/core/game_data.h"
#include "game/unlock/picker_cells.h"
#include "game/core/resource_loader.h"
#include "game/core/sound_manager.h"
#include "game/hand/hand_guide_animation.h"
#include "game/paint/paint_manager.h"
#include "game/paint/pigmentor.h"
#include "game/unlock/lock_item_manager.h"
#include "game/workshop/sticker_stamp.h"
#include "game/workshop/workshop_manager.h"
#include "game/workshop/workshop_store.h"

namespace nail {

namespace {

void Click() {
  if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
}

GameData& Data() { return GameData::Instance(); }

bool Holds(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// A null button yields a name that matches neither tool test below, so callers need no null check
// of their own.
std::string NameOf(const eng::Button* b) { return b ? b->gameObject().name() : std::string(); }

// Does nothing without an object or a sprite renderer, but passes a null sprite on, which replaces
// the picture shown before.
void ShowSprite(const eng::Ref<eng::GameObject>& g, eng::SpritePtr s) {
  if (!g) return;
  if (auto* sr = g->GetComponent<eng::SpriteRenderer>()) sr->SetSprite(std::move(s));
}

}  // namespace

// Paint and eraser share the colour items, so choosing the eraser loads the colour locks as well.
ItemType CreateNewTemplateManager::GetItemType(WorkshopToolType tool) {
  switch (tool) {
    case WorkshopToolType::Nail: return ItemType::WorkshopNail;
    case WorkshopToolType::Sticket: return ItemType::WorkshopSticker;
    case WorkshopToolType::Paint:
    case WorkshopToolType::Easer: break;
  }
  return ItemType::WorkshopColor;
}

// Turns "mong1" to "mong20" into enumerator values 0 to 19: "mong7" leaves the digits "7", so n is
// 7 and the value 6. Any other name, such as "mong0", "mong21" or "mongx", gives TYPE_1. The
// two-digit limit also keeps std::stoi from throwing on a number too large for an int.
WorkshopNailType CreateNewTemplateManager::ToCurrentWorkshopNailType(const std::string& nailName) {
  if (nailName.rfind("mong", 0) == 0) {
    const std::string digits = nailName.substr(4);
    if (!digits.empty() && digits.size() <= 2 && std::all_of(digits.begin(), digits.end(), ::isdigit)) {
      const int n = std::stoi(digits);
      if (n >= 1 && n <= 20) return static_cast<WorkshopNailType>(n - 1);
    }
  }
  return WorkshopNailType::TYPE_1;
}

// Tools are told apart by the name of the button's object, so renaming that object in the scene
// changes which branch applySprite takes.
bool CreateNewTemplateManager::isEaserToolBtn(const eng::Button* b) { return NameOf(b) == "EaserBtn"; }

bool CreateNewTemplateManager::isPaintToolBtn(const eng::Button* b) { return NameOf(b) == "PaintBtn"; }

void CreateNewTemplateManager::Start() {
  SetupSlider();
  // Puts each colour directly before the emulsion of the same index. The loop ends with the
  // shorter list: three colours and two emulsions give four entries.
  for (size_t i = 0; i < paintSprites.size() && i < emulsionSprites.size(); ++i) {
    mixPaintSprites.push_back(paintSprites[i]);
    mixPaintSprites.push_back(emulsionSprites[i]);
  }
  toolButtons = {nailTool, paintTool, stickerTool, earserTool};
  eng::Ref<CreateNewTemplateManager> self(this);
  // Binds a button to a member function and skips buttons that are not set. The listener tests
  // self before the call, as the button may outlive this component.
  auto bind = [self](const eng::Ref<eng::Button>& b, void (CreateNewTemplateManager::*fn)()) {
    if (b)
      b->onClick.AddListener([self, fn] {
        if (self) (self.get()->*fn)();
      });
  };
  bind(nailTool, &CreateNewTemplateManager::applyNailToolButtons);
  bind(paintTool, &CreateNewTemplateManager::applyPaintToolButtons);
  bind(stickerTool, &CreateNewTemplateManager::applyStickerToolButtons);
  bind(earserTool, &CreateNewTemplateManager::applyEaserToolButtons);
  bind(closeToolItemBtn, &CreateNewTemplateManager::OnCloseItemToolButtonWithSound);
  bind(okButton, &CreateNewTemplateManager::OnCreateNewTemplateBtn);
  bind(deleteBtn, &CreateNewTemplateManager::DeleteSticker);
  if (deleteBtn) deleteBtn->gameObject().SetActive(false);
  // Gives the shared data, the pigmentor's mask and the nail pictures one common shape before the
  // first tap.
  UpdateNail("mong1");
  lockedItems = LockItemManager::GetLockedItems(GetItemType(Data().currentWorkshopToolType()));
  eng::log::debug("********************************");
  eng::log::debug("{}", nlohmann::json(lockedItems).dump());
  StartRoutine(ShowGuide());
}

// Restores the remembered brush size, or starts two thirds of the way along the slider if none is
// stored. Without a slider, nothing is bound and the brush size is left alone.
void CreateNewTemplateManager::SetupSlider() {
  slider = sliderObj ? sliderObj->GetComponent<eng::Slider>() : nullptr;
  if (!slider) return;
  const float min = slider->minValue(), max = slider->maxValue();
  const float stored = eng::Preferences::HasKey(WORKSHOP_PAINT_SLIDER_VAL)
                           ? eng::Preferences::GetFloat(WORKSHOP_PAINT_SLIDER_VAL, min + (max - min) * 2 / 3)
                           : min + (max - min) * 2 / 3;
  // The value is set without notifying, so the explicit UpdatePenSize call below is what brings
  // the pigmentor in line with it.
  slider->SetValueWithoutNotify(stored);
  eng::Ref<CreateNewTemplateManager> self(this);
  slider->onValueChanged.AddListener([self](float) {
    if (self) self->UpdatePenSize();
  });
  UpdatePenSize();
}

void CreateNewTemplateManager::UpdatePenSize() {
  if (!slider) return;
  const float v = slider->value(), min = slider->minValue(), max = slider->maxValue();
  eng::Preferences::SetFloat(WORKSHOP_PAINT_SLIDER_VAL, v);
  // Maps the slider's range to whole brush sizes from 0 to 36, rounding down: halfway along gives
  // 18. The test on max and min avoids dividing by zero when the range is empty.
  const int size = max > min ? static_cast<int>((v - min) / (max - min) * 36) : 0;
  if (pigmentor) pigmentor->SetBrushSize(size);
}

// ---- tools ----------------------------------------------------------------

void CreateNewTemplateManager::applyNailToolButtons() {
  // A choice while the panel is still opening is ignored whole: the tool
  // stays the one whose items are shown.
  if (isAnimating) return;
  if (SoundManager::instance) Click();
  Data().setCurrentWorkshopToolType(WorkshopToolType::Nail);
  applySprite(nailSprites, nailTool.get());
}

void CreateNewTemplateManager::applyPaintToolButtons() {
  if (isAnimating) return;
  Click();
  // The tool must be stored before applySprite runs, because applySprite takes the tool from
  // GameData and only the eraser and paint tests from the button.
  Data().setCurrentWorkshopToolType(WorkshopToolType::Paint);
  applySprite(mixPaintSprites, paintTool.get());
}

void CreateNewTemplateManager::applyStickerToolButtons() {
  if (isAnimating) return;
  Click();
  Data().setCurrentWorkshopToolType(WorkshopToolType::Sticket);
  applySprite(stickerSprites, stickerTool.get());
}

void CreateNewTemplateManager::applyEaserToolButtons() {
  if (isAnimating) return;
  Click();
  Data().setCurrentWorkshopToolType(WorkshopToolType::Easer);
  applySprite(easerSprites, earserTool.get());
}

// Switches the editor to the stored tool. The eraser shrinks the item panel away, while the other
// tools show it and let it grow. The grid is filled in this same call, while the tween is still
// waiting to run.
void CreateNewTemplateManager::applySprite(const std::vector<eng::SpritePtr>& sprites, eng::Button* button) {
  if (isAnimating) return;
  const WorkshopToolType tool = Data().currentWorkshopToolType();
  const bool eraser = isEaserToolBtn(button);
  if (deleteBtn) deleteBtn->gameObject().SetActive(tool == WorkshopToolType::Sticket);
  // Set before the tween is created and cleared in its completion callback, or at once when there
  // is no panel. If it stayed set, no tool could be chosen and the panel could not be closed.
  isAnimating = true;
  if (!eraser && toolItemPn) toolItemPn->SetActive(true);
  if (pigmentor) pigmentor->setIsPaintable(tool == WorkshopToolType::Paint || tool == WorkshopToolType::Easer);
  // Without a content panel the list stays empty, so Update has no cells of the previous tool to
  // pass on.
  buttons.clear();
  if (sliderObj) sliderObj->SetActive(isPaintToolBtn(button) || eraser);
  // Must be refreshed before FillGrid, which receives this list for the new cells. OnItemTapped
  // later checks taps against the same list.
  lockedItems = LockItemManager::GetLockedItems(GetItemType(tool));
  UpdateButtonAnimation(NameOf(button));

  eng::Ref<CreateNewTemplateManager> self(this);
  if (toolItemPn) {
    auto seq = eng::tween::NewSequence();
    eng::Transform& panel = toolItemPn->transform();
    if (eraser)
      seq->Insert(0, eng::tween::Scale(panel, eng::Vec3{0.001f, 0.001f, 1}, 0.3));
    else
      seq->Insert(0.3, eng::tween::Scale(panel, eng::Vec3{1, 1, 1}, 0.3));
    // The panel is hidden and the eraser mode set only once the shrinking ends, 0.3 s after the
    // tap. For the other tools the callback comes after 0.6 s, the wait plus the growth.
    seq->SetTarget(toolItemPn.get())->OnComplete([self, eraser] {
      if (!self) return;
      self->isAnimating = false;
      if (eraser) {
        if (self->toolItemPn) self->toolItemPn->SetActive(false);
        self->SetEaser();
      }
    });
  } else {
    isAnimating = false;
    if (eraser) SetEaser();
  }

  eng::Transform* content = toolItemContentPn ? &toolItemContentPn->transform() : nullptr;
  if (content) {
    // The cell size follows the tool whose items are about to be added. The eraser leaves the size
    // as it was.
    if (auto* grid = content->gameObject().GetComponent<eng::GridLayoutGroup>(); grid && !eraser)
      grid->cellSize = tool == WorkshopToolType::Nail    ? eng::Vec2{100, 225}
                       : tool == WorkshopToolType::Paint ? eng::Vec2{100, 170}
                                                         : eng::Vec2{100, 100};
    buttons = FillGrid(content, sprites, tool == WorkshopToolType::Nail ? buttonLongPf : buttonPf, lockedItems, this,
                       [self](eng::Image* image) {
                         if (self) self->OnItemTapped(SpriteNameOf(image));
                       });
    // Sizes just the lock marks that are showing, so cells of unlocked items are left untouched.
    for (const auto& cell : buttons)
      if (eng::GameObject* lock = LockMarkOf(cell.get()); lock && lock->activeSelf())
        if (auto* img = lock->GetComponent<eng::Image>()) img->SetNativeSize();
  }
  // Marks the panel open while it may still be growing. OnCloseItemToolButton also tests
  // isAnimating, so it cannot start a second tween on the panel in that time.
  isToolItemPanelOpen = !eraser;
}

// Applies an item by its sprite name under the current tool. A locked item is noted as the one to
// unlock and the unlock panel is shown. The item panel then stays open, so its cell is still there
// when Update looks for freed ones.
void CreateNewTemplateManager::OnItemTapped(const std::string& name) {
  Click();
  const WorkshopToolType tool = Data().currentWorkshopToolType();
  if (Holds(lockedItems, name)) {
    LockItemManager::UpdateItemToUnlock(GetItemType(tool), name);
    if (unlockPanel) unlockPanel->SetActive(true);
    return;
  }
  switch (tool) {
    case WorkshopToolType::Nail: UpdateNail(name); break;
    case WorkshopToolType::Paint: UpdatePaintColor(name); break;
    case WorkshopToolType::Sticket: InitSticker(name); break;
    case WorkshopToolType::Easer: break;
  }
  OnCloseItemToolButton();
}

void CreateNewTemplateManager::OnCloseItemToolButtonWithSound() {
  Click();
  OnCloseItemToolButton();
}

// Shrinks the panel and hides it when the tween ends. It does nothing if the panel is closed,
// moving or unset. OnItemTapped calls this version because it has already played the click.
void CreateNewTemplateManager::OnCloseItemToolButton() {
  if (!isToolItemPanelOpen || isAnimating || !toolItemPn) return;
  eng::Ref<CreateNewTemplateManager> self(this);
  isAnimating = true;
  eng::tween::Scale(toolItemPn->transform(), eng::Vec3{0.001f, 0.001f, 1}, 0.3)
      ->SetTarget(toolItemPn.get())
      ->OnComplete([self] {
        if (!self) return;
        self->isAnimating = false;
        self->isToolItemPanelOpen = false;
        if (self->toolItemPn) self->toolItemPn->SetActive(false);
      });
}

// Selects the button with this name and deselects the others in one pass, skipping buttons without
// an animator.
void CreateNewTemplateManager::UpdateButtonAnimation(const std::string& name) {
  for (const auto& b : toolButtons)
    if (b)
      if (auto* a = b->gameObject().GetComponent<eng::Animator>()) a->SetBool("isSelected", NameOf(b.get()) == name);
}

// ---- what an item does ----------------------------------------------------

void CreateNewTemplateManager::UpdateNail(const std::string& nailName) {
  const WorkshopNailType shape = ToCurrentWorkshopNailType(nailName);
  // OnCreateNewTemplateBtn reads the shape from here, so the saved record matches the nail on
  // screen.
  Data().setCurrentWorkshopNailType(shape);
  ShowSprite(nail, ResourceLoader::GetWorkshopNailSprite(shape));
  // The pigmentor and the canvas material must use the same mask, or paint would be limited to one
  // outline and shown through another. When a shape has no mask, both keep the earlier one.
  if (eng::SpritePtr mask = ResourceLoader::GetWorkshopNailMask(shape)) {
    if (pigmentor) pigmentor->mask = mask;
    if (auto* quad = nailCanvas ? nailCanvas->GetComponent<eng::QuadRenderer>() : nullptr; quad && quad->material)
      quad->material->SetTexture("_MaskTex", mask->texture);
  }
  ShowSprite(frontShadow, ResourceLoader::GetWorkshopNailFrontShadow(shape));
  ShowSprite(backgroundShadow,
             ResourceLoader::GetWorkshopNailBackgroundShadow(ResourceLoader::GetWorkshopNailName(shape)));
}

// Sets colour and draw mode from the sprite's name. "7_den1_emulsion" contains the marker, which
// is cut out to leave "7_den1"; that name gives the colour and picks the black pattern. Plain
// "7_den1" has no marker and becomes an ordinary brush stroke.
void CreateNewTemplateManager::UpdatePaintColor(const std::string& spriteName) {
  if (!pigmentor) return;
  const std::string glitter = "_emulsion";
  const auto at = spriteName.find(glitter);
  if (at != std::string::npos) {
    std::string c = spriteName;
    c.erase(at, glitter.size());
    pigmentor->SetPaintColor(PaintColors::GetColor(c));
    const eng::SpritePtr& pattern = c == "7_den1" ? blackEmulsionSprite : emulsionSprite;
    // A missing pattern sprite gives an empty list instead of a null dereference.
    pigmentor->SetCustomPattern(pattern ? std::vector<eng::TexturePtr>{pattern->texture}
                                        : std::vector<eng::TexturePtr>{});
    pigmentor->SetDrawModeEmulsion();
    pigmentor->selectedBrush = 0;
    // Comes last, once the pattern list and the brush index it belongs with are both set.
    pigmentor->ReadCurrentCustomPattern();
    return;
  }
  pigmentor->SetDrawModeBrush();
  pigmentor->SetPaintColor(PaintColors::GetColor(spriteName));
}

// Adds a sticker as a child of the nail, so it moves with it, and makes it the active one. A
// delete right after placing therefore removes this sticker.
void CreateNewTemplateManager::InitSticker(const std::string& spriteName) {
  if (!nail || !workshopStickerPf) return;
  eng::GameObject* sticker = eng::Instantiate(workshopStickerPf, &nail->transform());
  if (!sticker) return;
  if (auto* sr = sticker->GetComponent<eng::SpriteRenderer>()) {
    sr->SetSortingOrder(Data().GetNextOrderInLayer());
    sr->SetSprite(ResourceLoader::GetFaceSprite(spriteName));
  }
  stickers.emplace_back(sticker);
  SetActiveSticker(sticker);
}

void CreateNewTemplateManager::SetEaser() {
  if (pigmentor) pigmentor->SetDrawModeEraser();
}

void CreateNewTemplateManager::SetActiveSticker(eng::GameObject* sticker) { Data().setWorkshopActiveSticker(sticker); }

// Removes the active sticker, or the newest when none of this editor's stickers is active. With A,
// B and C placed and B active, three presses remove B, then C, then A, provided no other is
// selected in between.
void CreateNewTemplateManager::DeleteSticker() {
  Click();
  // Refs to stickers that are gone or going are dropped first, so the fallback to the newest
  // cannot pick one of them.
  std::erase_if(stickers, [](const eng::Ref<eng::GameObject>& s) { return !s || s->IsDestroying(); });
  eng::GameObject* active = Data().workshopActiveSticker();
  auto it = std::find_if(stickers.begin(), stickers.end(), [active](const auto& s) { return s.get() == active; });
  if (active && it != stickers.end()) {
    stickers.erase(it);
    eng::Destroy(active);
  } else if (!stickers.empty()) {
    eng::GameObject* newest = stickers.back().get();
    stickers.pop_back();
    eng::Destroy(newest);
  }
  Data().setWorkshopActiveSticker(nullptr);
}

// ---- saving ----------------------------------------------------------------

void CreateNewTemplateManager::OnCreateNewTemplateBtn() {
  // saved_ is set by the first press that gets past these checks and is not cleared again, so a
  // double tap stores one design.
  if (saved_ || !pigmentor || !nail) return;
  saved_ = true;
  texWidth = pigmentor->canvas.texWidth;
  texHeight = pigmentor->canvas.texHeight;
  std::erase_if(stickers, [](const eng::Ref<eng::GameObject>& s) { return !s || s->IsDestroying(); });
  // The canvas size is copied just before, because the stamping and the row copy below both rely
  // on it matching the pixel buffer.
  std::vector<std::uint8_t> design = AddStickerTexture(pigmentor->canvas.pixels, texWidth, texHeight, *nail, stickers);
  const WorkshopNailType shape = Data().currentWorkshopNailType();
  // The decorator shows it at once, rows from the top.
  auto texture = std::make_shared<eng::Texture>(texWidth, texHeight, "workshopDesign");
  // Four bytes per pixel: at 310 by 718 a row takes 1240 bytes, and row 0 of the design is copied
  // to row 717 of the texture.
  const size_t stride = static_cast<size_t>(texWidth) * 4;
  for (int y = 0; y < texHeight; ++y)
    std::memcpy(texture->data() + static_cast<size_t>(texHeight - 1 - y) * stride, design.data() + y * stride, stride);
  texture->Apply();
  // Gives up the design buffer, so the texture has to be filled before this line.
  WorkshopStore::Save(std::move(design), shape);
  WorkshopSaveKeeper::Ensure();
  eng::SpritePtr mask = ResourceLoader::GetWorkshopNailMask(shape);
  if (workshopManager) workshopManager->CloseAndApply(texture, mask ? mask->texture : nullptr, shape);
}

// ---- guide and unlocks ------------------------------------------------------

eng::Routine CreateNewTemplateManager::ShowGuide() {
  // The tool buttons' positions are read only after the frame has ended, not while Start is still
  // running.
  co_await eng::EndOfFrame();
  // A nonzero mark means no guide. The same name is handed to the animation below as its identity,
  // and the two must stay equal.
  if (eng::Preferences::GetInt(HandGuideAnimation::MarkKey("WorkshopTool1"), 0) != 0) co_return;
  if (!handGuidePf || !workshopCanvas || !nailTool || !earserTool) co_return;
  eng::log::debug("*********************************1");
  eng::GameObject* guide = handGuidePf(&workshopCanvas->transform());
  if (!guide) co_return;
  const float W = static_cast<float>(eng::Screen::width()), H = static_cast<float>(eng::Screen::height());
  const eng::Vec2 size = GuideSizeOf(guide);
  const eng::Vec3 at = nailTool->transform().position();
  guide->transform().SetPosition({at.x + size.x / 2 * W / 730, at.y - size.y / 2 * H / 1334, 0});
  const float nailY = nailTool->transform().position().y, eraserY = earserTool->transform().position().y;
  if (auto* a = guide->GetComponent<HandGuideAnimation>()) {
    a->identity = "WorkshopTool1";
    a->moveX = 0;
    // Converts the screen distance between the buttons to a 1334-high layout. With the nail button
    // at 900, the eraser at 500 and a screen 2668 high, the result is -200, a move downwards.
    a->moveY = -1334 * (nailY - eraserY) / H;
    a->animationDuration = 1;
    eng::log::debug("nailTool postion Y1: {}", nailY);
    eng::log::debug("nailTool postion Y2: {}", eraserY);
    a->StartAnimation();
  }
}

// Asks every frame for cells of the current tool whose items have been freed, and starts a
// separate routine for each, so several locks can fly off together.
void CreateNewTemplateManager::Update() {
  for (eng::Button* cell : TakeFreedCells(GetItemType(Data().currentWorkshopToolType()), lockedItems, buttons))
    PlayUnlockAnimation(cell, NameOf(cell));
}

void CreateNewTemplateManager::PlayUnlockAnimation(eng::Button* button, const std::string& /*lockeditemName*/) {
  StartRoutine(FlyLockAway(button, unlock));
}

}  // namespace nail
