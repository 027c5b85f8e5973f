/*
 * Builds a message card on its own overlay canvas, fades it in and out with one sequence, then
 * destroys it. The canvas's object name is how the next call finds and removes a message still
 * showing.
 */
#include "game/core/toast.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui_kit.h"

namespace nail::Toast {

void Show(const std::string& message, float seconds) {
  if (eng::GameObject* old = eng::FindObject("Toast")) eng::Destroy(old);
  eng::Canvas* canvas = ui::CreateCanvas("Toast", nullptr, 900, true);
  auto* group = canvas->gameObject().AddComponent<eng::CanvasGroup>();
  group->blocksRaycasts = false;
  auto* card = ui::CreateImage(
      &canvas->transform(), "toastCard",
      {.sprite = ui::Sprite("UI/common/panel"), .pos = {0, 240}, .size = {560, 110}, .anchor = ui::kBottom});
  card->raycastTarget = false;
  card->SetColor({1, 1, 1, 0.95f});
  ui::CreateText(&card->transform(), "toastText",
                 {.text = message, .fontSize = 30, .color = ui::kInk, .size = {520, 90}});
  eng::GameObject& root = canvas->gameObject();
  auto seq = eng::tween::NewSequence();
  seq->Insert(0, eng::tween::Fade(root, 1, 0.2));
  // With the default 2.2 s, the fade-out runs from 2.2 to 2.6 s, and the canvas goes after that.
  seq->Insert(seconds, eng::tween::Fade(root, 0, 0.4));
  // A newer message may destroy this canvas first, so the callback holds a checked reference
  // rather than a raw pointer.
  eng::Ref<eng::GameObject> ref(&root);
  seq->OnComplete([ref] {
    if (ref) eng::Destroy(ref.get());
  });
}

}  // namespace nail::Toast
