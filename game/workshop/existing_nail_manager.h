#pragma once
// The workshop's list of kept designs, newest first: each entry shows its
// design through its nail shape's outline; a tap puts it on the decorator's
// nail in focus, its delete button drops it (file first, then record). The
// list is rebuilt only when the number of records changes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "game/workshop/workshop_store.h"

namespace eng {
class Button;
}

namespace nail {

class WorkshopManager;

class ExistingNailManager : public eng::Component {
 public:
  std::string shader = "Masked";
  // One entry under `content`: a button whose image shows the nail picture;
  // child 0 a raw image for the design, child 1 the delete button.
  std::function<eng::Button*(eng::Transform* content)> workshopNailTemplate;
  eng::Ref<WorkshopManager> workshopManager;
  int nailCount = 0;
  // Where entries go (this object when unset), and what shows when empty.
  eng::Ref<eng::Transform> content;
  eng::Ref<eng::GameObject> emptyHint;

  void LoadNails(std::vector<NailInWorkshop> list);
  static eng::TexturePtr GetTextureByName(const std::string& imageName) {
    return WorkshopStore::GetTextureByName(imageName);
  }
  static void RemoveNailInStorage(const std::string& nailName) { WorkshopStore::RemoveNailInStorage(nailName); }

  void Start() override;
  void Update() override;

 private:
  void Apply(const NailInWorkshop& record);
  bool loaded_ = false;
};

}  // namespace nail
