/*
 * Builds the pickers' grids and plays the unlocking of a cell. FillGrid marks cells from a locked
 * list that the picker keeps; TakeFreedCells later compares that list with the stored one and
 * returns the cells to free, and FlyLockAway animates the lock of one such cell. They all rely on
 * the same child order in a cell, read through ItemImageOf and LockMarkOf, which return null when
 * the child is absent.
 */
#include "game/unlock/picker_cells.h"

#include <algorithm>
#include <memory>

#include "engine/platform/safe_area.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/platform/preferences.h"
#include "game/core/sound_manager.h"
#include "game/ads/ads_manager.h"
#include "game/unlock/lock_item_manager.h"

namespace nail {

eng::Image* ItemImageOf(eng::Button* b) {
  if (!b || b->transform().childCount() < 1) return nullptr;
  return b->transform().GetChild(0)->gameObject().GetComponent<eng::Image>();
}

eng::GameObject* LockMarkOf(eng::Button* b) {
  if (!b || b->transform().childCount() < 2) return nullptr;
  return &b->transform().GetChild(1)->gameObject();
}

std::string SpriteNameOf(const eng::Image* img) { return img && img->sprite() ? img->sprite()->name : std::string(); }

std::vector<eng::Ref<eng::Button>> FillGrid(eng::Transform* content, const std::vector<eng::SpritePtr>& items,
                                            const CellTemplate& make, const std::vector<std::string>& locked,
                                            const eng::Object* owner, std::function<void(eng::Image*)> onTap) {
  std::vector<eng::Ref<eng::Button>> cells;
  if (!content) return cells;
  // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
  // once.
  for (int i = content->childCount() - 1; i >= 0; --i) eng::Destroy(&content->GetChild(i)->gameObject());
  if (!make) return cells;
  // One shared copy of the callback serves the listeners of all the cells and lives as long as any
  // of them.
  auto tap = std::make_shared<std::function<void(eng::Image*)>>(std::move(onTap));
  for (const auto& sprite : items) {
    eng::Button* cell = make(content);
    // A template may return null; that item is skipped, so the result can be shorter than `items`
    // and its indexes needn't match.
    if (!cell) continue;
    cell->gameObject().SetName(sprite->name);
    if (eng::GameObject* lock = LockMarkOf(cell))
      lock->SetActive(std::find(locked.begin(), locked.end(), sprite->name) != locked.end());
    eng::Image* image = ItemImageOf(cell);
    if (image) image->SetSprite(sprite);
    eng::Ref<eng::Image> imageRef(image);
    cell->onClick.AddListener(owner, [tap, imageRef] {
      if (imageRef && *tap) (*tap)(imageRef.get());
    });
    cells.push_back(cell);
  }
  return cells;
}

eng::Routine FlyLockAway(eng::Ref<eng::Button> cell, eng::SpritePtr openLock) {
  co_await eng::WaitSeconds(0.5);
  // Looked up only after the wait, since the grid may have been refilled and the cell destroyed
  // meanwhile.
  eng::GameObject* lock = cell ? LockMarkOf(cell.get()) : nullptr;
  if (!lock) co_return;
  if (auto* img = lock->GetComponent<eng::Image>(); img && openLock) img->SetSprite(openLock);
  if (SoundManager::instance) SoundManager::instance->PlayNailFlySound();
  eng::Ref<eng::GameObject> mark(lock);
  auto seq = eng::tween::NewSequence();
  // Relative to where the lock sits: 1500 along x and y, starting 0.5 s into the sequence and
  // lasting 2 s, so the mark is hidden after 2.5 s.
  seq->Insert(0.5, eng::tween::Move(lock->transform(), {1500, 1500, 0}, 2.0)->SetRelative());
  seq->SetTarget(lock)->OnComplete([mark] {
    if (mark) mark->SetActive(false);
  });
}

std::vector<eng::Button*> TakeFreedCells(ItemType type, std::vector<std::string>& held,
                                         const std::vector<eng::Ref<eng::Button>>& cells) {
  std::vector<eng::Button*> freed;
  // Leaves `held` untouched, so the shorter list is still noticed on a later call, once the
  // advertisement has gone.
  if (AdsManager::instance && AdsManager::instance->IsShowingAd()) return freed;
  auto now = LockItemManager::GetLockedItems(type);
  // Only the lengths are compared. With 28 held and 27 stored the code goes on; `held` then
  // becomes the 27, so the next call stops here and the sound plays once.
  if (now.size() >= held.size()) return freed;
  if (SoundManager::instance) SoundManager::instance->PlayItemUnlockedSound();
  held = std::move(now);
  const std::string name = eng::Preferences::GetString(LockItemManager::ITEM_TO_UNLOCK_NAME_KEY, "");
  for (const auto& b : cells)
    if (b && SpriteNameOf(ItemImageOf(b.get())) == name) freed.push_back(b.get());
  return freed;
}

void KeepGridBelowSafeTop(eng::Transform* content) {
  eng::Transform* frameT = content ? content->parent() : nullptr;
  auto* frame = frameT ? frameT->gameObject().GetComponent<eng::RectTransform>() : nullptr;
  if (!frame) return;
  // Screen pixels to the canvas's units.
  auto* canvas = frameT->gameObject().GetComponentInParent<eng::Canvas>();
  const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
  // For example, an inset of 120 pixels at scale 1.5 is 80 canvas units, and a top offset of -10
  // becomes -90. The shift is taken from the current offset, so a second call would move the frame
  // down again.
  const float inset = eng::SafeArea::TopInset() / scale;
  if (inset <= 0) return;
  const eng::Vec2 top = frame->offsetMax();
  frame->SetOffsetMax({top.x, top.y - inset});
}

}  // namespace nail
