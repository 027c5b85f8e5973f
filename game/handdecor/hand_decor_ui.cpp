/*
 * Slides the hand decorator's controls in and out, shows its hints and handles entering and
 * leaving the scene. Start moves four elements from their laid-out places to out of sight; when
 * that sequence completes, ShowDecorUI brings back all but the item bar, which waits for an item
 * to ask for it. Every later slide passes the element's own visibility flag and the opposite of
 * its starting move, so the two offsets must stay in step. The controller dresses the background
 * and, on leaving, hides the controls, clears the picker's textures and starts the load.
 */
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
#include "engine/ui/reference_space.h"
#include "game/core/base_scene.h"
#include "game/core/game_data.h"
#include "game/core/resource_loader.h"
#include "game/core/scene_loading_manager.h"
#include "game/core/ui_slides.h"
#include "game/hand/hand_guide_animation.h"
#include "game/hand/hand_stage.h"
#include "game/handdecor/populate_decors.h"
#include "game/core/singleton.h"

namespace nail {

eng::Ref<HandDecorUIManager> HandDecorUIManager::instance;

void HandDecorUIManager::Awake() {
  // A second manager stops here, so it sets no distances and does not listen to the hand.
  if (!BecomeSingleton(instance, this)) return;
  // Needed before Start, whose first moves use both distances.
  moveX = ui::AcrossScreen(300);
  moveY = ui::UpScreen(400);
  stage::decorToolEnabled.Connect(this, [this] { EnableDecorToolButton(); });
}

void HandDecorUIManager::OnDestroy() { ReleaseSingleton(instance, this); }

void HandDecorUIManager::Start() {
  auto seq = eng::tween::NewSequence();
  // Outward moves: the decor bar goes down, next and the item bar to the right, back to the left.
  ui::MoveAtStart(seq, decorToolPanel.get(), {0, -moveY, 0});
  ui::MoveAtStart(seq, ui::ObjectOf(nextBtn), {moveX, 0, 0});
  ui::MoveAtStart(seq, ui::ObjectOf(backBtn), {-moveX, 0, 0});
  ui::MoveAtStart(seq, stickerToolPanel.get(), {moveX, 0, 0});
  eng::Ref<HandDecorUIManager> self(this);
  seq->SetTarget(&gameObject())->OnComplete([self] {
    // The manager may be gone by the time the sequence ends, hence the Ref instead of a plain
    // this.
    if (self) self->ShowDecorUI();
  });
}

void HandDecorUIManager::ShowNextBtn() {
  ui::SlideInOut(isNextBtnVisible, true, ui::ObjectOf(nextBtn), {-moveX, 0, 0});
}
void HandDecorUIManager::HideNextBtn() {
  // The offset is the same as for showing; the false argument alone makes it a hide.
  ui::SlideInOut(isNextBtnVisible, false, ui::ObjectOf(nextBtn), {-moveX, 0, 0});
}
void HandDecorUIManager::ShowBackBtn() { ui::SlideInOut(isBackBtnVisible, true, ui::ObjectOf(backBtn), {moveX, 0, 0}); }
void HandDecorUIManager::HideBackBtn() {
  ui::SlideInOut(isBackBtnVisible, false, ui::ObjectOf(backBtn), {moveX, 0, 0});
}
void HandDecorUIManager::ShowStickerToolPanel() {
  ui::SlideInOut(isStickerToolPanelVisible, true, stickerToolPanel.get(), {-moveX, 0, 0});
}
void HandDecorUIManager::HideStickerToolPanel() {
  ui::SlideInOut(isStickerToolPanelVisible, false, stickerToolPanel.get(), {-moveX, 0, 0});
}

void HandDecorUIManager::ShowDecorToolPanel(bool withGuide) {
  eng::Ref<HandDecorUIManager> self(this);
  // The guide waits for the end of the slide because it takes its place from the ring button's
  // position. When no tween comes back, no guide is asked for.
  if (auto t = ui::SlideInOut(isDecorToolPanelVisible, true, decorToolPanel.get(), {0, moveY, 0}); t && withGuide)
    t->OnComplete([self] {
      if (self) self->ShowDecorToolGuide();
    });
}

void HandDecorUIManager::HideDecorToolPanel() {
  ui::SlideInOut(isDecorToolPanelVisible, false, decorToolPanel.get(), {0, moveY, 0});
}

void HandDecorUIManager::ShowDecorUI() {
  ShowNextBtn();
  ShowBackBtn();
  ShowDecorToolPanel(true);
}

// Swaps the item bar for the decor bar. Unlike ShowDecorUI it puts the item bar away and leaves
// the guide to the caller.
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
  // Back and next are switched along with the three kind buttons, so this also blocks leaving the
  // scene. Handles that are not set are skipped.
  for (auto* b : {backBtn.get(), nextBtn.get(), ringBtn.get(), tatooBtn.get(), braceletBtn.get()})
    if (b) b->SetInteractable(false);
}

