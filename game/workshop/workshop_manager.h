#pragma once
// The root of the workshop layer (the object named "Workshop"), opened over
// the nail decorator: switches between the design editor and the list of
// kept designs, hands a design over to the decorator, and closes, bringing
// the decorator's interface ("UICanvas") back. Also the front door to the
// kept designs' records (see workshop_store.h).
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "game/core/enums.h"
#include "game/workshop/workshop_store.h"

namespace eng {
class Button;
}

namespace nail {

class WorkshopManager : public eng::Component {
 public:
  eng::Ref<eng::GameObject> createNewPn, existingNailPn, workshopNail;
  eng::Ref<eng::Button> createNewBtn, existingNailBtn, closeButton;
  eng::SpritePtr activeButtonSprite, inactiveButtonSprite;
  static constexpr const char* WORKSHOP_NAIL_TYPE_KEY = WorkshopStore::WORKSHOP_NAIL_TYPE_KEY;
  // Puts a design on the decorator's nail in focus (the decorator's
  // UpdateNailFromWorkshop); set by whoever opens the workshop.
  using DesignReceiver = std::function<void(eng::TexturePtr texture, eng::TexturePtr mask, WorkshopNailType shape)>;
  DesignReceiver applyDesign;

  static std::vector<NailInWorkshop> GetNailInWorkshops() { return WorkshopStore::GetNailInWorkshops(); }
  static void UpdateNailInWorkshopInfo(const std::vector<NailInWorkshop>& list) {
    WorkshopStore::UpdateNailInWorkshopInfo(list);
  }

  void OnSwithToCreateNew();
  void OnSwithToExistingNails();
  // Click sound; every root of the active scene named "UICanvas" shows
  // again; the workshop goes with everything in it (unsaved work too).
  void OnCloseWorkshop();
  // Closes, then hands the design to the decorator.
  void CloseAndApply(eng::TexturePtr texture, eng::TexturePtr mask, WorkshopNailType shape);

  void Start() override;

 private:
  void ShowTab(bool createNew);
  bool closed_ = false;
};

// Keeps the records of finished saves flowing into the store after the
// workshop has closed: one scene-surviving object, made by the first save.
class WorkshopSaveKeeper : public eng::Component {
 public:
  static void Ensure();
  void Update() override;
};

}  // namespace nail
