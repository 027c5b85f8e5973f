/*
 * Creates a hidden ring image under a tool button and, through a component on the button, matches
 * the ring's visibility to an animator flag.
 */
#include "game/decorator/selected_halo.h"

#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "game/core/ui_kit.h"

namespace nail {

void SelectedHalo::Sync() {
  auto* a = gameObject().GetComponent<eng::Animator>();
  const bool on = a && a->GetBool(param);
  // Sync runs every frame, so SetActive is called only on a change.
  if (halo && halo->activeSelf() != on) halo->SetActive(on);
}

SelectedHalo* AddSelectedHalo(eng::GameObject& button, float size) {
  eng::Image* img = ui::CreateImage(&button.transform(), "selectedHalo",
                                    {.sprite = ui::Sprite("UI/decorator/tool_selected"), .size = {size, size}});
  img->raycastTarget = false;
  img->gameObject().SetActive(false);
  auto* h = button.AddComponent<SelectedHalo>();
  h->halo = &img->gameObject();
  return h;
}

}  // namespace nail
