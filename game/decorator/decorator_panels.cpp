/*
 * Moves the decorator's controls between the whole-hand and one-finger layouts, reacts to the tool
 * buttons, and answers the dialog for leaving. Both managers are singletons that work out their
 * slide distances and subscribe to the stage signals in Awake, then place their panels in Start.
 * The UI manager slides its own buttons and the tool bar, but asks the tool manager to move the
 * brush-type and sticker panels, so the visible flags of those two live there. The start-up moves
 * must finish before the first layout is shown, which is why that call hangs on the sequence's
 * completion.
 */
#include "game/decorator/decorator_panels.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/reference_space.h"
#include "game/core/base_scene.h"
#include "game/core/game_data.h"
#include "game/core/scene_loading_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/ui_slides.h"
#include "game/decorator/decorator_stage.h"
#include "game/decorator/populate_pickers.h"
#include "game/hand/hand.h"
#include "game/hand/hand_guide_animation.h"
#include "game/hand/hand_stage.h"
#include "game/paint/paint_manager.h"
#include "game/core/singleton.h"

namespace nail {

eng::Ref<NailDecorUIManager> NailDecorUIManager::instance;
eng::Ref<PaintToolManager> PaintToolManager::instance;

// ---- NailDecorUIManager ----

void NailDecorUIManager::Awake() {
  // An instance that doesn't become the singleton stops here, before subscribing, so one
  // announcement isn't answered twice.
  if (!BecomeSingleton(instance, this)) return;
  moveX = ui::AcrossScreen(300);
  moveY = ui::UpScreen(400);
  // What the hand and the pickers announce; heard while this panel lives.
  stage::aFingerBtnsShown.Connect(this, [this] { ShowAFingerBtns(); });
  stage::aFingerUIShown.Connect(this, [this] { ShowAFingerUI(); });
  stage::fullHandUIShown.Connect(this, [this] { ShowFullHandUI(); });
  // Two sources announce the same change, the hand's stage and the decorator's own, so one handler
  // serves both signals.
  auto enablePaintTool = [this](bool enabled) {
    if (enabled)
      EnablePaintToolButton();
    else
      DisablePaintToolButton();
  };
  stage::paintToolEnabled.Connect(this, enablePaintTool);
  decorator_stage::paintToolEnabled.Connect(this, enablePaintTool);
  decorator_stage::stickerGuideAsked.Connect(this, [this](eng::GameObject* s) { ShowStickerHandGuilde(s); });
  decorator_stage::stickerToolPanelGuideAsked.Connect(this, [this] { ShowStickerToolPanelGuide(); });
}

void NailDecorUIManager::OnDestroy() { ReleaseSingleton(instance, this); }

void NailDecorUIManager::Start() {
  // Laid out where they show; they start out of sight.
  auto seq = eng::tween::NewSequence();
  // Each offset is the reverse of the one used to bring that control in: the tool bar goes down by
  // moveY and later comes up by moveY. Next and back have no move here because the scene builder
  // already lays them out one slide off screen.
  ui::MoveAtStart(seq, paintToolPanel.get(), {0, -moveY, 0});
  ui::MoveAtStart(seq, ui::ObjectOf(showFullHandBtn), {-moveX, 0, 0});
  ui::MoveAtStart(seq, ui::ObjectOf(earseBtn), {-moveX, 0, 0});
  ui::MoveAtStart(seq, paintTypePanel.get(), {moveX, 0, 0});
  // The completion callback can run after this manager is gone, so it tests a Ref instead of using
  // a bare this.
  eng::Ref<NailDecorUIManager> self(this);
  seq->SetTarget(&gameObject())->OnComplete([self] {
    if (self) self->ShowFullHandUI();
  });
}

void NailDecorUIManager::DisablePaintToolButton() {
  // EnablePaintToolButton walks the same eight buttons. Keep the two lists equal, or a button
  // switched off here would stay dead after the matching enable.
  for (auto* b : {earseBtn.get(), showFullHandBtn.get(), colorPaintBtn.get(), emulsionPaintBtn.get(),
                  patternPaintBtn.get(), stickerBtn.get(), nextBtn.get(), backBtn.get()})
    if (b) b->SetInteractable(false);
}

void NailDecorUIManager::EnablePaintToolButton() {
  for (auto* b : {earseBtn.get(), showFullHandBtn.get(), colorPaintBtn.get(), emulsionPaintBtn.get(),
                  patternPaintBtn.get(), stickerBtn.get(), nextBtn.get(), backBtn.get()})
    if (b) b->SetInteractable(true);
}

// Switches the two objects on without sliding them; bringing them into view is left to
// ShowAFingerUI.
void NailDecorUIManager::ShowAFingerBtns() {
  if (showFullHandBtn) showFullHandBtn->gameObject().SetActive(true);
  if (earseBtn) earseBtn->gameObject().SetActive(true);
}

// The layout with nothing but next and back. It runs when the start-up sequence ends, when the
// stage announces it and from NailDecorator::InitHand, so it must work from any state. On the
// first run the tool manager's two flags are still false, and its hide calls return at once.
void NailDecorUIManager::ShowFullHandUI() {
  HidePaintToolPanel();
  HideFullHandBtn();
  if (PaintToolManager::instance) {
    PaintToolManager::instance->HidePaintTypeToolPanel();
    PaintToolManager::instance->HideStickerToolPanel();
  }
  HideFullHandBtn();
  HideEaserBtn();
  ShowNextBtn();
  ShowBackBtn();
}

// The painting layout. Next and back are shown here as well, so it doesn't matter whether HideAll
// took them away before.
void NailDecorUIManager::ShowAFingerUI() {
  ShowFullHandBtn();
  if (PaintToolManager::instance) PaintToolManager::instance->ShowPaintTypeToolPanel();
  ShowPaintToolPanel();
  ShowEaserBtn();
  ShowNextBtn();
  ShowBackBtn();
}

void NailDecorUIManager::HideAll() {
  HidePaintToolPanel();
  HideFullHandBtn();
  HideNextBtn();
  HideBackBtn();
}

void NailDecorUIManager::ShowPaintToolPanel() {
  // The panel is switched on before its slide begins, since an inactive panel would move unseen.
  if (!isPaintToolPanelVisible && paintToolPanel) paintToolPanel->SetActive(true);
  ui::SlideInOut(isPaintToolPanelVisible, true, paintToolPanel.get(), {0, moveY, 0});
}

void NailDecorUIManager::HidePaintToolPanel() {
  // Takes the same offset as the show; the boolean alone tells the two directions apart.
  ui::SlideInOut(isPaintToolPanelVisible, false, paintToolPanel.get(), {0, moveY, 0});
}

void NailDecorUIManager::ShowFullHandBtn() {
  ui::SlideInOut(isShowFullhandBtnVisible, true, ui::ObjectOf(showFullHandBtn), {moveX, 0, 0});
}

void NailDecorUIManager::HideFullHandBtn() {
  ui::SlideInOut(isShowFullhandBtnVisible, false, ui::ObjectOf(showFullHandBtn), {moveX, 0, 0});
}

void NailDecorUIManager::ShowEaserBtn() {
  ui::SlideInOut(isEarserBtnVisible, true, ui::ObjectOf(earseBtn), {moveX, 0, 0});
}

void NailDecorUIManager::HideEaserBtn() {
  ui::SlideInOut(isEarserBtnVisible, false, ui::ObjectOf(earseBtn), {moveX, 0, 0});
}

void NailDecorUIManager::ShowNextBtn() {
  // Next lives at the right edge, so its way in is towards negative x. Back lives at the left edge
  // and uses positive x.
  ui::SlideInOut(isNextBtnVisible, true, ui::ObjectOf(nextBtn), {-moveX, 0, 0});
}

void NailDecorUIManager::HideNextBtn() {
  ui::SlideInOut(isNextBtnVisible, false, ui::ObjectOf(nextBtn), {-moveX, 0, 0});
}

void NailDecorUIManager::ShowBackBtn() { ui::SlideInOut(isBackBtnVisible, true, ui::ObjectOf(backBtn), {moveX, 0, 0}); }

void NailDecorUIManager::HideBackBtn() {
  ui::SlideInOut(isBackBtnVisible, false, ui::ObjectOf(backBtn), {moveX, 0, 0});
}

void NailDecorUIManager::ShowStickerHandGuilde(eng::GameObject* sticker) {
  // All checks come before the template is called, because calling it already puts a guide on the
  // canvas. Leaving early therefore creates nothing.
  if (!handGuidePf || !canvasObj || !sticker || !eng::Camera::main()) return;
  ShowGuideOverWorldObject(handGuidePf(&canvasObj->transform()), sticker, "Nail_Decor_Sticker_Guide", 200);
}

void NailDecorUIManager::ShowStickerToolPanelGuide() {
  // A nonzero value stored under this key means the hint is not shown again. The identity given to
  // the animation below is the same key without its HandGuide_ prefix, so change the two together.
  if (eng::Preferences::GetInt("HandGuide_StickerToolPanelGuide", 0) != 0) return;
  if (!handGuidePf || !canvasObj || !plusBtn || !stickerRemoveBtn) return;
  eng::GameObject* guide = handGuidePf(&canvasObj->transform());
  if (!guide) return;
  PointGuideAt(guide, plusBtn->transform().position());
  if (auto* a = guide->GetComponent<HandGuideAnimation>()) {
    a->identity = "StickerToolPanelGuide";
    a->isLeft = false;
    a->moveY = eng::ScreenToReferenceY(stickerRemoveBtn->transform().position().y - plusBtn->transform().position().y);
    a->moveX = 0;
    a->animationDuration = 1;
    a->StartAnimation();
  }
}

// ---- PaintToolManager ----

void PaintToolManager::Awake() {
  if (!BecomeSingleton(instance, this)) return;
  moveX = ui::AcrossScreen(300);
  moveY = ui::UpScreen(300);
  stage::paintToolGuideAsked.Connect(this, [this] { ShowPaintToolGuide(); });
  decorator_stage::toolButtonSelected.Connect(this, [this](const std::string& name) { UpdateButtonAnimation(name); });
  decorator_stage::stickerToolPanelAsked.Connect(this, [this] { ShowStickerToolPanel(); });
}

void PaintToolManager::OnDestroy() { ReleaseSingleton(instance, this); }

void PaintToolManager::Start() {
  base_scene_ = eng::FindObjectOfType<BaseScene>();
  // Read before the start-up moves of the UI manager happen (they run at
  // the end of this frame).
  if (stickerToolPanel) stickerXPos = stickerToolPanel->transform().position().x + moveX;
  // The stored x lies one moveX to the right of the layout, and the slides count from it. With the
  // panel laid out at 500 and moveX 300, 800 is stored; showing goes to 800 - 300 = 500 and hiding
  // to 800 + 300 = 1100. The sticker panel follows the same sums, so reading x after a start-up
  // move would shift every later slide.
  if (paintTypePanel) paintTypeXPos = paintTypePanel->transform().position().x + moveX;
  if (colorBtn)
    if (auto* a = colorBtn->gameObject().GetComponent<eng::Animator>()) a->SetBool("isSelected", true);
  // The sticker panel starts out of sight too.
  if (stickerToolPanel) {
    // Uses the hidden position of HideStickerToolPanel, so the first show starts from where a
    // later hide would leave the panel. Only x changes.
    eng::Vec3 p = stickerToolPanel->transform().position();
    stickerToolPanel->transform().SetPosition({stickerXPos + moveX, p.y, p.z});
  }
}

// The name is the clicked button's object name, and it picks one of three paths. The eraser and
// the workshop act at once and return. Every other name opens the item chooser filled for that
// tool, and the selection mark stays put until toolButtonSelected is raised.
void PaintToolManager::OnPaintTypeBtnClicked(const std::string& name) {
  if (base_scene_) base_scene_->AnalyticsLogEvent(name);
  PlayClick();
  if (name == "EaserBtn") {
    UpdateButtonAnimation(name);
    if (PaintManager::instance) {
      // The eraser works through the paint canvases, so painting is switched on before the
      // clearing mode is chosen.
      PaintManager::instance->SetPaintable(true);
      PaintManager::instance->SetClearPaint();
    }
    GameData::Instance().setDecorType(DecorType::EASER);
    if (Hand::instance) Hand::instance->ShowPaintHandGuilde("Nail_Decor_Paint_Guide_Easer");
    return;
  }
  if (name == "WorkshopBtn") {
    UpdateButtonAnimation(name);
    // Painting stops and the canvas is hidden before the workshop is built, so strokes there don't
    // also land on the nail behind it.
    if (PaintManager::instance) PaintManager::instance->SetPaintable(false);
    if (mainCanvas) mainCanvas->SetActive(false);
    if (workshopTemplate) workshopTemplate();
    return;
  }
  if (paintTypeChooserPanel) paintTypeChooserPanel->SetActive(true);
  if (populatePickers) populatePickers->PopulateGrid(name);
}

// Marks the button whose object name equals the given name and clears the others, so a name that
// matches none clears them all. It also swaps the right-hand panel: "StickerBtn" brings the
// sticker bar and sends the brush panel off, while any other name, "EaserBtn" included, does the
// reverse.
void PaintToolManager::UpdateButtonAnimation(const std::string& name) {
  for (auto& b : paintToolBtns)
    if (b)
      if (auto* a = b->gameObject().GetComponent<eng::Animator>())
        a->SetBool("isSelected", b->gameObject().name() == name);
  if (name == "StickerBtn") {
    ShowStickerToolPanel();
    HidePaintTypeToolPanel();
  } else {
    HideStickerToolPanel();
    ShowPaintTypeToolPanel();
  }
}

// Moves the panel to toX in half a second and sets the flag when the move ends. During the slide
// the show and hide guards still see the old value. The flag points into this manager, so the
// callback must check self before writing through it.
void PaintToolManager::SlidePanel(eng::GameObject* panel, float toX, bool* flag, bool value) {
  if (!panel) return;
  eng::Ref<PaintToolManager> self(this);
  auto seq = eng::tween::NewSequence();
  seq->Insert(0, eng::tween::MoveX(panel->transform(), toX, 0.5));
  seq->SetTarget(panel)->OnComplete([self, flag, value] {
    if (self) *flag = value;
  });
}

void PaintToolManager::ShowPaintTypeToolPanel() {
  // The flag makes repeated shows harmless once the panel is in place, so callers needn't track
  // its state.
  if (isPaintTYpeToolPanelVisible || !paintTypePanel) return;
  paintTypePanel->SetActive(true);
  SlidePanel(paintTypePanel.get(), paintTypeXPos - moveX, &isPaintTYpeToolPanelVisible, true);
}

void PaintToolManager::HidePaintTypeToolPanel() {
  if (!isPaintTYpeToolPanelVisible) return;
  SlidePanel(paintTypePanel.get(), paintTypeXPos + moveX, &isPaintTYpeToolPanelVisible, false);
}

void PaintToolManager::ShowStickerToolPanel() {
  if (isStickerToolPanelVisible || !stickerToolPanel) return;
  stickerToolPanel->SetActive(true);
  SlidePanel(stickerToolPanel.get(), stickerXPos - moveX, &isStickerToolPanelVisible, true);
}

void PaintToolManager::HideStickerToolPanel() {
  // A panel that was never shown returns here, which also covers a missing one: the flag only
  // turns true through a show that found a panel.
  if (!isStickerToolPanelVisible) return;
  SlidePanel(stickerToolPanel.get(), stickerXPos + moveX, &isStickerToolPanelVisible, false);
}

void PaintToolManager::ShowPaintToolGuide() {
  const char* identity = "HandGuide_PaintToolChooser";
  // Either mark is enough to suppress the guide: the plain key, or the key that MarkKey derives
  // from it.
  if (eng::Preferences::GetInt(identity, 0) != 0 ||
      eng::Preferences::GetInt(HandGuideAnimation::MarkKey(identity), 0) != 0)
    return;
  // The managers sit at the scene's root; the guide then goes on the canvas
  // the tool buttons are on.
  eng::Transform* under = transform().parent() ? transform().parent() : mainCanvas ? &mainCanvas->transform() : nullptr;
  // As with the sticker hints, everything the guide needs is checked before the template creates
  // it.
  if (!handGuidePf || !colorBtn || !workshopBtn || !under) return;
  eng::GameObject* guide = handGuidePf(under);
  if (!guide) return;
  eng::Vec3 at = colorBtn->transform().position();
  guide->transform().SetPosition({at.x + 100, at.y + 100, 0});
  guide->transform().SetEulerAngles({0, 180, 0});
  if (auto* a = guide->GetComponent<HandGuideAnimation>()) {
    a->identity = identity;
    // Measured across, counted in the screen's height as the panels do.
    a->moveX = -eng::ScreenToReferenceY(workshopBtn->transform().position().x - colorBtn->transform().position().x);
    a->moveY = 0;
    a->animationDuration = 1;
    a->StartAnimation();
  }
}

// ---- ConfirmationDialog ----

void ConfirmationDialog::Start() {
  // Yes leaves for the nail chooser; no closes the question and stays. The listeners are bound to
  // this component, which sits outside the canvas, so hiding the canvas doesn't take them away.
  if (yesBtn)
    yesBtn->onClick.AddListener(this, [this] {
      if (canvasObj) canvasObj->SetActive(false);
      if (loadingSceneAnimation) loadingSceneAnimation->SetActive(true);
      PlayClick();
      if (PopulatePickers::instance) PopulatePickers::instance->ClearAllTextures();
      if (eng::GameObject* u = eng::FindWithTag("UnlockPanelCanvas")) eng::Destroy(u);
      // The decorator's builder keeps a hand that already exists. Without this destroy, the old
      // hand could be picked up again after a new nail shape is chosen.
      if (eng::GameObject* h = eng::FindWithTag("Hand")) eng::Destroy(h);
      StartRoutine(SceneLoadingManager::LoadAsyncScene("nailchooser"));
    });
  if (noBtn)
    noBtn->onClick.AddListener(this, [this] {
      PlayClick();
      if (confirmationPanel) confirmationPanel->SetActive(false);
      // Undoes the disabling done by OnBackToNailChooser when it opened the dialog; without it the
      // tools would stay dead after a no.
      if (NailDecorUIManager::instance) NailDecorUIManager::instance->EnablePaintToolButton();
    });
}

}  // namespace nail
