/*
 * Runs the workshop's tabs and its closing. Start ties the three buttons to their handlers; both
 * tab handlers meet in ShowTab, and both ways of closing pass through OnCloseWorkshop, where
 * closed_ makes the closing happen once. WorkshopSaveKeeper lives apart from this: it sits on an
 * object that survives scene changes and passes finished saves to the store on each update.
 */
#include "game/workshop/workshop_manager.h"

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/resource_store.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/core/sound_manager.h"

namespace nail {

namespace {

void Click() {
  if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
}

void SetPicture(const eng::Ref<eng::Button>& b, const eng::SpritePtr& s) {
  // A missing sprite keeps the picture already shown instead of blanking the button.
  if (!b || !s) return;
  if (auto* img = b->gameObject().GetComponent<eng::Image>()) img->SetSprite(s);
}

}  // namespace

void WorkshopManager::Start() {
  eng::Ref<WorkshopManager> self(this);
  auto bind = [self](const eng::Ref<eng::Button>& b, void (WorkshopManager::*fn)()) {
    if (b)
      b->onClick.AddListener([self, fn] {
        // A click may arrive after the manager is gone; the Ref then tests false and nothing is
        // called.
        if (self) (self.get()->*fn)();
      });
  };
  bind(createNewBtn, &WorkshopManager::OnSwithToCreateNew);
  bind(existingNailBtn, &WorkshopManager::OnSwithToExistingNails);
  bind(closeButton, &WorkshopManager::OnCloseWorkshop);
}

void WorkshopManager::ShowTab(bool createNew) {
  Click();
  SetPicture(createNewBtn, createNew ? activeButtonSprite : inactiveButtonSprite);
  SetPicture(existingNailBtn, createNew ? inactiveButtonSprite : activeButtonSprite);
  if (createNewPn) createNewPn->SetActive(createNew);
  if (workshopNail) workshopNail->SetActive(createNew);
  if (existingNailPn) existingNailPn->SetActive(!createNew);
}

void WorkshopManager::OnSwithToCreateNew() { ShowTab(true); }

void WorkshopManager::OnSwithToExistingNails() { ShowTab(false); }

void WorkshopManager::OnCloseWorkshop() {
  if (closed_) return;
  closed_ = true;
  Click();
  if (eng::Scene* active = eng::SceneManager::GetActiveScene())
    for (eng::GameObject* root : active->GetRootGameObjects())
      if (root->name() == "UICanvas") root->SetActive(true);
  eng::Destroy(&gameObject());
  eng::Resources::UnloadUnusedAssets();
}

void WorkshopManager::CloseAndApply(eng::TexturePtr texture, eng::TexturePtr mask, WorkshopNailType shape) {
  // OnCloseWorkshop returns quietly on a second call, so this check is what stops a design from
  // being handed over twice.
  if (closed_) return;
  // Copied first, because closing destroys the object that holds applyDesign.
  DesignReceiver receiver = applyDesign;
  OnCloseWorkshop();
  if (receiver) receiver(std::move(texture), std::move(mask), shape);
}

void WorkshopSaveKeeper::Ensure() {
  // Repeated calls share the keeper already alive, so the store isn't polled by several of them.
  if (eng::FindObjectOfType<WorkshopSaveKeeper>()) return;
  eng::GameObject* g = eng::CreateObject("WorkshopSaveKeeper");
  eng::DontDestroyOnLoad(g);
  g->AddComponent<WorkshopSaveKeeper>();
}

void WorkshopSaveKeeper::Update() { WorkshopStore::StoreFinishedSaves(); }

}  // namespace nail
