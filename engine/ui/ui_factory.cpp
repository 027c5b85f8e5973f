/*
 * Builds screen objects from code, each larger helper resting on a smaller one: a rect gains an
 * Image, and that image gains a Button or becomes the track of a slider. When the outermost object
 * cannot be made, nullptr comes back up the chain, so callers test the result before using it.
 * Components are filled in after they are added, and steps that read those fields come last.
 */
#include "engine/ui/ui_factory.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_group.h"

namespace eng::ui {

namespace {

Canvas* MakeCanvas(const std::string& name, Canvas::RenderMode mode, Camera* camera, int order) {
  GameObject* go = CreateObject(name);
  if (!go) return nullptr;
  RectOf(*go);
  auto* c = go->AddComponent<Canvas>();
  c->renderMode = mode;
  c->worldCamera = camera;
  c->sortingOrder = order;
  // Comes after the mode and camera are set, because the placement depends on them.
  c->UpdatePlacement();
  return c;
}

}  // namespace

Canvas* CreateCanvas(const std::string& name, Camera* camera, int sortingOrder) {
  return MakeCanvas(name, Canvas::RenderMode::ScreenSpaceCamera, camera, sortingOrder);
}

Canvas* CreateOverlayCanvas(const std::string& name, int sortingOrder) {
  return MakeCanvas(name, Canvas::RenderMode::ScreenSpaceOverlay, nullptr, sortingOrder);
}

RectTransform* CreateRect(Transform* parent, const std::string& name, Vec2 anchoredPos, Vec2 size) {
  GameObject* go = CreateObject(name, parent);
  if (!go) return nullptr;
  RectTransform& rt = RectOf(*go);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(anchoredPos);
  return &rt;
}

Image* CreateImage(Transform* parent, const std::string& name, SpritePtr sprite, Vec2 anchoredPos, Vec2 size) {
  RectTransform* rt = CreateRect(parent, name, anchoredPos, size);
  if (!rt) return nullptr;
  auto* img = rt->gameObject().AddComponent<Image>();
  img->SetSprite(std::move(sprite));
  return img;
}

Button* CreateButton(Transform* parent, const std::string& name, SpritePtr sprite, Vec2 anchoredPos, Vec2 size,
                     std::function<void()> onClick) {
  Image* img = CreateImage(parent, name, std::move(sprite), anchoredPos, size);
  if (!img) return nullptr;
  auto* b = img->gameObject().AddComponent<Button>();
  b->targetGraphic = img;
  // Added without an owner, so it stays for as long as the button's event does; whatever it
  // captures must live that long.
  if (onClick) b->onClick.AddListener(std::move(onClick));
  return b;
}

Text* CreateText(Transform* parent, const std::string& name, const std::string& text, float fontSize, Color colour,
                 Rect rect) {
  // The rect's corner becomes a centre, since the new object is placed by its middle: {-100, 20,
  // 200, 40} gives position (0, 40) and size 200 x 40.
  RectTransform* rt = CreateRect(parent, name, rect.center(), {rect.width, rect.height});
  if (!rt) return nullptr;
  auto* t = rt->gameObject().AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->SetColor(colour);
  return t;
}

ScrollRect* CreateScrollGrid(Transform* parent, const std::string& name, Vec2 anchoredPos, Vec2 size, Vec2 cellSize,
                             Vec2 spacing, int columns) {
  RectTransform* view = CreateRect(parent, name, anchoredPos, size);
  if (!view) return nullptr;
  GameObject& vg = view->gameObject();
  vg.AddComponent<RectMask2D>();
  // An invisible backing so drags between cells still reach the scroll view.
  auto* back = vg.AddComponent<Image>();
  back->SetColor(Color::Clear());
  RectTransform* content = CreateRect(&vg.transform(), "Content", {0, 0}, {0, 0});
  // The pivot on the top edge keeps that edge still while the grid changes the height, so new rows
  // extend downwards. With the anchors at both top corners, a size delta of 0 in x means exactly
  // as wide as the view.
  content->SetPivot({0.5f, 1});
  content->SetAnchors({0, 1}, {1, 1});
  content->SetAnchoredPosition({0, 0});
  content->SetSizeDelta({0, 0});
  auto* grid = content->gameObject().AddComponent<GridLayoutGroup>();
  grid->cellSize = cellSize;
  grid->spacing = spacing;
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = columns;
  grid->fitHeight = true;
  auto* sr = vg.AddComponent<ScrollRect>();
  sr->content = content;
  sr->viewport = view;
  sr->vertical = true;
  sr->horizontal = false;
  return sr;
}

Slider* CreateSlider(Transform* parent, const std::string& name, Vec2 anchoredPos, Vec2 size, float handleSize,
                     SpritePtr track, SpritePtr fill, SpritePtr handle) {
  Image* bg = CreateImage(parent, name, std::move(track), anchoredPos, size);
  if (!bg) return nullptr;
  Transform* root = &bg->transform();
  RectTransform* fillArea = CreateRect(root, "Fill Area", {0, 0}, {0, 0});
  fillArea->Stretch();
  Image* fillImg = CreateImage(&fillArea->transform(), "Fill", std::move(fill), {0, 0}, {0, 0});
  fillImg->rectTransform().Stretch();
  // Lets presses on the filled part through to the track, whose object carries the Slider.
  fillImg->raycastTarget = false;
  RectTransform* slide = CreateRect(root, "Handle Slide Area", {0, 0}, {0, 0});
  // Inset by half a handle at both ends, so the handle's centre can reach either end without its
  // edge leaving the track: a 300 wide track with a 40 wide handle leaves 260 for the centre to
  // travel.
  slide->Stretch(handleSize / 2, 0, handleSize / 2, 0);
  Image* handleImg = CreateImage(&slide->transform(), "Handle", std::move(handle), {0, 0}, {handleSize, 0});
  // Anchored over the full height of the slide area, so the size delta adds only the width and the
  // handle is as tall as the track.
  handleImg->rectTransform().SetAnchors({0, 0}, {0, 1});
  handleImg->rectTransform().SetSizeDelta({handleSize, 0});
  handleImg->rectTransform().SetAnchoredPosition({0, 0});
  auto* s = bg->gameObject().AddComponent<Slider>();
  s->fillRect = &fillImg->rectTransform();
  s->handleRect = &handleImg->rectTransform();
  // Applies the current value again now that both rects are known, so they match it on return,
  // without telling listeners of a change.
  s->SetValueWithoutNotify(s->value());
  return s;
}

}  // namespace eng::ui
