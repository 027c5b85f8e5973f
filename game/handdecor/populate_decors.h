#pragma once
// The hand decorator's picker of rings, bracelets and tattoos: a grid of
// thumbnails (locked ones lead to the unlock panel), and a tap on a free one
// places the item on the middle finger's nail, from where the child drags it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "game/core/enums.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace nail {

class PopulateDecors : public eng::Component {
 public:
  static eng::Ref<PopulateDecors> instance;

  eng::Ref<eng::Button> nextBtn, backBtn;
  std::function<eng::Button*(eng::Transform* content)> stickerButtonTemplate;
  eng::Ref<eng::GameObject> hand;
  eng::SpritePtr unlock;
  eng::Ref<eng::Button> closeBtn;
  // Builds a placed item (sprite renderer, collider, animator, HandDecor).
  std::function<eng::GameObject*()> stickerTemplate;
  eng::Ref<eng::GameObject> panel;
  std::vector<eng::SpritePtr> rings, tatoos, bracelets;
  eng::Ref<eng::GameObject> unlockPanel;
  eng::Ref<eng::Transform> contentPanelTransform;

  HandDecorType currentDecorType() const { return currentDecorType_; }
  const std::vector<eng::Ref<eng::Button>>& buttons() const { return buttons_; }
  const std::vector<std::string>& lockedItems() const { return lockedItems_; }

  void OnClickRingButtonListener();
  void OnClickBraceletButtonListener();
  void OnClickTatooButtonListener();
  void PopulateGrid(const std::vector<eng::SpritePtr>& toPopulateSprites);
  void UpdatePickedDrawer(eng::Image* image);
  static std::string GetLayer(HandDecorType type);
  static ItemType GetItemType(HandDecorType type);
  void ClearAllTextures();
  void PlayUnlockAnimation(eng::Button* button, const std::string& lockeditemName);
  // The thumbnails of the three kinds, from the item catalog.
  void LoadThumbnailsFromCatalog();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnCellTapped(eng::Image* image);
  void OnClose();
  HandDecorType currentDecorType_ = HandDecorType::Ring;
  std::vector<eng::Ref<eng::Button>> buttons_;
  std::vector<std::string> lockedItems_;
};

}  // namespace nail
