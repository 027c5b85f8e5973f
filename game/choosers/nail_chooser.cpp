/*
 * Runs the nail shape screen: it finds the scene's objects, wires the buttons, slides the tool
 * panel in and puts the picked shape on the nails. Awake resets the shared choice in GameData to
 * oval, which the local selection also starts from. Each shape button leads to UpdateNailType,
 * which moves the highlight, swaps the sprites and stores the choice in GameData. Back and next
 * both go through Leave, which covers the screen and starts the scene load.
 */
#include "game/choosers/nail_chooser.h"

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resource_store.h"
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
#include "game/core/sound_manager.h"
#include "game/hand/hand_guide_animation.h"

namespace nail {

namespace {

// Walked both to attach the listeners and to clear the highlights, so a shape absent from this
// list could be neither picked nor unhighlighted.
constexpr NailType kShapes[7] = {NailType::OVAL,  NailType::SQUOVAL, NailType::ROUND, NailType::SQUARE,
                                 NailType::MONG4, NailType::MONG5,   NailType::MONG6};

// Accepts a null button and a button without an animator, and does nothing for either, so callers
// can pass the result of ButtonOf unchecked.
void SetSelected(eng::Button* b, bool on) {
  if (auto* a = b ? b->gameObject().GetComponent<eng::Animator>() : nullptr) a->SetBool("isSelected", on);
}

}  // namespace

// Gives null for an unassigned button field as well as for a value outside the enumeration.
eng::Button* NailChooser::ButtonOf(NailType t) const {
  switch (t) {
    case NailType::OVAL: return ovalNailBtn.get();
    case NailType::SQUOVAL: return squovalNailBtn.get();
    case NailType::ROUND: return roundNailBtn.get();
    case NailType::SQUARE: return squareNailBtn.get();
    case NailType::MONG4: return mong4NailBtn.get();
    case NailType::MONG5: return mong5NailBtn.get();
    case NailType::MONG6: return mong6NailBtn.get();
  }
  return nullptr;
}

// Reads the button fields as they stand now, so they must be filled before this runs: a field
// still empty gets no listener.
void NailChooser::Awake() {
  handType_ = GameData::Instance().handType();
  GameData::Instance().setNailType(NailType::OVAL);
  // 300 reference units turned into screen units, because the panel and its canvas are placed in
  // screen pixels.
  moveY = eng::ReferenceToScreenY(300);
  // A tag that finds nothing leaves its field empty, and UpdateNailType then skips that nail while
  // the others still change.
  babyNail = eng::FindWithTag("Baby");
  ringNail = eng::FindWithTag("Ring");
  middleNail = eng::FindWithTag("Middle");
  indexNail = eng::FindWithTag("Index");
  thumbNail = eng::FindWithTag("Thumb");
  hand = eng::FindWithTag("Hand");
  for (NailType t : kShapes)
    if (eng::Button* b = ButtonOf(t)) b->onClick.AddListener(this, [this, t] { UpdateNailType(t); });
  if (backBtn) backBtn->onClick.AddListener(this, [this] { Leave("handchooser"); });
  if (nextBtn) nextBtn->onClick.AddListener(this, [this] { Leave("naildecorator"); });
  // Matches the oval default of the selection, so the highlight is right before the first tap.
  SetSelected(ovalNailBtn.get(), true);
}

void NailChooser::Start() {
  // A camera or background that survived from the decorators has no place here.
  if (eng::GameObject* cam = eng::FindWithTag("MainCamera")) eng::Destroy(cam);
  if (eng::GameObject* bg = eng::FindWithTag("Background")) eng::Destroy(bg);
  eng::Resources::UnloadUnusedAssets();
  base_scene_ = eng::FindObjectOfType<BaseScene>();
  if (base_scene_) {
    base_scene_->AnalyticsLogCurrentScreen("NailChooserScene", "NailChooser");
    eng::log::info("find BaseScene NailChooserScene");
  }
  if (!nailChooserToolPanel) return;
  eng::Transform& panel = nailChooserToolPanel->transform();
  // The tween may outlive this component. The callback holds a handle instead of a bare pointer
  // and stops if the handle reads empty.
  eng::Ref<NailChooser> self(this);
  auto seq = eng::tween::NewSequence();
  // Both moves are relative and cancel out: the panel shifts by -moveY in 0.1 s, then by +moveY
  // from 0.1 s to 0.6 s, ending where the layout put it. Changing one distance without the other
  // would leave it displaced.
  seq->Insert(0, eng::tween::MoveY(panel, -moveY, 0.1)->SetRelative());
  seq->Insert(0.1, eng::tween::MoveY(panel, moveY, 0.5)->SetRelative());
  // The guide waits for the slide to end because ShowToolGuide reads button positions, which are
  // moving with the panel until then.
  seq->SetTarget(nailChooserToolPanel.get())->OnComplete([self] {
    if (!self) return;
    if (self->nailChooserToolPanel) self->nailChooserToolPanel->SetActive(true);
    if (eng::Preferences::GetInt("HandGuide_NailChooser_Button_Tool", 0) == 0) self->ShowToolGuide();
  });
}

// Places a guide hand at the oval button and gives it the distance to the square button as its
// horizontal travel.
void NailChooser::ShowToolGuide() {
  if (!handGuidePf || !canvasObj || !ovalNailBtn || !squareNailBtn) return;
  eng::GameObject* guide = handGuidePf(&canvasObj->transform());
  if (!guide) return;
  eng::Vec2 size = GuideSizeOf(guide);
  eng::Vec3 oval = ovalNailBtn->transform().position(), square = squareNailBtn->transform().position();
  // The guide is offset by half its size, converted from reference to screen units. A guide of 100
  // by 120 goes 50 units right of and 60 above the button's position.
  guide->transform().SetPosition(
      {oval.x + eng::ReferenceToScreenX(0.5f * size.x), oval.y + eng::ReferenceToScreenY(0.5f * size.y), 0});
  guide->transform().SetEulerAngles({180, 0, 0});  // pointing up
  eng::log::info("Square nail x: {}", square.x);
  eng::log::info("Oval nail x: {}", oval.x);
  if (auto* anim = guide->GetComponent<HandGuideAnimation>()) {
    // This is the preference key tested in Start without its HandGuide_ prefix; the key in
    // UpdateNailType pairs with its identity the same way.
    anim->identity = "NailChooser_Button_Tool";
    // Positions are in screen units but the animation takes reference units, hence the conversion
    // back. The value is negative when the square button lies to the right of the oval one.
    anim->moveX = eng::ScreenToReferenceX(oval.x - square.x);
    anim->moveY = 0;
    anim->animationDuration = 1;
    anim->StartAnimation();
  }
}

// Tapping the current shape again still logs the event, may show the next-button guide and
// refreshes the highlight, but skips the particles, sound and sprites.
void NailChooser::UpdateNailType(NailType nailType) {
  if (base_scene_) base_scene_->AnalyticsLogEvent("NailType" + ToString(nailType));
  if (eng::Preferences::GetInt("HandGuide_NailChooser_Next", 0) == 0 && handGuidePf && canvasObj && nextBtn) {
    if (eng::GameObject* guide = handGuidePf(&canvasObj->transform())) {
      eng::Vec2 size = GuideSizeOf(guide);
      eng::Vec3 at = nextBtn->transform().position();
      // Half the guide's size plus 50 units to the left and down: a guide 100 wide has its
      // position 100 reference units left of the button's.
      guide->transform().SetPosition(
          {at.x - eng::ReferenceToScreenX(0.5f * size.x + 50), at.y - eng::ReferenceToScreenY(0.5f * size.y + 50), 0});
      if (auto* anim = guide->GetComponent<HandGuideAnimation>()) {
        anim->identity = "NailChooser_Next";
        anim->isLeft = false;
        anim->StartAnimation();
      }
    }
  }
  // Clearing all seven before setting one keeps a single button highlighted, whichever was
  // selected before.
  for (NailType t : kShapes) SetSelected(ButtonOf(t), false);
  SetSelected(ButtonOf(nailType), true);
  if (nailType == selectedNailType_) return;
  for (auto& p : particles) {
    if (!p) continue;
    p->Play();
    if (auto* a = p->gameObject().GetComponent<eng::Animator>()) a->Play("FingerParticleAnimation", -1, 0);
  }
  if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
  const std::pair<eng::GameObject*, Finger::Type> nails[] = {{babyNail.get(), Finger::Type::BABY},
                                                             {ringNail.get(), Finger::Type::RING},
                                                             {middleNail.get(), Finger::Type::MIDDLE},
                                                             {indexNail.get(), Finger::Type::INDEX},
                                                             {thumbNail.get(), Finger::Type::THUMB}};
  for (const auto& [nail, finger] : nails)
    if (auto* sr = nail ? nail->GetComponent<eng::SpriteRenderer>() : nullptr) {
      sr->SetSprite(ResourceLoader::GetNailSprite(nailType, finger, false));
      // The shadow follows its nail, or an oval shadow would peek out from
      // under a square nail.
      if (eng::Transform* sd = nail->transform().Find("nailShadow"))
        if (auto* ssr = sd->gameObject().GetComponent<eng::SpriteRenderer>())
          ssr->SetSprite(ResourceLoader::GetShadowSprite(nailType, finger));
    }
  // Local and shared choice change together: the first drives the repeat test above, the second
  // outlives this scene.
  selectedNailType_ = nailType;
  GameData::Instance().setNailType(nailType);
}

// Hiding the canvas takes the back and next buttons with it, so a second tap cannot start another
// load while this one runs.
void NailChooser::Leave(const char* scene) {
  if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
  if (canvasObj) canvasObj->SetActive(false);
  if (loadingSceneAnimation) loadingSceneAnimation->SetActive(true);
  StartRoutine(SceneLoadingManager::LoadAsyncScene(scene));
}

}  // namespace nail
