#include "game/handdecor/hand_decor_ui.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resource_store.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/base_scene.h"
#include "game/core/game_data.h"
#include "game/core/resource_loader.h"
#include "game/core/scene_loading_manager.h"
#include "game/core/ui_slides.h"
#include "game/hand/hand_guide_animation.h"
#include "game/handdecor/populate_decors.h"

namespace nail {

eng::Ref<HandDecorUIManager> HandDecorUIManager::instance;

namespace {

float W() { return static_cast<float>(eng::Screen::width()); }
float H() { return static_cast<float>(eng::Screen::height()); }

}  // namespace

void HandDecorUIManager::Awake() {
  if (instance && instance.get() != this) {
    eng::Destroy(&gameObject());
    return;
  }
  instance = this;
  moveX = W() / 730.0f * 300.0f;
  moveY = H() / 1334.0f * 400.0f;
}

void HandDecorUIManager::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void HandDecorUIManager::Start() {
  auto seq = eng::tween::NewSequence();
  auto at0 = [&](eng::GameObject* g, eng::Vec3 by) {
    if (g) seq->Insert(0, eng::tween::Move(g->transform(), by, 0)->SetRelative());
  };
  at0(decorToolPanel.get(), {0, -moveY, 0});
  at0(ui::ObjectOf(nextBtn), {moveX, 0, 0});
  at0(ui::ObjectOf(backBtn), {-moveX, 0, 0});
  at0(stickerToolPanel.get(), {moveX, 0, 0});
  eng::Ref<HandDecorUIManager> self(this);
  seq->SetTarget(&gameObject())->OnComplete([self] {
    if (self) self->ShowDecorUI();
  });
}

void HandDecorUIManager::ShowNextBtn() {
  if (isNextBtnVisible) return;
  isNextBtnVisible = true;
  ui::SlideBy(ui::ObjectOf(nextBtn), {-moveX, 0, 0});
}
void HandDecorUIManager::HideNextBtn() {
  if (!isNextBtnVisible) return;
  isNextBtnVisible = false;
  ui::SlideBy(ui::ObjectOf(nextBtn), {moveX, 0, 0});
}
void HandDecorUIManager::ShowBackBtn() {
  if (isBackBtnVisible) return;
  isBackBtnVisible = true;
  ui::SlideBy(ui::ObjectOf(backBtn), {moveX, 0, 0});
}
void HandDecorUIManager::HideBackBtn() {
  if (!isBackBtnVisible) return;
  isBackBtnVisible = false;
  ui::SlideBy(ui::ObjectOf(backBtn), {-moveX, 0, 0});
}
void HandDecorUIManager::ShowStickerToolPanel() {
  if (isStickerToolPanelVisible) return;
  isStickerToolPanelVisible = true;
  ui::SlideBy(stickerToolPanel.get(), {-moveX, 0, 0});
}
void HandDecorUIManager::HideStickerToolPanel() {
  if (!isStickerToolPanelVisible) return;
  isStickerToolPanelVisible = false;
  ui::SlideBy(stickerToolPanel.get(), {moveX, 0, 0});
}

void HandDecorUIManager::ShowDecorToolPanel(bool withGuide) {
  if (isDecorToolPanelVisible) return;
  isDecorToolPanelVisible = true;
  eng::Ref<HandDecorUIManager> self(this);
  if (auto t = ui::SlideBy(decorToolPanel.get(), {0, moveY, 0}); t && withGuide)
    t->OnComplete([self] {
      if (self) self->ShowDecorToolGuide();
    });
}

void HandDecorUIManager::HideDecorToolPanel() {
  if (!isDecorToolPanelVisible) return;
  isDecorToolPanelVisible = false;
  ui::SlideBy(decorToolPanel.get(), {0, -moveY, 0});
}

void HandDecorUIManager::ShowDecorUI() {
  ShowNextBtn();
  ShowBackBtn();
  ShowDecorToolPanel(true);
}

void HandDecorUIManager::ShowUI(bool withGuide) {
  ShowDecorToolPanel(withGuide);
  HideStickerToolPanel();
  ShowBackBtn();
  ShowNextBtn();
}

void HandDecorUIManager::HideAll() {
  HideDecorToolPanel();
  HideStickerToolPanel();
  HideNextBtn();
  HideBackBtn();
}

void HandDecorUIManager::DisableDecorToolButton() {
  for (auto* b : {backBtn.get(), nextBtn.get(), ringBtn.get(), tatooBtn.get(), braceletBtn.get()})
    if (b) b->SetInteractable(false);
}

void HandDecorUIManager::EnableDecorToolButton() {
  for (auto* b : {backBtn.get(), nextBtn.get(), ringBtn.get(), tatooBtn.get(), braceletBtn.get()})
    if (b) b->SetInteractable(true);
}

void HandDecorUIManager::ShowDecorToolGuide() {
  if (eng::Preferences::GetInt("HandGuide_Hand_Decor_Tool", 0) != 0) return;
  if (!handGuidePf || !transform().parent() || !ringBtn || !tatooBtn) return;
  eng::GameObject* guide = handGuidePf(transform().parent());
  if (!guide) return;
  eng::Vec3 at = ringBtn->transform().position();
  guide->transform().SetPosition({at.x + 100, at.y + 100, 0});
  guide->transform().SetEulerAngles({180, 0, 0});
  if (auto* a = guide->GetComponent<HandGuideAnimation>()) {
    a->identity = "Hand_Decor_Tool";
    a->moveX = -1334 * (tatooBtn->transform().position().x - ringBtn->transform().position().x) / H();
    a->moveY = 0;
    a->animationDuration = 1;
    a->StartAnimation();
  }
}

void HandDecorUIManager::ShowHandDecorStickerHandGuilde(eng::GameObject* sticker, int amount, const std::string& identity) {
  if (!handGuidePf || !transform().parent() || !sticker || !eng::Camera::main()) return;
  eng::GameObject* guide = handGuidePf(transform().parent());
  if (!guide) return;
  eng::Vec2 size = GuideSizeOf(guide);
  eng::Vec3 s = eng::Camera::main()->WorldToScreenPoint(sticker->transform().position());
  guide->transform().SetPosition({s.x - size.x / 2 * W() / 730, s.y - size.y / 2 * H() / 1334, 0});
  if (auto* a = guide->GetComponent<HandGuideAnimation>()) {
    a->identity = identity;
    a->moveX = 0;
    a->moveY = static_cast<float>(amount);
    a->isLeft = false;
    a->StartAnimation();
  }
}

// ---- HandDecoratorController ----

void HandDecoratorController::Awake() { loadHandDecorBackground(); }

void HandDecoratorController::loadHandDecorBackground() {
  eng::GameObject* bg = eng::FindWithTag("Background");
  if (!bg) return;
  const int n = GameData::Instance().handDecorBackgroundNumber();
  if (auto* sr = bg->GetComponent<eng::SpriteRenderer>()) sr->SetSprite(ResourceLoader::GetHandDecoratorBackground(n));
  if (bg->transform().childCount() > 0) {
    eng::GameObject* cushion = &bg->transform().GetChild(0)->gameObject();
    if (auto* sr = cushion->GetComponent<eng::SpriteRenderer>()) sr->SetSprite(ResourceLoader::GetPilow(n));
    cushion->SetActive(true);
  }
}

void HandDecoratorController::Start() {
  if (auto* base = eng::FindObjectOfType<BaseScene>()) {
    base->AnalyticsLogCurrentScreen("HandDecoratorScene", "HandDecoratorScene");
    eng::log::info("find BaseScene");
  }
  eng::Resources::UnloadUnusedAssets();
  GameData::Instance().setPlayMode(PlayMode::HandDecorator);
  eng::Ref<HandDecoratorController> self(this);
  if (backBtn) backBtn->onClick.AddListener([self] {
    if (self) self->Leave(false);
  });
  if (nextBtn) nextBtn->onClick.AddListener([self] {
    if (self) self->Leave(true);
  });
}

void HandDecoratorController::HideAllButtons() {
  if (auto* ui = HandDecorUIManager::instance.get()) {
    ui->HideNextBtn();
    ui->HideBackBtn();
    ui->HideDecorToolPanel();
    ui->HideStickerToolPanel();
  }
}

void HandDecoratorController::ClearAll() {
  if (PopulateDecors::instance) PopulateDecors::instance->ClearAllTextures();
}

void HandDecoratorController::Leave(bool toPicture) {
  HideAllButtons();
  if (loadingAnimation) loadingAnimation->SetActive(true);
  ClearAll();
  if (toPicture) {
    if (HandDecorUIManager::instance) HandDecorUIManager::instance->DisableDecorToolButton();
    eng::log::info("Load screenshoot Scene");
    StartRoutine(SceneLoadingManager::LoadAsyncScene("screenshot"));
  } else {
    eng::log::info("Load Nail Decorator Scene");
    StartRoutine(SceneLoadingManager::LoadNailDecoratorFromHandDecorator());
    if (HandDecorUIManager::instance) HandDecorUIManager::instance->DisableDecorToolButton();
  }
}

}  // namespace nail
