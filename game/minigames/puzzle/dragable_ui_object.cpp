/*
 * Moves a puzzle piece between the tray and the board as the pointer drags it. A drag reparents
 * the piece to the holder and follows the pointer in the holder's space. The release measures the
 * distance to correctPos_ and either locks the piece and reports it to PuzzleGameManager or sends
 * it back to the tray.
 */
#include "game/minigames/puzzle/dragable_ui_object.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/puzzle/puzzle_game_manager.h"
#include "game/minigames/puzzle/puzzle_sound_manager.h"

namespace nail {

void DragableUIObject::Awake() { FindPlaces(); }

// Keeps references that are already set, so the call at each drag just fills in what Awake did not
// find.
void DragableUIObject::FindPlaces() {
  if (!holder) holder = eng::FindWithTag("PuzzleHolder");
  if (!scrollerContent) scrollerContent = eng::FindWithTag("PuzzleScrollerContent");
}

void DragableUIObject::OnBeginDrag(const eng::PointerEventData& e) {
  if (!isDraggable) return;
  FindPlaces();
  if (!holder) return;
  transform().SetParent(&holder->transform());
  if (auto* img = gameObject().GetComponent<eng::Image>()) img->SetNativeSize();
  OnDrag(e);
}

void DragableUIObject::OnDrag(const eng::PointerEventData& e) {
  // The piece sits under the holder only after OnBeginDrag has moved it there, so the parent check
  // ignores moves without a proper start.
  if (!isDraggable || !holder || transform().parent() != &holder->transform()) return;
  eng::Vec2 local;
  if (eng::RectOf(*holder).ScreenPointToLocal(e.position, local)) transform().SetLocalPosition({local.x, local.y, 0});
}

void DragableUIObject::OnEndDrag(const eng::PointerEventData&) {
  if (!isDraggable || !holder || transform().parent() != &holder->transform()) return;
  const eng::Vec3 at = transform().localPosition();
  // Screen to board conversions leave float noise: a drop 50 units away must
  // not come out at 49.99998 and snap.
  const float d = std::round((eng::Vec2{at.x, at.y} - correctPos_).Length() * 1000) / 1000;
  eng::log::info("Distance: {}", d);
  // A raw 49.99998 has become 50 here, which is not below 50, so the piece goes back; 49.9994 has
  // become 49.999 and snaps.
  if (d < kSnapDistance) {
    transform().SetLocalPosition({correctPos_.x, correctPos_.y, 0});
    // Makes later drags return early, so one piece is counted once.
    isDraggable = false;
    if (auto* s = PuzzleSoundManager::instance.get()) s->PlayCorrectSound();
    if (auto* m = PuzzleGameManager::instance.get()) m->PieceMatched();
    return;
  }
  if (auto* s = PuzzleSoundManager::instance.get()) s->PlayWrongSound();
  if (!scrollerContent) return;
  transform().SetParent(&scrollerContent->transform());
  transform().SetAsFirstSibling();
  eng::RectOf(gameObject()).SetSizeDelta(traySize);
  if (auto* layout = scrollerContent->GetComponent<eng::LayoutGroup>()) layout->Rebuild();
}

}  // namespace nail
