/*
 * Shows the stored designs as a scrolling list and lets the user apply or delete them. LoadNails
 * builds one entry per record with its nail picture, and ShowDesigns then runs every frame to
 * release, hand over and request the design textures. A ThumbnailLoader decodes one batch at a
 * time; batch_ links its results to entries_, so the three must be reset together. Deleting goes
 * through the store, whose changed revision leads Update to rebuild the list. A separate keeper
 * component holds the list's first pictures decoded.
 */
#include "game/workshop/existing_nail_manager.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/selectable.h"
#include "game/core/resource_loader.h"
#include "game/core/sound_manager.h"
#include "game/core/ui_kit.h"
#include "game/workshop/workshop_manager.h"

namespace nail {

namespace {

void Click() {
  if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
}

// Gives null for a shape without a mask sprite, and callers pass that on as it is.
eng::TexturePtr MaskOf(WorkshopNailType shape) {
  eng::SpritePtr s = ResourceLoader::GetWorkshopNailMask(shape);
  return s ? s->texture : nullptr;
}

}  // namespace

void ExistingNailManager::Start() {
  // Noted before the list is read, so a later write shows up as a difference in Update.
  listRevision_ = WorkshopStore::ListRevision();
  LoadNails(WorkshopStore::GetNailInWorkshops());
}

void ExistingNailManager::Update() {
  // The stored list is read again only after it was written (a design
  // saved or deleted), not every frame.
  if (const unsigned revision = WorkshopStore::ListRevision(); revision != listRevision_) {
    listRevision_ = revision;
    auto list = WorkshopStore::GetNailInWorkshops();
    if (static_cast<int>(list.size()) != nailCount) LoadNails(std::move(list));
  }
  ShowDesigns();
}

// Replaces the whole list. The loader and batch_ go first because their indices refer to the old
// entries_, and a late result would otherwise land in the wrong entry.
void ExistingNailManager::LoadNails(std::vector<NailInWorkshop> list) {
  loader_.reset();
  batch_.clear();
  entries_.clear();
  eng::Transform* parent = content ? content.get() : &transform();
  for (int i = parent->childCount() - 1; i >= 0; --i) eng::Destroy(&parent->GetChild(i)->gameObject());
  // Counts the records, not the entries built, since the template may return null for some. Update
  // compares against this number.
  nailCount = static_cast<int>(list.size());
  if (emptyHint) emptyHint->SetActive(list.empty());
  std::reverse(list.begin(), list.end());
  if (!workshopNailTemplate) return;
  eng::Ref<ExistingNailManager> self(this);
  for (const NailInWorkshop& record : list) {
    eng::Button* entry = workshopNailTemplate(parent);
    if (!entry) continue;
    // The reference holds only until the next emplace_back, which may move the vector's storage.
    // The listeners below therefore capture copies of the record or its name.
    Entry& kept = entries_.emplace_back(Entry{record, {}});
    if (entry->transform().childCount() > 0)
      kept.design = entry->transform().GetChild(0)->gameObject().GetComponent<eng::RawImage>();
    const eng::SpritePtr nailPicture = ResourceLoader::GetWorkshopNailSprite(record.workShopNailType);
    if (auto* img = entry->gameObject().GetComponent<eng::Image>()) img->SetSprite(nailPicture);
    entry->gameObject().SetName(record.imageName);
    if (entry->transform().childCount() > 1)
      if (auto* del = entry->transform().GetChild(1)->gameObject().GetComponent<eng::Button>()) {
        eng::Ref<eng::GameObject> entryRef(&entry->gameObject());
        const std::string name = record.imageName;
        del->onClick.AddListener([self, entryRef, name] {
          if (!self) return;
          Click();
          // The store is changed first and the entry removed after it. The Entry in entries_ stays
          // until the next rebuild, so the code below tests its design Ref before use.
          RemoveNailInStorage(name);
          if (entryRef) eng::Destroy(entryRef.get());
        });
      }
    entry->onClick.AddListener([self, record] {
      if (self) self->Apply(record);
    });
  }
}

bool ExistingNailManager::Wanted(const Entry& entry, const std::array<eng::Vec3, 4>* view) const {
  if (!entry.design) return false;
  if (!view) return true;
  // In the window or within one entry's height of it.
  const auto cell = entry.design->rectTransform().GetWorldCorners();
  // With an entry 200 high and a window from 0 to 1000, the limits are -200 and 1200: an entry
  // whose bottom is at 1150 is wanted, one at 1250 is not.
  const float margin = cell[1].y - cell[0].y;
  return cell[1].y >= (*view)[0].y - margin && cell[0].y <= (*view)[1].y + margin;
}

void ExistingNailManager::ShowDesigns() {
  if (entries_.empty()) return;
  std::array<eng::Vec3, 4> viewCorners{};
  const std::array<eng::Vec3, 4>* view = nullptr;
  if (viewport) {
    // Entries where the grid puts them this frame, not where they were.
    if (entries_.front().design) eng::LayoutGroup::EnsureAbove(entries_.front().design->transform());
    viewCorners = viewport->GetWorldCorners();
    view = &viewCorners;
  }
  std::vector<int> wanted;
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
    Entry& e = entries_[i];
    const bool want = Wanted(e, view);
    const bool holds = e.design && e.design->texture();
    // Clears both material and texture, because the material holds the design too and would keep
    // its memory in use.
    if (!want && holds) {
      e.design->SetMaterial(nullptr);
      e.design->SetTexture(nullptr);
    }
    if (want && !holds && !e.pending) wanted.push_back(i);
  }
  if (loader_) {
    for (auto& [index, pixels] : loader_->TakeNext(designsPerFrame)) {
      // The loader numbers files within its batch: if batch_ holds 4, 5 and 6, index 1 means entry
      // 5.
      Entry& e = entries_[batch_[index]];
      e.pending = false;
      // An entry may have scrolled away or been deleted while its file was decoded. Its pending
      // mark is already cleared, so it can be requested again later.
      if (!e.design || !Wanted(e, view)) continue;
      if (pixels.empty()) eng::log::error("Workshop design {} cannot be read; it shows blank", e.record.imageName);
      // An unreadable file gets a blank texture, which counts as held, so it is not decoded again
      // every frame while in view.
      auto design = pixels.empty() ? WorkshopStore::BlankDesign(e.record.imageName)
                                   : std::make_shared<eng::Texture>(pixels.width, pixels.height,
                                                                    std::move(pixels.rgba), e.record.imageName);
      // Each entry needs its own material, since both the design and the mask differ between
      // entries.
      auto material = std::make_shared<eng::Material>(shader);
      material->SetTexture("_MainTexMiddle", design);
      material->SetTexture("_MainTex", design);  // what the masked shader shows
      material->SetTexture("_MaskTex", MaskOf(e.record.workShopNailType));
      e.design->SetTexture(design);
      e.design->SetMaterial(material);
    }
    // Freeing the finished loader here lets the next batch start in this same call.
    if (loader_->done()) {
      loader_.reset();
      batch_.clear();
    }
  }
  // One batch at a time: the entries that came into view since the last one
  // wait for it to finish.
  if (loader_ || wanted.empty()) return;
  std::vector<std::filesystem::path> files;
  for (int i : wanted) {
    entries_[i].pending = true;
    batch_.push_back(i);
    // A refused name becomes an empty path instead of being skipped, which keeps files and batch_
    // in step.
    files.push_back(WorkshopStore::IsSafeName(entries_[i].record.imageName)
                        ? WorkshopStore::Folder() / entries_[i].record.imageName
                        : std::filesystem::path());
  }
  loader_ = std::make_unique<ThumbnailLoader>(std::move(files));
}

