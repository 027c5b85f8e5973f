/*
 * Fills one grid with the thumbnails of the chosen decor kind and turns a tapped cell into a
 * placed item. A kind button records the kind and calls PopulateGrid, whose cells report back to
 * OnCellTapped; that either leads to the unlock panel or hands over to UpdatePickedDrawer. The
 * current kind ties these steps together, since it selects the lock list, the full picture and the
 * sorting layer, so it has to be set before the grid is filled. Update watches the same lock list
 * and cells for items freed while the grid exists.
 */
#include "game/handdecor/populate_decors.h"

#include <algorithm>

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
#include "game/core/game_data.h"
#include "game/core/item_catalog.h"
#include "game/unlock/picker_cells.h"
#include "game/core/resource_loader.h"
#include "game/core/sound_manager.h"
#include "game/handdecor/hand_decor_ui.h"
#include "game/unlock/lock_item_manager.h"
#include "game/core/singleton.h"

namespace nail {

eng::Ref<PopulateDecors> PopulateDecors::instance;

namespace {

SoundManager* Sounds() { return SoundManager::instance.get(); }

// An unknown family gives an empty list, and an item whose thumbnail fails to load is left out, so
// a result can be shorter than the catalog's family.
std::vector<eng::SpritePtr> Thumbs(const char* family) {
  std::vector<eng::SpritePtr> out;
  if (const ItemFamily* f = ItemCatalog::Get().Family(family))
    for (const auto& item : f->items)
      if (auto s = eng::Resources::LoadSprite(f->ThumbPath(item))) out.push_back(s);
  return out;
}

}  // namespace

void PopulateDecors::Awake() {
  // A component that does not become the singleton stops here, before it reads any lock data or
  // looks for the hand.
  if (!BecomeSingleton(instance, this)) return;
  lockedItems_ = LockItemManager::GetLockedItems(ItemType::Ring);
  hand = eng::FindWithTag("Hand");
}

void PopulateDecors::OnDestroy() { ReleaseSingleton(instance, this); }

void PopulateDecors::LoadThumbnailsFromCatalog() {
  rings = Thumbs("ring");
  bracelets = Thumbs("bracelet");
  tatoos = Thumbs("tatoo");
}

void PopulateDecors::Start() {
  if (closeBtn) closeBtn->onClick.AddListener(this, [this] { OnClose(); });
  if (panel) panel->SetActive(false);
  KeepGridBelowSafeTop(contentPanelTransform.get());
  // The unlock panel is reached through its tagged canvas. If either is missing the pointer keeps
  // its earlier value, and with none a tap on a locked cell still records the item but opens
  // nothing.
  if (eng::GameObject* canvas = eng::FindWithTag("UnlockPanelCanvas"))
    if (eng::Transform* p = canvas->transform().Find("UnlockPanel")) unlockPanel = &p->gameObject();
}

// The sorting layer a placed item is drawn in. The return after the switch covers a value outside
// the enum, which is treated as a ring.
std::string PopulateDecors::GetLayer(HandDecorType type) {
  switch (type) {
    case HandDecorType::Ring: return "RingLayer";
    case HandDecorType::Bracelet: return "BraceletLayer";
    case HandDecorType::Tatoo: return "TatooLayer";
  }
  return "RingLayer";
}

// Translates the picker's kind into the type used for lock lookups; it must stay in step with
// GetLayer, as both are driven by the same current kind.
ItemType PopulateDecors::GetItemType(HandDecorType type) {
  switch (type) {
    case HandDecorType::Ring: return ItemType::Ring;
    case HandDecorType::Bracelet: return ItemType::Braclet;
    case HandDecorType::Tatoo: return ItemType::Tatoo;
  }
  return ItemType::Ring;
}

void PopulateDecors::OnClickRingButtonListener() {
  if (Sounds()) Sounds()->PlayButtonClickSound();
  // The kind is set before the grid is filled because PopulateGrid takes its lock list from it; in
  // the other order the rings would be checked against the previous kind's locks.
  currentDecorType_ = HandDecorType::Ring;
  PopulateGrid(rings);
}

void PopulateDecors::OnClickBraceletButtonListener() {
  if (Sounds()) Sounds()->PlayButtonClickSound();
  currentDecorType_ = HandDecorType::Bracelet;
  PopulateGrid(bracelets);
}

void PopulateDecors::OnClickTatooButtonListener() {
  if (Sounds()) Sounds()->PlayButtonClickSound();
  currentDecorType_ = HandDecorType::Tatoo;
  PopulateGrid(tatoos);
}

void PopulateDecors::PopulateGrid(const std::vector<eng::SpritePtr>& toPopulateSprites) {
  if (HandDecorUIManager::instance) HandDecorUIManager::instance->DisableDecorToolButton();
  eng::Resources::UnloadUnusedAssets();
  // Sorting works on a copy, so the stored list keeps its catalog order. Names compare as text,
  // not as numbers: an ending of 10 comes before an ending of 2.
  std::vector<eng::SpritePtr> items = toPopulateSprites;
  std::sort(items.begin(), items.end(),
            [](const eng::SpritePtr& a, const eng::SpritePtr& b) { return a->name < b->name; });
  // The old cells are forgotten before new ones are built, so the list handed to Update does not
  // mix two kinds.
  buttons_.clear();
  // Back and next stay disabled while the picker is open; picking a free item or closing the panel
  // enables them again.
  if (backBtn) backBtn->SetInteractable(false);
  if (nextBtn) nextBtn->SetInteractable(false);
  eng::Transform* content = contentPanelTransform.get();
  if (!content) return;
  if (auto* grid = content->gameObject().GetComponent<eng::GridLayoutGroup>()) grid->cellSize = {120.5f, 120.5f};
  // Read afresh on each fill, so the cells reflect the locks as they stand now and for this kind,
  // not those from Awake.
  lockedItems_ = LockItemManager::GetLockedItems(GetItemType(currentDecorType_));
  buttons_ = FillGrid(content, items, stickerButtonTemplate, lockedItems_, this,
                      [this](eng::Image* image) { OnCellTapped(image); });
  // The picker is on top of everything on its canvas while it is open (its
  // close button above all), and the placed item's edit panel steps aside.
  if (HandDecorUIManager::instance) HandDecorUIManager::instance->HideStickerToolPanel();
  if (panel) {
    panel->SetActive(true);
    panel->transform().SetAsLastSibling();
  }
}

void PopulateDecors::OnCellTapped(eng::Image* image) {
  const std::string name = SpriteNameOf(image);
  // A locked name is noted as the item to unlock before the panel opens. The picker stays open and
  // nothing is placed.
  if (std::find(lockedItems_.begin(), lockedItems_.end(), name) != lockedItems_.end()) {
    if (Sounds()) Sounds()->PlayButtonClickSound();
    LockItemManager::UpdateItemToUnlock(GetItemType(currentDecorType_), name);
    if (unlockPanel) unlockPanel->SetActive(true);
    return;
  }
  if (Sounds()) Sounds()->PlayShowStickerSound();
  UpdatePickedDrawer(image);
  if (backBtn) backBtn->SetInteractable(true);
  if (nextBtn) nextBtn->SetInteractable(true);
}

void PopulateDecors::UpdatePickedDrawer(eng::Image* image) {
  if (panel) panel->SetActive(false);
  const std::string name = SpriteNameOf(image);
  // The thumbnail's sprite name is also the key for the full picture, so the two must share names
  // within a kind.
  eng::SpritePtr picture = ResourceLoader::GetHandDecorSprite(name, currentDecorType_);
  eng::GameObject* nail = eng::FindWithTag("MiddleFingerNail");
  eng::GameObject* item = stickerTemplate ? stickerTemplate() : nullptr;
  if (!item) return;
  // Without a nail in the scene the item stays where its template put it. The pose is set in world
  // space before the item joins the hand.
  if (nail) {
    item->transform().SetPosition(nail->transform().position());
    item->transform().SetRotation(nail->transform().rotation());
  }
  if (auto* sr = item->GetComponent<eng::SpriteRenderer>()) {
    sr->SetSortingLayerName(GetLayer(currentDecorType_));
    // Each placed item takes the next order number from the shared game data, which orders it
    // among items of the same layer.
    sr->SetSortingOrder(GameData::Instance().GetNextOrderInLayer());
    sr->SetSprite(picture);
  }
  if (hand) item->transform().SetParent(&hand->transform(), true);
  const std::string kind = ToString(currentDecorType_);
  // The guide is keyed by kind, so having seen it for rings does not suppress it for bracelets.
  // Zero, also the default for a missing key, means it is still to be shown; this method reads the
  // key but does not write it.
  if (eng::Preferences::GetInt("HandGuide_hand_decor_sticker" + kind, 0) == 0) {
    eng::log::info("Show hand Decord tool");
    const int distance = currentDecorType_ == HandDecorType::Ring       ? 300
                         : currentDecorType_ == HandDecorType::Bracelet ? 900
                                                                        : 500;
    if (HandDecorUIManager::instance)
      HandDecorUIManager::instance->ShowHandDecorStickerHandGuilde(item, distance, "hand_decor_sticker" + kind);
  }
  if (HandDecorUIManager::instance) HandDecorUIManager::instance->EnableDecorToolButton();
}

void PopulateDecors::OnClose() {
  if (Sounds()) Sounds()->PlayButtonClickSound();
  if (backBtn) backBtn->SetInteractable(true);
  if (nextBtn) nextBtn->SetInteractable(true);
  if (HandDecorUIManager::instance) HandDecorUIManager::instance->EnableDecorToolButton();
  if (panel) panel->SetActive(false);
}

void PopulateDecors::Update() {
  // Runs each frame with the current kind's locks and cells. A cell returned here has just been
  // freed and gets its lock animation.
  for (eng::Button* cell : TakeFreedCells(GetItemType(currentDecorType_), lockedItems_, buttons_))
    PlayUnlockAnimation(cell, SpriteNameOf(ItemImageOf(cell)));
}

void PopulateDecors::PlayUnlockAnimation(eng::Button* button, const std::string&) {
  StartRoutine(FlyLockAway(button, unlock));
}

void PopulateDecors::ClearAllTextures() {
  // The lists let go of their sprites first, so that the unload can find them unused.
  // LoadThumbnailsFromCatalog has to run again before a grid can show anything.
  for (auto* list : {&rings, &tatoos, &bracelets}) list->clear();
  eng::Resources::UnloadUnusedAssets();
}

}  // namespace nail
