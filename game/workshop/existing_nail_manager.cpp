#include "game/workshop/existing_nail_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/core/resource_loader.h"
#include "game/core/sound_manager.h"
#include "game/workshop/workshop_manager.h"

namespace nail {

namespace {

void Click() {
  if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
}

eng::TexturePtr MaskOf(WorkshopNailType shape) {
  eng::SpritePtr s = ResourceLoader::GetWorkshopNailMask(shape);
  return s ? s->texture : nullptr;
}

}  // namespace

void ExistingNailManager::Start() { LoadNails(WorkshopStore::GetNailInWorkshops()); }

void ExistingNailManager::Update() {
  auto list = WorkshopStore::GetNailInWorkshops();
  if (static_cast<int>(list.size()) != nailCount) LoadNails(std::move(list));
}

void ExistingNailManager::LoadNails(std::vector<NailInWorkshop> list) {
  eng::Transform* parent = content ? content.get() : &transform();
  for (int i = parent->childCount() - 1; i >= 0; --i) eng::Destroy(&parent->GetChild(i)->gameObject());
  nailCount = static_cast<int>(list.size());
  if (emptyHint) emptyHint->SetActive(list.empty());
  std::reverse(list.begin(), list.end());
  if (!workshopNailTemplate) return;
  eng::Ref<ExistingNailManager> self(this);
  for (const NailInWorkshop& record : list) {
    eng::Button* entry = workshopNailTemplate(parent);
    if (!entry) continue;
    eng::TexturePtr design = GetTextureByName(record.imageName);
    eng::TexturePtr mask = MaskOf(record.workShopNailType);
    auto material = std::make_shared<eng::Material>(shader);
    material->SetTexture("_MainTexMiddle", design);
    material->SetTexture("_MainTex", design);  // what the masked shader shows
    material->SetTexture("_MaskTex", mask);
    eng::log::debug("***********Load texture");
    eng::log::debug("texture height: {}", design->height());
    eng::log::debug("texture width: {}", design->width());
    eng::log::debug("mask texture heigth: {}", mask ? mask->height() : 0);
    eng::log::debug("mask texture width: {}", mask ? mask->width() : 0);
    const eng::SpritePtr nailPicture = ResourceLoader::GetWorkshopNailSprite(record.workShopNailType);
    if (entry->transform().childCount() > 0)
      if (auto* raw = entry->transform().GetChild(0)->gameObject().GetComponent<eng::RawImage>()) {
        raw->SetTexture(design);
        raw->SetMaterial(material);
      }
    if (auto* img = entry->gameObject().GetComponent<eng::Image>()) img->SetSprite(nailPicture);
    entry->gameObject().SetName(record.imageName);
    if (entry->transform().childCount() > 1)
      if (auto* del = entry->transform().GetChild(1)->gameObject().GetComponent<eng::Button>()) {
        eng::Ref<eng::GameObject> entryRef(&entry->gameObject());
        const std::string name = record.imageName;
        del->onClick.AddListener([self, entryRef, name] {
          if (!self) return;
          Click();
          RemoveNailInStorage(name);
          if (entryRef) eng::Destroy(entryRef.get());
        });
      }
    entry->onClick.AddListener([self, record] {
      if (self) self->Apply(record);
    });
  }
}

void ExistingNailManager::Apply(const NailInWorkshop& record) {
  eng::TexturePtr design = GetTextureByName(record.imageName);
  if (workshopManager) workshopManager->CloseAndApply(design, MaskOf(record.workShopNailType), record.workShopNailType);
}

}  // namespace nail
