#pragma once
// The workshop's list of kept designs, newest first: each entry shows its
// design through its nail shape's outline; a tap puts it on the decorator's
// nail in focus, its delete button drops it (file first, then record). The
// list is rebuilt only when the number of records changes.
//
// Up to fifty designs of nearly a megabyte each: only the entries in or next
// to the scroll view's window hold their design, decoded on a worker thread
// and handed over a couple a frame (the entry shows its bare nail until
// then); an entry scrolled well away lets its design go.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/gallery/thumbnail_loader.h"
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
  // The scroll view's window; unset: every entry holds its design.
  eng::Ref<eng::RectTransform> viewport;
  // Designs handed to entries per frame.
  int designsPerFrame = 1;

  void LoadNails(std::vector<NailInWorkshop> list);
  static eng::TexturePtr GetTextureByName(const std::string& imageName) {
    return WorkshopStore::GetTextureByName(imageName);
  }
  static void RemoveNailInStorage(const std::string& nailName) { WorkshopStore::RemoveNailInStorage(nailName); }

  void Start() override;
  void Update() override;

 private:
  struct Entry {
    NailInWorkshop record;
    eng::Ref<eng::RawImage> design;
    bool pending = false;  // in the worker's batch
  };
  void Apply(const NailInWorkshop& record);
  // Whether `entry` should hold its design: near the window `view` (world
  // corners), or always without one.
  bool Wanted(const Entry& entry, const std::array<eng::Vec3, 4>* view) const;
  void ShowDesigns();
  std::vector<Entry> entries_;
  std::unique_ptr<ThumbnailLoader> loader_;
  std::vector<int> batch_;  // entries_ index of each file in the loader's batch
  unsigned listRevision_ = 0;  // the store's list revision last read
};

// In the workshop: keeps the pictures the list shows on the frame its tab is
// tapped (the nail shapes of the newest designs, the card, the delete button)
// decoded while the workshop is open, decoded now on a background thread, so
// the tap does not wait for them to be read from their files.
class WorkshopListArtKeeper : public eng::Component {
 public:
  void Awake() override;

 private:
  std::vector<std::unique_ptr<eng::KeptPixels>> kept_;
};

}  // namespace nail
