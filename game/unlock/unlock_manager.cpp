#include "game/unlock/unlock_manager.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/reachability.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/base_scene.h"
#include "game/unlock/mini_game.h"
#include "game/core/singleton.h"
#include "game/core/sound_manager.h"

namespace nail {

namespace {

void Show(eng::Ref<eng::GameObject>& g, bool shown) {
  if (g) g->SetActive(shown);
}

void Bind(eng::Ref<eng::Button>& b, std::function<void()> f) {
  if (b) b->onClick.AddListener(std::move(f));
}

// The message panel, also before it has ever been shown (its behaviour
// wakes with it).
void ShowMessage(eng::Ref<eng::GameObject>& panel, const char* text) {
  InfoPanelController* info = InfoPanelController::instance.get();
  if (!info && panel) info = panel->GetComponent<InfoPanelController>();
  if (info) info->ShowInfoMessagae(text);
}

}  // namespace

void UnlockManager::Awake() { BecomeSurvivingSingleton(instance, this); }

void UnlockManager::OnDestroy() { ReleaseSingleton(instance, this); }

BaseScene* UnlockManager::Base() {
  // The panel outlives the scene whose BaseScene it found first; the flags
  // are shared by every BaseScene, so the current scene's serves as well.
  if (!baseScene_) baseScene_ = eng::FindObjectOfType<BaseScene>();
  return baseScene_.get();
}

void UnlockManager::Start() {
  if (Base()) eng::log::info("find BaseScene");
  eng::Ref<UnlockManager> self(this);
  auto click = [] {
    if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
  };
  Bind(gameBtn, [self, click] {
    if (!self) return;
    click();
    Show(self->unlockPanel, false);
    Show(self->gameChooserPanel, true);
  });
  Bind(viewAdsBtn, [self, click] {
    if (!self) return;
    click();
    Show(self->unlockPanel, false);
    self->OnViewAds();
  });
  Bind(unlockPanelCloseBtn, [self, click] {
    if (!self) return;
    click();
    Show(self->unlockPanel, false);  // the item stays locked and pending
  });
  Bind(gameChooserCloseBtn, [self] {
    if (self) Show(self->gameChooserPanel, false);
  });
  Bind(memoryBtn, [self] {
    if (self) self->LoadMiniGame("memory");
  });
  Bind(flappyBirdBtn, [self] {
    if (self) self->LoadMiniGame("Flappybird");
  });
  Bind(puzzleBtn, [self] {
    if (self) self->LoadMiniGame("puzzle");
  });
  Bind(bottleFlipBtn, [self] {
    if (self) self->LoadMiniGame(kBottleFlipScenes[eng::Random::Range(0, 3)]);
  });
}

namespace {

// Offline only matters to an advertising network: our own house ads are in
// the app and show without one.
bool AdsCutOff(BaseScene* base) { return (!base || base->AdsNeedNetwork()) && !eng::IsInternetReachable(); }

}  // namespace

void UnlockManager::OnViewAds() {
  if (AdsCutOff(Base())) {
    ShowMessage(infoPanel, kNoInternet);
    return;
  }
  BaseScene* base = Base();
  if (base && base->IsLoadedAds()) {
    base->ShowRewardedVideo();  // the pending item unlocks when it ends
    return;
  }
  ShowMessage(infoPanel, kNoAds);
}

void UnlockManager::ShowAdvertise() {
  if (!AdsCutOff(Base())) return;
  Show(infoPanel, true);
  ShowMessage(infoPanel, kCheckConnection);
}

void UnlockManager::LoadMiniGame(const std::string& sceneName) {
  if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
  Show(gameChooserPanel, false);
  eng::SceneManager::LoadSceneAsync(sceneName, eng::LoadSceneMode::Additive);
  if (eng::GameObject* hand = eng::FindWithTag("Hand")) hand->transform().SetLocalScale({0, 0, 0});
  if (eng::Scene* active = eng::SceneManager::GetActiveScene()) {
    for (eng::GameObject* root : active->GetRootGameObjects()) {
      eng::log::info("root game objects: {}", root->name());
      root->SetActive(false);
    }
  }
  mini_game::HideCameraUnderneath();
}

void InfoPanelController::Awake() { BecomeSingleton(instance, this); }

void InfoPanelController::OnDestroy() { ReleaseSingleton(instance, this); }

void InfoPanelController::Start() {
  if (closeBtn)
    closeBtn->onClick.AddListener(this, [this] {
      if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
      gameObject().SetActive(false);
    });
}

void InfoPanelController::ShowInfoMessagae(const std::string& mesg) {
  if (transform().childCount() > 0)
    if (auto* text = transform().GetChild(0)->gameObject().GetComponentInChildren<eng::Text>(true)) text->text = mesg;
  gameObject().SetActive(true);
  if (eng::World* w = eng::World::current()) openedFrame_ = static_cast<int>(w->time().frameCount);
}

void InfoPanelController::OnEnable() { closing_ = false; }

void InfoPanelController::Update() {
  // Any touch closes the message, but not the tap that opened it. The panel
  // stays until the finger lifts, so its dim layer takes the whole touch and
  // nothing under the message is pressed by it.
  eng::World* w = eng::World::current();
  if (w && static_cast<int>(w->time().frameCount) == openedFrame_) return;
  if (eng::Input::GetPointerDown()) closing_ = true;
  if (closing_ && !eng::Input::GetPointer()) gameObject().SetActive(false);
}

}  // namespace nail