// Also runs when the hand raises decorToolEnabled, through the connection made in Awake.
void HandDecorUIManager::EnableDecorToolButton() {
  for (auto* b : {backBtn.get(), nextBtn.get(), ringBtn.get(), tatooBtn.get(), braceletBtn.get()})
    if (b) b->SetInteractable(true);
}

void HandDecorUIManager::ShowDecorToolGuide() {
  // Any stored value but 0 suppresses the hint. The key ends in the same text as the identity
  // given to the animation below.
  if (eng::Preferences::GetInt("HandGuide_Hand_Decor_Tool", 0) != 0) return;
  if (!handGuidePf || !transform().parent() || !ringBtn || !tatooBtn) return;
  eng::GameObject* guide = handGuidePf(transform().parent());
  if (!guide) return;
  eng::Vec3 at = ringBtn->transform().position();
  guide->transform().SetPosition({at.x + 100, at.y + 100, 0});
  // Half a turn about x flips the guide top to bottom.
  guide->transform().SetEulerAngles({180, 0, 0});
  if (auto* a = guide->GetComponent<HandGuideAnimation>()) {
    a->identity = "Hand_Decor_Tool";
    // Measured across, counted in the screen's height as the panels do.
    a->moveX = -eng::ScreenToReferenceY(tatooBtn->transform().position().x - ringBtn->transform().position().x);
    a->moveY = 0;
    a->animationDuration = 1;
    // Started last, once identity, distance and duration are set.
    a->StartAnimation();
  }
}

void HandDecorUIManager::ShowHandDecorStickerHandGuilde(eng::GameObject* sticker, int amount,
                                                        const std::string& identity) {
  // Everything is checked before handGuidePf is called, so no guide is created that could not be
  // placed.
  if (!handGuidePf || !transform().parent() || !sticker || !eng::Camera::main()) return;
  ShowGuideOverWorldObject(handGuidePf(transform().parent()), sticker, identity, static_cast<float>(amount));
}

// ---- HandDecoratorController ----

void HandDecoratorController::Awake() { loadHandDecorBackground(); }

void HandDecoratorController::loadHandDecorBackground() {
  eng::GameObject* bg = eng::FindWithTag("Background");
  if (!bg) return;
  // One number picks both the background and the cushion, which keeps the pair matched.
  const int n = GameData::Instance().handDecorBackgroundNumber();
  if (auto* sr = bg->GetComponent<eng::SpriteRenderer>()) sr->SetSprite(ResourceLoader::GetHandDecoratorBackground(n));
  if (bg->transform().childCount() > 0) {
    // The cushion is found by position: it must stay the background's first child.
    eng::GameObject* cushion = &bg->transform().GetChild(0)->gameObject();
    if (auto* sr = cushion->GetComponent<eng::SpriteRenderer>()) sr->SetSprite(ResourceLoader::GetPilow(n));
    // The scene builder leaves the cushion inactive, so it first appears here, after its picture
    // has been set.
    cushion->SetActive(true);
  }
}

void HandDecoratorController::Start() {
  if (auto* base = eng::FindObjectOfType<BaseScene>()) {
    base->AnalyticsLogCurrentScreen("HandDecoratorScene", "HandDecoratorScene");
    eng::log::info("find BaseScene");
  }
  eng::Resources::UnloadUnusedAssets();
  // HandDecor checks this mode every frame: from here on the placed items have live colliders and
  // can be pressed and dragged.
  GameData::Instance().setPlayMode(PlayMode::HandDecorator);
  if (backBtn) backBtn->onClick.AddListener(this, [this] { Leave(false); });
  if (nextBtn) nextBtn->onClick.AddListener(this, [this] { Leave(true); });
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

// Both ways out share the clean-up; only the scene to load differs.
void HandDecoratorController::Leave(bool toPicture) {
  HideAllButtons();
  if (loadingAnimation) loadingAnimation->SetActive(true);
  ClearAll();
  if (toPicture) {
    // Hidden buttons are still on screen while they slide out; disabling them keeps a second press
    // from starting another load.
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
