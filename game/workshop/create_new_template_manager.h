#pragma once
// The workshop's design editor: four tools down the left (nail shape, paint,
// stickers, eraser), an item panel that grows out of the tool column with
// the chosen tool's items, lock marks that lead to the unlock panel and fly
// off once an item is freed, the brush-size slider (remembered), the sticker
// delete button, a one-time guide, and the save button, which stamps the
// stickers into the canvas picture, keeps the design and puts it straight on
// the decorator's nail in focus.
//
// The item panel is closed, opening (0.3 s wait, 0.3 s growth), open, or
// closing (0.3 s); a tool chosen while it opens is ignored.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"
#include "game/core/enums.h"

namespace eng {
class Button;
class Slider;
}  // namespace eng

namespace nail {

class WorkshopPigmentor;
class WorkshopManager;

class CreateNewTemplateManager : public eng::Component {
 public:
  using CellTemplate = std::function<eng::Button*(eng::Transform* content)>;

  eng::Ref<eng::Button> nailTool, paintTool, stickerTool, earserTool;
  eng::Ref<eng::Button> closeToolItemBtn;
  std::function<eng::GameObject*(eng::Transform* parent)> handGuidePf;
  std::vector<eng::SpritePtr> nailSprites, paintSprites, emulsionSprites, stickerSprites, easerSprites;
  eng::Ref<eng::GameObject> workshopCanvas;
  CellTemplate buttonPf, buttonLongPf;
  eng::Ref<eng::GameObject> toolItemContentPn, toolItemPn, unlockPanel;
  bool isAnimating = false;
  bool isToolItemPanelOpen = false;
  eng::SpritePtr unlock;
  eng::Ref<eng::GameObject> nail, nailCanvas, frontShadow, backgroundShadow;
  eng::SpritePtr emulsionSprite, blackEmulsionSprite;
  eng::Ref<WorkshopPigmentor> pigmentor;
  eng::Ref<WorkshopManager> workshopManager;
  eng::Ref<eng::Button> okButton, deleteBtn;
  std::function<eng::GameObject*(eng::Transform* nail)> workshopStickerPf;
  eng::Ref<eng::GameObject> sliderObj;
  std::vector<eng::Ref<eng::Button>> toolButtons;
  eng::Ref<eng::Slider> slider;
  std::vector<eng::SpritePtr> mixPaintSprites;
  std::vector<eng::Ref<eng::GameObject>> stickers;
  std::vector<std::string> lockedItems;
  std::vector<eng::Ref<eng::Button>> buttons;
  int limitNumberOfImages = 50;
  static constexpr const char* WORKSHOP_PAINT_SLIDER_VAL = "WORKSHOP_PAINT_SLIDER_VAL";
  int texWidth = 310, texHeight = 718;

  void applyNailToolButtons();
  void applyPaintToolButtons();
  void applyStickerToolButtons();
  void applyEaserToolButtons();
  void applySprite(const std::vector<eng::SpritePtr>& sprites, eng::Button* button);
  void OnCloseItemToolButtonWithSound();
  void OnCloseItemToolButton();
  void UpdateNail(const std::string& nailName);
  void UpdatePaintColor(const std::string& spriteName);
  void InitSticker(const std::string& spriteName);
  void SetEaser();
  void UpdatePenSize();
  void DeleteSticker();
  void SetActiveSticker(eng::GameObject* sticker);
  void OnCreateNewTemplateBtn();
  void UpdateButtonAnimation(const std::string& name);
  static bool isEaserToolBtn(const eng::Button* b);
  static bool isPaintToolBtn(const eng::Button* b);
  static ItemType GetItemType(WorkshopToolType tool);
  static WorkshopNailType ToCurrentWorkshopNailType(const std::string& nailName);
  eng::Routine ShowGuide();
  void PlayUnlockAnimation(eng::Button* button, const std::string& lockeditemName);

  void Start() override;
  void Update() override;

 private:
  void OnItemTapped(const std::string& name);
  void SetupSlider();
  bool saved_ = false;
};

}  // namespace nail
