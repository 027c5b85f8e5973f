/*
 * Controls the nail decorator scene, from its setup to the ways out, and puts finished workshop
 * designs on the active nail. Start sets the shared game state to painting with colour and wires
 * the navigation buttons. Leaving forwards depends on the hand: a whole hand loads the next scene
 * from here, while a focused finger must first return to the full view. Workshop designs go to the
 * nail that GameData names as active, shown in an overlay that flies in and then takes the place
 * of the old look.
 */
#include "game/decorator/nail_decorator.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/resource_store.h"
#include "engine/render/material.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/selectable.h"
#include "game/core/base_scene.h"
#include "game/core/game_data.h"
#include "game/core/resource_loader.h"
#include "game/core/scene_loading_manager.h"
#include "game/core/sound_manager.h"
#include "game/decorator/decorator_panels.h"
#include "game/decorator/populate_pickers.h"
#include "game/hand/hand.h"
#include "game/paint/paint_manager.h"
#include "game/workshop/workshop_canvas.h"

namespace nail {

namespace {

// Gives null for a missing object or an index past the last child, so lookups can be chained
// without tests between them. The index must not be negative.
eng::GameObject* Child(eng::GameObject* g, int i) {
  if (!g || i >= g->transform().childCount()) return nullptr;
  return &g->transform().GetChild(i)->gameObject();
}

eng::SpriteRenderer* RendererOf(eng::GameObject* g) { return g ? g->GetComponent<eng::SpriteRenderer>() : nullptr; }

}  // namespace

void NailDecorator::Awake() {
  // The camera lives on into the scenes that follow; the nail chooser and
  // home drop it again.
  if (eng::GameObject* cam = eng::FindWithTag("MainCamera")) eng::DontDestroyOnLoad(cam);
}

void NailDecorator::Start() {
  GameData& data = GameData::Instance();
  data.setPlayMode(PlayMode::NailDecorator);
  // Colour is the starting tool; the button animator set further down marks the same choice on
  // screen.
  data.setDecorType(DecorType::COLOR);
  eng::Resources::UnloadUnusedAssets();
  loadNailDecorBackground();
  base_scene_ = eng::FindObjectOfType<BaseScene>();
  if (base_scene_) {
    base_scene_->AnalyticsLogCurrentScreen("NailDecoratorScene", "NailDecorator");
    eng::log::debug("find BaseScene");
  }
  stickerPanelVisible_ = false;
  isFullHand_ = true;
  currentPlayMode_ = PlayMode::NailDecorator;
  // The pose OnShowHand sends the hand back to when a finger is in focus.
  wholeHand_ = {23.3f, 232.2f, 1, 1, 1, Finger::Type::MIDDLE};
  if (nextBtn) nextBtn->onClick.AddListener(this, [this] { OnNext(); });
  if (backToNailChooserBtn) backToNailChooserBtn->onClick.AddListener(this, [this] { OnBackToNailChooser(); });
  if (showHandBtn) showHandBtn->onClick.AddListener(this, [this] { OnShowHand(); });
  if (colorPaintBtn)
    if (auto* a = colorPaintBtn->gameObject().GetComponent<eng::Animator>()) a->SetBool("isSelected", true);
  if (Hand::instance) Hand::instance->ShowNailButtons(true);
}

void NailDecorator::loadNailDecorBackground() {
  eng::GameObject* bg = eng::FindWithTag("Background");
  if (!bg) return;
  if (auto* sr = bg->GetComponent<eng::SpriteRenderer>())
    sr->SetSprite(ResourceLoader::GetNailDecoratorBackground(GameData::Instance().nailDecorBackgroundNumber()));
  // Child 0 of the backdrop is switched off once the chosen picture is in place; a backdrop
  // without children is left as it is.
  if (eng::GameObject* first = Child(bg, 0)) first->SetActive(false);
}

void NailDecorator::OnNext() {
  eng::log::debug("Load hand decorator scene");
  PlayClick();
  if (nextBtn) {
    // Switched off first, so a second tap can't start another load while this one runs.
    nextBtn->SetInteractable(false);
    nextBtn->gameObject().SetActive(false);
  }
  if (backBtn) backBtn->gameObject().SetActive(false);
  Cleanup();
  if (PaintManager::instance) PaintManager::instance->SetPaintable(false);
  if (loadingSceneAnimation) loadingSceneAnimation->SetActive(true);
  // Three cases. With the whole hand in view, its nail buttons go and the load starts here. With a
  // finger in focus, the hand is asked to return to the full view and is handed the loading
  // overlay, and no load starts in this branch. Without a hand there is nothing to wait for, so
  // the load starts at once.
  if (Hand::instance && Hand::instance->isFullHand()) {
    Hand::instance->ShowNailButtons(false);
    StartRoutine(SceneLoadingManager::LoadAsyncScene("handdecorator"));
  } else if (Hand::instance) {
    Hand::instance->ShowFullHand(false, loadingSceneAnimation.get());
  } else {
    StartRoutine(SceneLoadingManager::LoadAsyncScene("handdecorator"));
  }
  if (NailDecorUIManager::instance) NailDecorUIManager::instance->DisablePaintToolButton();
}

// Opens the question and freezes the tools behind it. The scene change itself belongs to the
// dialog's yes button.
void NailDecorator::OnBackToNailChooser() {
  PlayClick();
  if (confirmationPanel) confirmationPanel->SetActive(true);
  if (NailDecorUIManager::instance) NailDecorUIManager::instance->DisablePaintToolButton();
}

void NailDecorator::OnShowHand() {
  PlayClick();
  // A tap during a hand movement is ignored, so two moves never compete from this button.
  if (Hand::instance && !Hand::instance->isMoving()) Hand::instance->ShowFullHand(wholeHand_, true, false);
}

// Prepares the whole-hand view: painting off, next not clickable until the buttons are enabled
// again, and the panels slid away. Neither argument is used.
void NailDecorator::InitHand(const Finger::Config&, bool) {
  if (nextBtn) nextBtn->SetInteractable(false);
  if (PaintManager::instance) PaintManager::instance->SetPaintable(false);
  if (NailDecorUIManager::instance) NailDecorUIManager::instance->ShowFullHandUI();
}

void NailDecorator::DisalbeAllButton() {
  for (auto& b : allButtons)
    if (b) b->SetInteractable(false);
}

void NailDecorator::EnableAllButton() {
  for (auto& b : allButtons)
    if (b) b->SetInteractable(true);
}

void NailDecorator::Cleanup() {
  if (PopulatePickers::instance) PopulatePickers::instance->ClearAllTextures();
}

void NailDecorator::UpdateActiveFingerCanvas(eng::TexturePtr texture, eng::TexturePtr maskTexture) {
  // Indexed by the number of the active finger type, so the rows must keep the order of the enum.
  // A value of 2, for instance, picks the middle finger's canvas and writes to "_MainTexMiddle"; a
  // wrong order would paint another finger's canvas.
  const std::pair<eng::Ref<eng::GameObject>*, const char*> canvases[] = {{&thumbFingerCanvas, "_MainTexThumb"},
                                                                         {&indexFingerCanvas, "_MainTexIndex"},
                                                                         {&middleFingerCanvas, "_MainTexMiddle"},
                                                                         {&ringFingerCanvas, "_MainTexRing"},
                                                                         {&babyFingerCanvas, "_MainTexBaby"}};
  const int f = static_cast<int>(GameData::Instance().activeFingerType());
  // Guards the table: a finger type outside its five rows changes nothing.
  if (f < 0 || f > 4) return;
  eng::GameObject* canvas = canvases[f].first->get();
  auto* quad = canvas ? canvas->GetComponent<eng::QuadRenderer>() : nullptr;
  if (!quad || !quad->material) return;
  quad->material->SetTexture(canvases[f].second, std::move(texture));
  quad->material->SetTexture("_MaskTex", std::move(maskTexture));
}

// Puts a design on the active nail. It finds or creates the overlay, gives it the shape and the
// textures, and flies it into place; the old nail keeps its look until the flight ends. The method
// counts on the nail's child order: 0 is hidden at the end, 1 carries the front shadow and 3 takes
// the new shape's sprite.
void NailDecorator::UpdateNailFromWorkshop(eng::TexturePtr texture, eng::TexturePtr maskTexture,
                                           WorkshopNailType type) {
  if (SoundManager::instance) SoundManager::instance->PlayNailFlySound();
  eng::GameObject* nail = GameData::Instance().getActiveFingerNail();
  if (!nail) return;
  eng::SpritePtr nailSprite = ResourceLoader::GetWorkshopNailSprite(type);
  if (eng::GameObject* c3 = Child(nail, 3)) c3->transform().SetLocalPosition({0, -0.05f, 0});
  // One overlay per nail, reused by later designs.
  eng::GameObject* overlay = nullptr;
  // The name is the link to the template in the scene builder, which must create its object as
  // "workshopOverlay". Under another name each design would add one more overlay to the nail.
  for (int i = 0; i < nail->transform().childCount(); ++i)
    if (nail->transform().GetChild(i)->gameObject().name() == "workshopOverlay")
      overlay = &nail->transform().GetChild(i)->gameObject();
  if (!overlay && workshopNailTemplate) overlay = workshopNailTemplate(&nail->transform());
  if (!overlay) return;
  // A fresh material for every design, because a shared one would change the nails decorated
  // earlier as well.
  auto material = std::make_shared<eng::Material>(workshopShader);
  if (auto* sr = RendererOf(overlay)) sr->SetSprite(nailSprite);
  eng::GameObject* face = Child(overlay, 0);
  if (auto* sr = RendererOf(face)) sr->SetSprite(nailSprite);
  if (auto* quad = face ? face->GetComponent<eng::QuadRenderer>() : nullptr) quad->material = material;
  // The flight's starting point, up and to the left of the nail. The tween below ends at {0,
  // -0.05, 0}, the same offset that children 1 and 3 receive, so the layers line up.
  overlay->transform().SetLocalPosition({-5, 2.6f, 0});
  material->SetTexture("_MainTexMiddle", texture);
  // The software renderer's masked shader shows "_MainTex": bind it too.
  material->SetTexture("_MainTex", texture);
  material->SetTexture("_MaskTex", std::move(maskTexture));
  // The decor type and the marked button change together, so the tool that acts is the one shown
  // as selected.
  GameData::Instance().setDecorType(DecorType::EASER);
  if (PaintToolManager::instance) PaintToolManager::instance->UpdateButtonAnimation("EaserBtn");
  if (face) {
    eng::tween::Fade(*face, 1, 0);  // a reused overlay shows at full again
    if (auto* fade = face->GetComponent<WorkshopNailTemplateController>()) fade->ResetFadeValue();
  }
  if (eng::GameObject* c1 = Child(nail, 1)) {
    if (auto* sr = RendererOf(c1)) sr->SetSprite(ResourceLoader::GetWorkshopNailFrontShadow(type));
    c1->transform().SetLocalPosition({0, -0.05f, 0});
  }
  // The baby nail is at its own size like the others (its picture is not
  // shrunk), so its design is too.
  overlay->transform().SetLocalScale({1.01f, 1.01f, 1});
  // The thumb's front shadow gets a slight tilt of 0.3 degrees; the other fingers keep theirs.
  if (GameData::Instance().activeFingerType() == Finger::Type::THUMB)
    if (eng::GameObject* c1 = Child(nail, 1)) c1->transform().SetLocalEulerAngles({0, 0, 0.3f});
  eng::Ref<eng::GameObject> nailRef(nail);
  // The sprite swap and the hiding of child 0 wait for the landing; done earlier, the nail would
  // change shape before the design arrives. The nail may be destroyed during those 0.8 seconds, so
  // the callback tests the Ref first.
  eng::tween::LocalMove(overlay->transform(), {0, -0.05f, 0}, 0.8)->OnComplete([nailRef, nailSprite] {
    if (!nailRef) return;
    if (auto* sr = RendererOf(Child(nailRef.get(), 3))) sr->SetSprite(nailSprite);
    if (eng::GameObject* c0 = Child(nailRef.get(), 0)) c0->SetActive(false);
  });
  eng::Resources::UnloadUnusedAssets();
}

}  // namespace nail
