#pragma once
// The nail decorator's item picker: a panel with a scrolling grid of the
// current tool's items (colours with their glitter variants, glitters,
// patterns, stickers). Locked items carry a lock and lead to the unlock
// panel; a free item goes onto the nails, or, for a sticker, onto the nail
// in focus. When the unlock flow frees an item, its lock flies away.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "game/core/enums.h"
#include "game/unlock/picker_cells.h"

namespace eng {
class Button;
class GridLayoutGroup;
class Image;
}  // namespace eng

namespace nail {

class BaseScene;

class PopulatePickers : public eng::Component {
 public:
  static eng::Ref<PopulatePickers> instance;

  // A grid cell under the given content: child 0 an image of the item,
  // child 1 the lock mark (inactive). Named after nothing yet; the picker
  // names each cell after its item.
  using CellTemplate = nail::CellTemplate;
  CellTemplate stickerButtonTemplate, buttonTemplate;
  eng::Ref<eng::Button> closeBtn;
  // Builds a sticker placed on a nail (a child of `nail`).
  std::function<eng::GameObject*(eng::Transform* nail)> stickerTemplate;
  eng::Ref<eng::GameObject> panel;
  eng::SpritePtr unlock;
  eng::Ref<eng::GameObject> unlockPanel;
  eng::SpritePtr emulsionSprite, blackEmulsionSprite;
  eng::Ref<eng::Transform> contentPanelTransform;
  std::vector<eng::SpritePtr> masks, patterns, stickers, colors, emulsions;

  DecorType getCurrentDecorType() const { return decorType_; }
  const std::vector<eng::Ref<eng::Button>>& buttons() const { return buttons_; }
  const std::vector<eng::SpritePtr>& mixPaintSprites() const { return mixPaintSprites_; }
  const std::vector<std::string>& lockedItems() const { return lockedItems_; }

  void PopulateGrid(const std::string& name);
  void UpdatePickedDrawer(eng::Image* image, const std::string& name);
  void PlayUnlockAnimation(eng::Button* button, const std::string& lockeditemName);
  void ClearAllTextures();

  static ItemType GetItemType(DecorType type);
  const std::vector<eng::SpritePtr>& GetDecorSprites(DecorType type) const;
  // Takes the item lists from the shipped catalog, in its order. Only the
  // open tool's pictures are kept in memory (the colour grid alone holds 98
  // swatches); the others are let go when another grid opens.
  void LoadItemsFromCatalog() { fromCatalog_ = true; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnCellTapped(eng::Image* image);
  void LoadListsFor(DecorType type);
  bool fromCatalog_ = false;
  void OnClose();
  DecorType decorType_ = DecorType::COLOR;
  std::string lastToolName_ = "ColorBtn";
  std::vector<eng::SpritePtr> mixPaintSprites_;
  std::vector<eng::Ref<eng::Button>> buttons_;
  std::vector<std::string> lockedItems_;
  eng::Ref<BaseScene> base_scene_;
};

}  // namespace nail
