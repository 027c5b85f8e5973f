#include "engine/ui/sprite_while_shown.h"

#include "engine/core/game_object.h"
#include "engine/platform/resource_store.h"
#include "engine/ui/image.h"

namespace eng {

void SpriteWhileShown::OnEnable() {
  if (auto* image = gameObject().GetComponent<Image>(); image && !image->sprite())
    image->SetSprite(Resources::LoadSprite(path));
}

void SpriteWhileShown::OnDisable() {
  auto* image = gameObject().GetComponent<Image>();
  if (!image || !image->sprite()) return;
  SpritePtr shown = image->sprite();
  image->SetSprite(nullptr);
  // Held by `shown` and the store's cache alone: nothing else shows it.
  if (shown.use_count() == 2 && shown->texture.use_count() == 1) Resources::Unload(path);
}

}  // namespace eng
