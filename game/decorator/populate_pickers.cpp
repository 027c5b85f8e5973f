/*
 * Fills the picker panel with the current tool's items and applies the one the player taps.
 * PopulateGrid loads the lists, sets the tool type, reads the locked names and builds the cells; a
 * tap then goes through OnCellTapped, which sends locked items to the unlock panel and passes free
 * ones to UpdatePickedDrawer. The tool type is shared state that decides which list, cell template
 * and paint call are used, so it must be set before any of them. Painting is switched off while a
 * grid opens and decided again by the tap or the close button.
 */
#include "game/decorator/populate_pickers.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resource_store.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/selectable.h"
#include "game/core/base_scene.h"
#include "game/core/game_data.h"
#include "game/core/item_catalog.h"
#include "game/unlock/picker_cells.h"
#include "game/core/resource_loader.h"
#include "game/core/sound_manager.h"
#include "game/decorator/decorator_stage.h"
#include "game/hand/hand.h"
#include "game/paint/paint_manager.h"
#include "game/unlock/lock_item_manager.h"
#include "game/core/singleton.h"

namespace nail {

eng::Ref<PopulatePickers> PopulatePickers::instance;

namespace {

SoundManager* Sounds() { return SoundManager::instance.get(); }

// An unknown family gives an empty list. A picture that fails to load is skipped, so a position in
// the result need not match the position in the catalog.
std::vector<eng::SpritePtr> LoadFamily(const char* family, bool thumbs) {
  std::vector<eng::SpritePtr> out;
  const ItemFamily* f = ItemCatalog::Get().Family(family);
  if (!f) return out;
  for (const auto& item : f->items)
    if (auto s = eng::Resources::LoadSprite(thumbs ? f->ThumbPath(item) : f->PicturePath(item))) out.push_back(s);
  return out;
}

}  // namespace

void PopulatePickers::Awake() { BecomeSingleton(instance, this); }

void PopulatePickers::OnDestroy() { ReleaseSingleton(instance, this); }

void PopulatePickers::LoadListsFor(DecorType type) {
  // All five lists are emptied first, so only the pictures of the tool being opened stay
  // referenced from here.
  for (auto* list : {&colors, &emulsions, &patterns, &masks, &stickers}) list->clear();
  switch (type) {
    // The emulsion tool fills masks, while the emulsions list holds the glitter variants of the
    // colours, loaded below.
    case DecorType::EMULSION: masks = LoadFamily("emulsion", false); break;
    case DecorType::PATTERN: patterns = LoadFamily("pattern", true); break;
    case DecorType::STICKER: stickers = LoadFamily("sticker", false); break;
    case DecorType::COLOR:
    case DecorType::EASER:
      colors = LoadFamily("color", false);
      emulsions = LoadFamily("colorGlitter", false);
      break;
  }
}

ItemType PopulatePickers::GetItemType(DecorType type) {
  switch (type) {
    case DecorType::COLOR: return ItemType::Color;
    case DecorType::EMULSION: return ItemType::Emulsion;
    case DecorType::PATTERN: return ItemType::Pattern;
    case DecorType::STICKER: return ItemType::Sticker;
    case DecorType::EASER: break;
  }
  return ItemType::Color;
}

const std::vector<eng::SpritePtr>& PopulatePickers::GetDecorSprites(DecorType type) const {
  switch (type) {
    case DecorType::EMULSION: return masks;
    case DecorType::PATTERN: return patterns;
    case DecorType::STICKER: return stickers;
    case DecorType::COLOR:
    case DecorType::EASER: break;
  }
  // Colours and the easer share the mixed list, which is filled only by PopulateGrid and so is
  // empty before the first grid opens. The reference points at a member, so its contents change
  // with the next grid.
  return mixPaintSprites_;
}

void PopulatePickers::Start() {
  // Covers the time before the first grid; PopulateGrid reads the names again for its own tool.
  lockedItems_ = LockItemManager::GetLockedItems(GetItemType(decorType_));
  base_scene_ = eng::FindObjectOfType<BaseScene>();
  if (closeBtn) closeBtn->onClick.AddListener(this, [this] { OnClose(); });
  KeepGridBelowSafeTop(contentPanelTransform.get());
  // If the tagged canvas or its child is not found, unlockPanel keeps its earlier value, which may
  // be null; OnCellTapped checks for that.
  if (eng::GameObject* canvas = eng::FindWithTag("UnlockPanelCanvas"))
    if (eng::Transform* p = canvas->transform().Find("UnlockPanel")) unlockPanel = &p->gameObject();
}

void PopulatePickers::PopulateGrid(const std::string& name) {
  decorator_stage::DisablePaintToolButton();
  // The type is worked out ahead of decorType_ because the lists are loaded before that member
  // changes. An unknown name keeps the current type.
  DecorType next = name == "ColorBtn"      ? DecorType::COLOR
                   : name == "EmulsionBtn" ? DecorType::EMULSION
                   : name == "PatternBtn"  ? DecorType::PATTERN
                   : name == "StickerBtn"  ? DecorType::STICKER
                                           : decorType_;
  mixPaintSprites_.clear();
  // The old grid's cells hold their pictures until they are destroyed at the
  // end of this frame, so they are let go at the next grid.
  if (fromCatalog_) LoadListsFor(next);
  // Runs after the new lists are loaded, so their pictures are already referenced when unused ones
  // are dropped.
  eng::Resources::UnloadUnusedAssets();
  // Each colour is followed by its glitter variant, paired by index, and the shorter list sets the
  // end: 3 colours and 2 glitters give 4 entries, without the third colour. For other catalog
  // tools both lists are empty, and so is the result.
  for (size_t i = 0; i < colors.size() && i < emulsions.size(); ++i) {
    mixPaintSprites_.push_back(colors[i]);
    mixPaintSprites_.push_back(emulsions[i]);
  }
  // Emptied before the early return below, so Update does not go on working with the previous
  // tool's cells.
  buttons_.clear();
  if (PaintManager::instance) PaintManager::instance->SetPaintable(false);
  if (name == "ColorBtn")
    decorType_ = DecorType::COLOR;
  else if (name == "EmulsionBtn")
    decorType_ = DecorType::EMULSION;
  else if (name == "PatternBtn")
    decorType_ = DecorType::PATTERN;
  else if (name == "StickerBtn")
    decorType_ = DecorType::STICKER;
  lastToolName_ = name;
  if (panel) panel->SetActive(true);
  // Must follow the change of decorType_, or the locks would belong to the previous tool.
  lockedItems_ = LockItemManager::GetLockedItems(GetItemType(decorType_));
  const std::vector<eng::SpritePtr>& items = GetDecorSprites(decorType_);
  eng::Transform* content = contentPanelTransform.get();
  if (!content) return;
  if (auto* grid = content->gameObject().GetComponent<eng::GridLayoutGroup>())
    grid->cellSize = decorType_ == DecorType::STICKER ? eng::Vec2{120.5f, 120.5f} : eng::Vec2{120.5f, 268.2f};
  // The template must match the cellSize chosen above: square cells for stickers, tall ones for
  // the rest.
  const CellTemplate& make = decorType_ == DecorType::STICKER ? stickerButtonTemplate : buttonTemplate;
  buttons_ = FillGrid(content, items, make, lockedItems_, this, [this](eng::Image* image) { OnCellTapped(image); });
}

void PopulatePickers::OnCellTapped(eng::Image* image) {
  decorator_stage::EnablePaintToolButton();
  if (PaintManager::instance) PaintManager::instance->SetPaintable(true);
  const std::string item = SpriteNameOf(image);
  // Locks are matched by sprite name, so a picture's name has to equal the item name in the locked
  // list.
  if (std::find(lockedItems_.begin(), lockedItems_.end(), item) != lockedItems_.end()) {
    if (decorType_ == DecorType::STICKER && Sounds()) Sounds()->PlayButtonClickSound();
    LockItemManager::UpdateItemToUnlock(decorType_ == DecorType::STICKER ? ItemType::Sticker : GetItemType(decorType_),
                                        item);
    if (unlockPanel) unlockPanel->SetActive(true);
    // The picker panel stays open behind the unlock panel, so the cell is still there for Update
    // to animate once the item is freed.
    return;
  }
  if (Sounds()) {
    if (decorType_ == DecorType::STICKER)
      Sounds()->PlayShowStickerSound();
    else
      Sounds()->PlayButtonClickSound();
  }
  // Replaces the value set at the top for free items: after a sticker is picked, painting is off.
  if (PaintManager::instance) PaintManager::instance->SetPaintable(decorType_ != DecorType::STICKER);
  UpdatePickedDrawer(image, lastToolName_);
}

void PopulatePickers::UpdatePickedDrawer(eng::Image* image, const std::string& name) {
  if (panel) panel->SetActive(false);
  const std::string item = SpriteNameOf(image);
  if (base_scene_) base_scene_->AnalyticsLogItemViewEvent("decorType" + ToString(decorType_), item);
  eng::SpritePtr paintSprite = ResourceLoader::GetPaintSprite(item, decorType_, true);
  GameData::Instance().setDecorType(decorType_);
  // The guide is shown once: the preference is written before the hand is asked for, so it counts
  // as shown even when there is no Hand instance.
  if (decorType_ != DecorType::STICKER && eng::Preferences::GetInt("Hand_guide_paint", 0) == 0) {
    eng::Preferences::SetInt("Hand_guide_paint", 1);
    if (Hand::instance) Hand::instance->ShowPaintHandGuilde("Nail_Decor_Paint_Guide");
  }
  PaintManager* pm = PaintManager::instance.get();
  const std::string glitterSuffix = "_emulsion";
  switch (decorType_) {
    case DecorType::COLOR:
      // A glitter colour is told by its name: "7_den1_emulsion" loses the suffix, and "7_den1"
      // then picks both the black glitter texture and the base colour. Other bases use the
      // standard texture.
      if (item.find(glitterSuffix) != std::string::npos) {
        std::string base = item;
        base.erase(base.find(glitterSuffix), glitterSuffix.size());
        const eng::SpritePtr& glitter = base == "7_den1" ? blackEmulsionSprite : emulsionSprite;
        if (pm && glitter) pm->SetEmulsion2Paint(glitter->texture, PaintColors::GetColor(base));
      } else if (pm) {
        pm->SetPaintColor(PaintColors::GetColor(item));
      }
      break;
    case DecorType::EMULSION:
      // The grid shows the mask, but the paint needs a different picture of the same item, so it
      // is looked up again as a pattern. If it is missing, the current paint stays.
      if (auto tile = ResourceLoader::GetPaintSprite(item, DecorType::PATTERN, false); pm && tile)
        pm->SetEmulsionPaint(tile->texture);
      break;
    case DecorType::PATTERN:
      if (pm && paintSprite) pm->SetPatternPaint(paintSprite->texture);
      break;
    case DecorType::STICKER:
      // Without a nail in focus no sticker is placed, though the panel has already closed.
      if (eng::GameObject* nail = GameData::Instance().getActiveFingerNail(); nail && stickerTemplate) {
        eng::GameObject* sticker = stickerTemplate(&nail->transform());
        if (auto* sr = sticker ? sticker->GetComponent<eng::SpriteRenderer>() : nullptr) {
          sr->SetSortingOrder(GameData::Instance().GetNextOrderInLayer());
          sr->SetSprite(paintSprite);
        }
        if (eng::Preferences::GetInt("Hand_guide_sticker", 0) == 0) {
          eng::Preferences::SetInt("Hand_guide_sticker", 1);
          decorator_stage::ShowStickerHandGuilde(sticker);
        }
      }
      break;
    case DecorType::EASER: break;
  }
  decorator_stage::UpdateButtonAnimation(name);
  decorator_stage::EnablePaintToolButton();
}

// Closing without a choice turns painting back on, except for stickers, where it stays as
// PopulateGrid left it.
void PopulatePickers::OnClose() {
  if (decorType_ != DecorType::STICKER && PaintManager::instance) PaintManager::instance->SetPaintable(true);
  if (Sounds()) Sounds()->PlayButtonClickSound();
  decorator_stage::EnablePaintToolButton();
  if (panel) panel->SetActive(false);
}

// Freed items are found by polling, since the unlock happens in another panel and nothing calls
// back into the picker.
void PopulatePickers::Update() {
  for (eng::Button* cell : TakeFreedCells(GetItemType(decorType_), lockedItems_, buttons_))
    PlayUnlockAnimation(cell, SpriteNameOf(ItemImageOf(cell)));
}

// The cell alone decides which lock flies; the item name plays no part.
void PopulatePickers::PlayUnlockAnimation(eng::Button* button, const std::string& /*lockeditemName*/) {
  StartRoutine(FlyLockAway(button, unlock));
}

// The lists are emptied before the unload, because pictures they still hold would count as in use.
// Catalog lists come back with the next PopulateGrid; lists assigned by hand must be filled again.
void PopulatePickers::ClearAllTextures() {
  for (auto* list : {&colors, &emulsions, &patterns, &masks, &stickers}) list->clear();
  mixPaintSprites_.clear();
  eng::Resources::UnloadUnusedAssets();
}

}  // namespace nail
