/*
 * Turns the pointer's state into press, drag, click and mouse callbacks, once per input phase of
 * the world's frame. A press raycasts the UI and asks the world picker only when no graphic is
 * hit. The targets chosen at the press are held as handles until the release, so Move and Release
 * keep talking to the same objects wherever the pointer goes, and an object destroyed in between
 * drops out. Press must run first, as it sets the state that the other two rely on.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/selectable.h"

namespace eng {

namespace {

std::function<GameObject*(Vec2)>& Picker() {
  static std::function<GameObject*(Vec2)> p;
  return p;
}

Ref<EventSystem>& CurrentRef() {
  static Ref<EventSystem> r;
  return r;
}

bool Live(const Component& c) { return c.isActiveAndEnabled() && !c.IsDestroying(); }

// Components on `go` taking pointer events, as handles: a callback may add
// components (reallocating the list) or destroy them.
std::vector<Ref<Component>> Handlers(GameObject& go, bool dragOnly) {
  std::vector<Ref<Component>> out;
  for (const auto& c : go.components())
    if (c->HandlesPointer() && (!dragOnly || dynamic_cast<DragHandler*>(c.get()))) out.emplace_back(c.get());
  return out;
}

template <class F>
void Send(GameObject* go, bool dragOnly, F&& call) {
  if (!go || go->IsDestroying()) return;
  // The handler list is fixed before the first call, but each entry is checked again just before
  // its turn, so a component destroyed or disabled by an earlier callback is skipped.
  for (auto& ref : Handlers(*go, dragOnly))
    if (Component* c = ref.get(); c && Live(*c)) call(*c);
}

// OnMouse* go to every live component of a world object.
void SendMouse(GameObject* go, void (Component::*fn)()) {
  if (!go || go->IsDestroying() || !go->activeInHierarchy()) return;
  std::vector<Ref<Component>> v;
  for (const auto& c : go->components()) v.emplace_back(c.get());
  for (auto& ref : v)
    if (Component* c = ref.get(); c && Live(*c)) (c->*fn)();
}

// Returns the nearest object, starting with the hit itself, that has a live handler. A press on a
// label inside a button thus resolves to the button when the label handles nothing.
GameObject* FindUp(GameObject* hit, bool dragOnly) {
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (Live(*c) && c->HandlesPointer() && (!dragOnly || dynamic_cast<DragHandler*>(c.get())))
        return &t->gameObject();
  return nullptr;
}

}  // namespace

void SetWorldPicker(std::function<GameObject*(Vec2)> picker) { Picker() = std::move(picker); }

EventSystem* EventSystem::current() {
  if (!World::current()) return nullptr;
  Ref<EventSystem>& ref = CurrentRef();
  // An instance already marked for destruction counts as gone, and a replacement is created below.
  if (EventSystem* es = ref.get(); es && !es->IsDestroying()) return es;
  GameObject* go = CreateObject("EventSystem");
  if (!go) return nullptr;
  DontDestroyOnLoad(go);
  ref = go->AddComponent<EventSystem>();
  return ref.get();
}

bool IsPointerOverUIObject() {
  EventSystem* es = EventSystem::current();
  return es && es->IsPointerOverUIObject();
}

void EventSystem::Awake() {
  // The hook captures this, so OnDestroy has to remove it before the component goes away.
  if (World* w = World::current())
    hook_ = w->AddFrameHook(FramePhase::Input, [this] {
      if (isActiveAndEnabled() && !IsDestroying()) Process();
    });
}

void EventSystem::OnDestroy() {
  if (World* w = World::current(); w && hook_) w->RemoveFrameHook(hook_);
  hook_ = 0;
}

float EventSystem::dragThreshold() const {
  // Scales the threshold as the canvas layout is scaled, so a drag takes the same distance in
  // layout units on any screen. With a 730 x 1334 reference, a setting of 10 becomes 20 pixels at
  // 1460 x 2668.
  float s = std::min(Screen::width() / kReferenceWidth, Screen::height() / kReferenceHeight);
  return dragThresholdReference * s;
}

std::vector<Graphic*> EventSystem::RaycastAll(Vec2 screen) const {
  struct Candidate {
    Graphic* g;
    float pass;  // camera depth; overlays after every camera
    int layer, order, index;
  };
  std::vector<Candidate> hits;
  World* w = World::current();
  if (!w) return {};
  int index = 0;
  w->ForEachObject(
      [&](GameObject& go) {
        for (Graphic* g : go.GetComponents<Graphic>()) {
          // Counted before any filter, so the index is the plain visiting order and serves as the
          // last tie-break.
          ++index;
          if (!g->raycastTarget || !Live(*g)) continue;
          Canvas* c = g->canvas();
          if (!c) continue;
          // Placement and then layout are brought up to date before the hit test, which would
          // otherwise run against stale rectangles.
          c->rootCanvas()->UpdatePlacement();
          LayoutGroup::EnsureAbove(g->transform());
          if (!CanvasGroup::BlocksRaycastsAt(g->transform()) || !g->Raycast(screen)) continue;
          Camera* cam = c->renderCamera();
          float pass = c->drawnAsOverlay() || !cam ? 1e30f : cam->depth;
          hits.push_back({g, pass, c->sortingLayerValue(), c->sortingOrder, index});
        }
      },
      true);
  // Sorts front to back, with larger values first and each key deciding only when those before it
  // tie. Layer 1 with order 0 therefore beats layer 0 with order 50, and among equals the graphic
  // visited later is in front.
  std::stable_sort(hits.begin(), hits.end(), [](const Candidate& a, const Candidate& b) {
    if (a.pass != b.pass) return a.pass > b.pass;
    if (a.layer != b.layer) return a.layer > b.layer;
    if (a.order != b.order) return a.order > b.order;
    return a.index > b.index;
  });
  std::vector<Graphic*> out;
  for (auto& h : hits) out.push_back(h.g);
  return out;
}

bool EventSystem::IsPointerOverUIObject(Vec2 screen) const { return !RaycastAll(screen).empty(); }
bool EventSystem::IsPointerOverUIObject() const { return IsPointerOverUIObject(Input::pointerPosition()); }

PointerEventData EventSystem::Data(Vec2 pos) const {
  PointerEventData d;
  d.position = pos;
  d.pressPosition = pressPos_;
  // Measured from the last stored position, so callers must build the data before they update
  // lastPos_.
  d.delta = pos - lastPos_;
  d.dragging = dragging_;
  d.pressTarget = pressed_.get();
  return d;
}

void EventSystem::Process() {
  Vec2 pos = Input::pointerPosition();
  if (Input::GetPointerDown()) Press(pos);
  if (pressing_ && Input::GetPointer()) Move(pos);
  // These are separate tests rather than alternatives, so a press and its release can both be
  // handled in one frame. A release without a recorded press is ignored.
  if (pressing_ && Input::GetPointerUp()) Release(pos);
}

void EventSystem::Press(Vec2 pos) {
  pressing_ = true;
  dragging_ = false;
  pressPos_ = lastPos_ = pos;
  pressed_.reset();
  dragTarget_.reset();
  worldTarget_.reset();
  auto hits = RaycastAll(pos);
  // Any UI hit keeps the press from the world, even if no handler is found above the graphic. A
  // miss also clears the selection.
  if (hits.empty()) {
    selected_.reset();
    if (Picker()) worldTarget_ = Picker()(pos);
    SendMouse(worldTarget_.get(), &Component::OnMouseDown);
    return;
  }
  GameObject* hit = &hits.front()->gameObject();
  pressed_ = FindUp(hit, false);
  // The two targets may differ: for a button inside a scrolling list, the button takes the press
  // and the list takes the drag.
  dragTarget_ = FindUp(hit, true);
  GameObject* p = pressed_.get();
  selected_ = p && p->GetComponent<Selectable>() ? p : nullptr;
  PointerEventData d = Data(pos);
  Send(p, false, [&](Component& c) { c.OnPointerDown(d); });
}

void EventSystem::Move(Vec2 pos) {
  // The frame that pressed is not a drag frame yet.
  if (!Input::GetPointerDown()) SendMouse(worldTarget_.get(), &Component::OnMouseDrag);
  if (!dragging_ && dragTarget_ && (pos - pressPos_).Length() >= dragThreshold()) {
    dragging_ = true;
    // The drag belongs to another object, so the pressed one gets its pointer-up now and is
    // forgotten; Release then has nothing to click.
    if (pressed_.get() != dragTarget_.get()) {
      PointerEventData up = Data(pos);
      Send(pressed_.get(), false, [&](Component& c) { c.OnPointerUp(up); });
      pressed_.reset();
    }
    PointerEventData d = Data(pos);
    d.delta = pos - pressPos_;
    Send(dragTarget_.get(), true, [&](Component& c) { c.OnBeginDrag(d); });
    // Winding back makes the OnDrag below cover the whole way from the press. Pressed at x = 100
    // and past the threshold at 120, both OnBeginDrag and this first OnDrag report a delta of 20,
    // so no travel is lost.
    lastPos_ = pressPos_;
  }
  if (dragging_ && !(pos == lastPos_)) {
    PointerEventData d = Data(pos);
    Send(dragTarget_.get(), true, [&](Component& c) { c.OnDrag(d); });
  }
  lastPos_ = pos;
}

void EventSystem::Release(Vec2 pos) {
  // Taken before any callback runs and before the state is cleared, so all the release events
  // share the same data.
  PointerEventData d = Data(pos);
  if (GameObject* p = pressed_.get()) {
    Send(p, false, [&](Component& c) { c.OnPointerUp(d); });
    if (!dragging_) {
      auto hits = RaycastAll(pos);
      GameObject* over = hits.empty() ? nullptr : FindUp(&hits.front()->gameObject(), false);
      // pressed_ is read again because OnPointerUp may have destroyed the object. A click needs
      // the pointer to be still over the same handler; if both sides are null, Send does nothing.
      if (over == pressed_.get()) Send(over, false, [&](Component& c) { c.OnPointerClick(d); });
    }
  }
  if (dragging_) Send(dragTarget_.get(), true, [&](Component& c) { c.OnEndDrag(d); });
  SendMouse(worldTarget_.get(), &Component::OnMouseUp);
  // Cleared only after the last callback, so nothing carries over into the next press.
  pressing_ = dragging_ = false;
  pressed_.reset();
  dragTarget_.reset();
  worldTarget_.reset();
}

}  // namespace eng
