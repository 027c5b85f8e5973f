/*
 * Works out where a canvas sits and how large it is, converts between screen and world points, and
 * answers group and mask questions by walking up the transform tree. Mode, camera and scale are
 * read from the root canvas, whereas sorting comes from the canvas that is asked. UpdatePlacement
 * picks the camera and scale first, then writes the transform and rect from them. While drawing,
 * each canvas remembers its root and its placement by pass number; outside drawing both are worked
 * out afresh on each call.
 */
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
  const bool drawing = Graphics::drawing();
  if (drawing && rootPass_ == Graphics::drawPass()) return passRoot_;
  Canvas* root = this;
  // The walk goes on past the first match, so the last canvas found, the outermost, wins.
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  if (drawing) {
    passRoot_ = root;
    rootPass_ = Graphics::drawPass();
  }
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
  // The smaller ratio keeps the whole reference layout visible. With a 730 x 1334 reference, a
  // 1460 x 2001 view gives ratios of 2 and 1.5, so the factor is 1.5.
  return std::min(w / root->referenceResolution.x, h / root->referenceResolution.y);
}

void Canvas::UpdatePlacement() {
  // Once per drawing pass is enough: nothing moves the camera or the screen
  // within one.
  if (Graphics::drawing()) {
    if (placedPass_ == Graphics::drawPass()) return;
    placedPass_ = Graphics::drawPass();
  }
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
    // Overlay world units are pixels, so the centred pivot goes to the middle of the screen and
    // the scale is the bare factor.
    pos = {w / 2, h / 2, 0};
    scale = sf;
  } else {
    // The camera can't be null here: world space returned above, and a camera canvas without a
    // camera counts as an overlay.
    Transform& ct = cam->transform();
    rot = ct.rotation();
    pos = ct.position() + rot * Vec3{0, 0, planeDistance};
    // Pixels per canvas unit times world units per pixel gives world units per canvas unit: 1.5 at
    // 0.01 makes 0.015.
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
  // The tolerance is tighter than for position because this scale can be tiny: at 0.001, a slack
  // of 1e-6 would already hide a change of 0.1%.
  if (!NearlyEqual(t.localScale(), want, 1e-9f)) t.SetLocalScale(want);
  // Dividing by the factor gives the view's size in canvas units. The 1460 x 2001 view at 1.5
  // becomes about 973 x 1334, so the spare room shows up as extra width.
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
  // Needed here as well, since UpdatePlacement returns before its own RectOf call on nested and
  // world-space canvases.
  RectOf(gameObject());
  UpdatePlacement();
}

void Canvas::LateUpdate() { UpdatePlacement(); }

namespace {
// Calls f on every live group on `t` and its ancestors until f says stop.
template <class F>
void ForEachGroupAbove(const Transform& t, F&& f) {
  for (const Transform* p = &t; p; p = p->parent())
    for (const auto& c : p->gameObject().components())
      if (auto* g = ComponentAs<CanvasGroup>(c.get()); g && Live(*g) && !f(*g)) return;
}
}  // namespace

float CanvasGroup::AlphaAt(const Transform& t) {
  float a = 1;
  // Alphas multiply, so two nested groups at 0.5 give 0.25; with no live group the result stays 1.
  ForEachGroupAbove(t, [&a](const CanvasGroup& g) {
    a *= g.groupAlpha;
    return true;
  });
  return a;
}

bool CanvasGroup::InteractableAt(const Transform& t) {
  bool yes = true;
  // The assignment is also the return value: the first group that says false ends the walk and
  // leaves false as the answer.
  ForEachGroupAbove(t, [&yes](const CanvasGroup& g) { return yes = g.interactable; });
  return yes;
}

bool CanvasGroup::BlocksRaycastsAt(const Transform& t) {
  bool yes = true;
  ForEachGroupAbove(t, [&yes](const CanvasGroup& g) { return yes = g.blocksRaycasts; });
  return yes;
}

bool RectMask2D::PassesAt(const Transform& t, Vec2 screen) {
  for (const Transform* p = &t; p; p = p->parent()) {
    auto* m = p->gameObject().GetComponent<RectMask2D>();
    if (!m || !Live(*m)) continue;
    auto* rt = p->gameObject().GetComponent<RectTransform>();
    // A mask without a RectTransform has no rect to test and lets the point through.
    if (rt && !rt->ContainsScreenPoint(screen)) return false;
  }
  return true;
}

}  // namespace eng
