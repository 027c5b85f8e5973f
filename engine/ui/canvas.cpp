#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace eng {

namespace {
bool Live(const Component& c) { return c.isActiveAndEnabled() && !c.IsDestroying(); }
}  // namespace

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}
const Canvas* Canvas::rootCanvas() const { return const_cast<Canvas*>(this)->rootCanvas(); }

int Canvas::sortingLayerValue() const { return SortingLayers::Value(sortingLayerName); }

Camera* Canvas::renderCamera() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (Camera* c = root->worldCamera.get()) return c;
  return Camera::main();
}

bool Canvas::drawnAsOverlay() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return true;
  return root->renderMode == RenderMode::ScreenSpaceCamera && !renderCamera();
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::WorldSpace) return 1;
  Camera* cam = renderCamera();
  float w = static_cast<float>(cam ? cam->pixelWidth() : Screen::width());
  float h = static_cast<float>(cam ? cam->pixelHeight() : Screen::height());
  return std::min(w / root->referenceResolution.x, h / root->referenceResolution.y);
}

void Canvas::UpdatePlacement() {
  if (rootCanvas() != this || renderMode == RenderMode::WorldSpace) return;
  RectTransform& rt = RectOf(gameObject());
  Camera* cam = renderCamera();
  float sf = scaleFactor();
  float w = static_cast<float>(cam ? cam->pixelWidth() : Screen::width());
  float h = static_cast<float>(cam ? cam->pixelHeight() : Screen::height());
  Vec3 pos;
  Quat rot;
  float scale;
  if (drawnAsOverlay()) {
    pos = {w / 2, h / 2, 0};
    scale = sf;
  } else {
    Transform& ct = cam->transform();
    rot = ct.rotation();
    pos = ct.position() + rot * Vec3{0, 0, planeDistance};
    scale = sf * cam->unitsPerPixel();
  }
  Transform& t = transform();
  // Writes only on change: every write bumps the transform's version and
  // would throw away caches below it.
  if (!NearlyEqual(t.position(), pos, 1e-6f)) t.SetPosition(pos);
  Quat r = t.rotation();
  if (std::fabs(r.x - rot.x) + std::fabs(r.y - rot.y) + std::fabs(r.z - rot.z) + std::fabs(r.w - rot.w) > 1e-6f)
    t.SetRotation(rot);
  Vec3 want{scale, scale, scale};
  if (!NearlyEqual(t.localScale(), want, 1e-9f)) t.SetLocalScale(want);
  Vec2 size{w / sf, h / sf};
  if (rt.anchorMin() != Vec2{0.5f, 0.5f} || rt.anchorMax() != Vec2{0.5f, 0.5f})
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  if (rt.pivot() != Vec2{0.5f, 0.5f}) rt.SetPivot({0.5f, 0.5f});
  if (!(rt.sizeDelta() == size)) rt.SetSizeDelta(size);
}

bool Canvas::ScreenToWorld(Vec2 screen, Vec3& world) const {
  if (drawnAsOverlay()) {
    world = {screen.x, screen.y, -1e4f};
    return true;
  }
  Camera* cam = renderCamera();
  if (!cam) return false;
  world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  return true;
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  if (drawnAsOverlay()) return world.xy();
  Camera* cam = renderCamera();
  return cam ? cam->WorldToScreenPoint(world).xy() : world.xy();
}

void Canvas::Awake() {
  // A canvas is what needs pointer routing: make sure this world has it.
  EventSystem::current();
  RectOf(gameObject());
  UpdatePlacement();
}

void Canvas::LateUpdate() { UpdatePlacement(); }

float CanvasGroup::AlphaAt(const Transform& t) {
  float a = 1;
  for (const Transform* p = &t; p; p = p->parent())
    for (CanvasGroup* g : p->gameObject().GetComponents<CanvasGroup>())
      if (Live(*g)) a *= g->groupAlpha;
  return a;
}

bool CanvasGroup::InteractableAt(const Transform& t) {
  for (const Transform* p = &t; p; p = p->parent())
    for (CanvasGroup* g : p->gameObject().GetComponents<CanvasGroup>())
      if (Live(*g) && !g->interactable) return false;
  return true;
}

bool CanvasGroup::BlocksRaycastsAt(const Transform& t) {
  for (const Transform* p = &t; p; p = p->parent())
    for (CanvasGroup* g : p->gameObject().GetComponents<CanvasGroup>())
      if (Live(*g) && !g->blocksRaycasts) return false;
  return true;
}

bool RectMask2D::PassesAt(const Transform& t, Vec2 screen) {
  for (const Transform* p = &t; p; p = p->parent()) {
    auto* m = p->gameObject().GetComponent<RectMask2D>();
    if (!m || !Live(*m)) continue;
    auto* rt = p->gameObject().GetComponent<RectTransform>();
    if (rt && !rt->ContainsScreenPoint(screen)) return false;
  }
  return true;
}

}  // namespace eng