void ExistingNailManager::Apply(const NailInWorkshop& record) {
  // Reads the design from the store, not from the entry, so a tap works even before the entry's
  // own picture has arrived.
  eng::TexturePtr design = GetTextureByName(record.imageName);
  if (workshopManager) workshopManager->CloseAndApply(design, MaskOf(record.workShopNailType), record.workShopNailType);
}

void WorkshopListArtKeeper::Awake() {
  // The first screenful and the row below it.
  constexpr size_t kFirstEntries = 12;
  std::vector<NailInWorkshop> list = WorkshopStore::GetNailInWorkshops();
  std::vector<eng::SpritePtr> sprites;
  // Walks back from the end of the stored list to match the newest-first display: with 20 records
  // it takes indices 19 down to 8.
  for (size_t i = 0; i < list.size() && i < kFirstEntries; ++i)
    sprites.push_back(ResourceLoader::GetWorkshopNailSprite(list[list.size() - 1 - i].workShopNailType));
  if (!list.empty())
    for (const char* path : {"UI/common/panel", "UI/workshop/entry_delete"}) sprites.push_back(ui::Sprite(path));
  // Designs of the same shape can share a texture, so each texture is kept once. The kept pixels
  // last as long as this component.
  std::set<const eng::Texture*> seen;
  for (const eng::SpritePtr& sprite : sprites)
    if (sprite && sprite->texture && seen.insert(sprite->texture.get()).second)
      kept_.push_back(std::make_unique<eng::KeptPixels>(sprite->texture));
}

}  // namespace nail
