/*
 * Turns taps on the hand chooser into a stored choice and a scene change. Awake wires the buttons,
 * so they must be assigned before it runs; unset ones are skipped. A hand button ends in
 * updateSelectedHandType, which saves the choice and leaves for the nail chooser, while the arrows
 * only slide the row through Page. Both the hands and the home button leave through LoadScene.
 */
#include "game/choosers/hand_chooser.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/core/random.h"
#include "engine/platform/resource_store.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "game/core/base_scene.h"
#include "game/core/game_data.h"
#include "game/core/scene_loading_manager.h"
#include "game/core/sound_manager.h"

namespace nail {

void HandChooser::Awake() {
  eng::Resources::UnloadUnusedAssets();
  base_scene_ = eng::FindObjectOfType<BaseScene>();
  if (base_scene_) eng::log::info("find BaseScene");
  // The listeners capture this reference and test it on each click, instead of relying on a raw
  // this pointer.
  eng::Ref<HandChooser> self(this);
  auto bind = [&](eng::Ref<eng::Button>& b, std::function<void()> fn) {
    if (b) b->onClick.AddListener(std::move(fn));
  };
  const std::pair<eng::Ref<eng::Button>*, HandType> hands[] = {
      {&yellowHandBtn, HandType::YELLOW}, {&whiteHandBtn, HandType::WHITE}, {&frecklyHandBtn, HandType::FRECKLY},
      {&injuryHandBtn, HandType::INJURY}, {&brownHandBtn, HandType::BROWN}, {&brokenHandBtn, HandType::BROKEN},
      {&blackHandBtn, HandType::BLACK}};
  for (const auto& [button, type] : hands) {
    HandType t = type;
    bind(*button, [self, t] {
      if (self) self->updateSelectedHandType(t);
    });
  }
  bind(homeBtn, [self] {
    PlayClick();
    if (self) self->LoadScene("home");
  });
  bind(galleryBtn, [self] {
    PlayClick();
    if (self && self->galleryPanelPf && self->canvas) self->galleryPanelPf(&self->canvas->transform());
  });
  bind(prevBtn, [self] {
    PlayClick();
    if (self) self->Page(-1);
  });
  bind(nextBtn, [self] {
    PlayClick();
    if (self) self->Page(+1);
  });
}

// The BaseScene reaches the analytics manager only once it has started, so
// a screen report made at creation would go nowhere.
void HandChooser::Start() {
  if (base_scene_) base_scene_->AnalyticsLogCurrentScreen("HandChooserScene", "HandChooser");
}

// The choice must be in GameData before LoadScene starts the change of scene. injuryType is drawn
// afresh on every pick, whichever hand it is.
void HandChooser::updateSelectedHandType(HandType handType) {
  if (base_scene_) base_scene_->AnalyticsLogEvent("handType" + ToString(handType));
  PlayClick();
  selectedHandType_ = handType;
  eng::log::info("Set selected handtype:{}", ToString(handType));
  GameData& data = GameData::Instance();
  data.setHandType(handType);
  data.injuryType = eng::Random::Range(0, 3);
  LoadScene("nailchooser");
}

// Hiding the canvas takes its buttons away while the load runs. The routine is started on this
// component, whose object the scene builder makes outside the canvas, so hiding the canvas does
// not hide its owner.
void HandChooser::LoadScene(const std::string& sceneName) {
  if (canvasObj) canvasObj->SetActive(false);
  if (loadingSceneAnimation) loadingSceneAnimation->SetActive(true);
  StartRoutine(SceneLoadingManager::LoadAsyncScene(sceneName));
}

// Slides the row of hands to the next card, centring it; the ends stop
// the row.
void HandChooser::Page(int direction) {
  eng::ScrollRect* list = handList.get();
  if (!list) return;
  // Ends any movement left from a drag, so that it does not work against the slide.
  list->StopMovement();
  float from = list->normalizedPosition().x;
  float step = pageStep > 0 ? pageStep : 1.0f;
  // Works in whole cards: with a step of 1/6 and the row at 0.30, from / step is 1.8, so next
  // rounds 2.8 to 3 and goes to 0.5, and prev rounds 0.8 to 1 and goes to about 0.17. At the right
  // end 7/6 is clamped to 1.
  float to = std::clamp(std::round(from / step + static_cast<float>(direction)) * step, 0.0f, 1.0f);
  eng::Ref<eng::ScrollRect> ref(list);
  eng::tween::Value(
      list, [ref] { return ref ? ref->normalizedPosition().x : 0.0f; },
      [ref](float v) {
        if (ref) ref->SetNormalizedPosition({v, ref->normalizedPosition().y});
      },
      to, 0.4);
}

}  // namespace nail
