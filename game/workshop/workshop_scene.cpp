/*
 * Builds the whole workshop in code: world objects for the backdrop, cushion and nail, and a UI
 * canvas with the editor panel and the list of designs. CreateWorkshop passes Build to the engine,
 * and Build makes the manager first because the editor and the list both keep a pointer to it. The
 * helpers then create objects and store them in the fields of those components, which do the work
 * afterwards. Everything hangs under one root, so destroying the root closes the workshop. Several
 * makers are handed over as functions, to be called later for each new sticker, cell or list
 * entry.
 */
#include "game/workshop/workshop_scene.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/core/item_catalog.h"
#include "game/core/ui_kit.h"
#include "game/hand/hand_guide_animation.h"
#include "game/paint/pigmentor.h"
#include "game/workshop/create_new_template_manager.h"
#include "game/workshop/existing_nail_manager.h"
#include "game/workshop/workshop_canvas.h"

namespace nail {

namespace {

// Draw orders inside the "Workshop" layer, back to front; stickers take the
// shared sticker counter's orders, which start above these.
enum Order { kBackdrop = 0, kCushion = 1, kBackShadow = 2, kNail = 3, kCanvas = 4, kFrontShadow = 5 };
// Where the big nail's centre sits, in reference pixels from the screen's
// centre (one world unit is 100 reference pixels).
constexpr eng::Vec2 kNailCentre{35, 40};
constexpr float kNailZ = -2;  // in front of the hand, for rays and touches

// Leaves the renderer without a picture; the caller sets the sprite, or it is filled in later, as
// with the nail and its shadows.
eng::SpriteRenderer* AddSprite(eng::GameObject* g, int order) {
  auto* sr = g->AddComponent<eng::SpriteRenderer>();
  sr->SetSortingLayerName("Workshop");
  sr->SetSortingOrder(order);
  return sr;
}

std::vector<eng::SpritePtr> Family(const char* name) {
  std::vector<eng::SpritePtr> out;
  // An unknown family gives an empty list, and an item whose thumbnail doesn't load is left out,
  // so an index in the result need not be the item's index in the catalogue.
  if (const ItemFamily* f = ItemCatalog::Get().Family(name))
    for (const auto& item : f->items)
      if (auto s = ui::Sprite(f->ThumbPath(item))) out.push_back(s);
  return out;
}

// The backdrop covers the camera's view and takes every touch that misses
// the nail and its stickers, so nothing of the decorator below reacts.
void BuildBackdrop(eng::Transform* root) {
  eng::GameObject* g = eng::CreateObject("workshopBackdrop", root);
  // At z -1 the backdrop lies one unit behind the nail at -2, so where a touch meets both, the
  // nail is the nearer one.
  g->transform().SetPosition({0, 0, kNailZ + 1});
  auto* sr = AddSprite(g, kBackdrop);
  sr->SetSprite(ui::Sprite("UI/workshop/backdrop"));
  eng::Camera* cam = eng::Camera::main();
  // Without a picture or a camera there is no size to work from, so neither scale nor collider is
  // set.
  if (!sr->sprite() || !cam) return;
  const eng::Vec2 size = sr->sprite()->sizeInUnits();
  const float viewH = 2 * cam->orthographicSize, viewW = viewH * cam->aspect();
  // The larger ratio makes the picture cover the view in both directions without distortion. A
  // view of 6 by 12 and a picture of 8 by 10 give 0.75 and 1.2; taking 1.2 makes the picture 9.6
  // by 12, and the extra width runs off the sides.
  const float s = std::max(viewW / size.x, viewH / size.y);
  g->transform().SetLocalScale({s, s, 1});
  // The collider takes the unscaled size because the object's scale already enlarges it; using the
  // view's size here would apply the scale twice.
  g->AddComponent<eng::BoxCollider2D>()->size = size;
}

// The cushion the nail stands on, just under its cuticle end.
void BuildCushion(eng::Transform* root) {
  eng::GameObject* g = eng::CreateObject("workshopCushion", root);
  // Works out to x 0.35, y 0.4 - 3.75 = -3.35 and z -1.5, halfway between the backdrop at -1 and
  // the nail at -2.
  g->transform().SetPosition({kNailCentre.x / 100, kNailCentre.y / 100 - 3.75f, kNailZ + 0.5f});
  AddSprite(g, kCushion)->SetSprite(ui::Sprite("UI/workshop/cushion"));
}

eng::GameObject* MakeSticker(eng::Transform* nail) {
  eng::GameObject* s = eng::CreateObject("workshopSticker", nail);
  // Measured from the nail, so under the nail as BuildNail places it a new sticker starts at
  // (0.35, 2.0, -2.5), above the nail's centre and nearer than both the nail and its canvas, which
  // lets it take the touch first.
  s->transform().SetLocalPosition({0, 1.6f, -0.5f});
  AddSprite(s, kFrontShadow + 1);
  // The touch area is a fixed circle, whatever picture the sticker is given.
  s->AddComponent<eng::CircleCollider2D>()->radius = 0.55f;
  // A gentle breathing until the child first moves it.
  auto* idle = s->AddComponent<eng::Animator>(eng::Animator::MakeSelectPulse("idle", 1.08f, 1.4f));
  // WorkshopSticker looks this animator up in its Start and disables it when a drag begins.
  idle->SetBool("idle", true);
  s->AddComponent<WorkshopSticker>();
  return s;
}

// The big nail: the shape's picture, its canvas (child 0), both shadows.
eng::GameObject* BuildNail(eng::Transform* root, CreateNewTemplateManager* editor) {
  eng::GameObject* nail = eng::CreateObject("workshopNail", root);
  nail->transform().SetPosition({kNailCentre.x / 100, kNailCentre.y / 100, kNailZ});
  AddSprite(nail, kNail);
  eng::GameObject* canvas = eng::CreateObject("nailCanvas", &nail->transform());
  // A hair in front of the nail picture, at z -2.01, while the back shadow further down sits at
  // -1.99. The small steps agree with the sorting orders, so depth and draw order tell the same
  // story.
  canvas->transform().SetLocalPosition({0, 0, -0.01f});
  canvas->SetTag("WorkshopNailDrawingCanvas");
  auto* quad = canvas->AddComponent<eng::QuadRenderer>();
  quad->material = std::make_shared<eng::Material>("Masked");
  auto* p = canvas->AddComponent<WorkshopPigmentor>();
  // The pigmentor is told which object is the nail, because its own object is only the canvas
  // child.
  p->nailObject = nail;
  p->shader = "Masked";
  p->targetTexture = "_MainTex";
  p->canvasSizeAdjustment = 0;  // the mask lies exactly on the nail picture
  p->eraserMode = EraserMode::BackgroundColor;
  p->canvas.clearColor = {0, 0, 0, 0};  // the bare nail shows where nothing is painted
  p->sortingOrder = kCanvas;
  eng::GameObject* front = eng::CreateObject("frontShadow", &nail->transform());
  AddSprite(front, kFrontShadow);
  eng::GameObject* back = eng::CreateObject("backgroundShadow", &nail->transform());
  back->transform().SetLocalPosition({0, 0, 0.01f});
  AddSprite(back, kBackShadow);
  // The editor gets direct pointers to the parts made here, so it needs no lookup by name or child
  // index. Build also reads the pigmentor back from the editor, which ties this function to
  // running before that step.
  editor->nail = nail;
  editor->nailCanvas = canvas;
  editor->frontShadow = front;
  editor->backgroundShadow = back;
  editor->pigmentor = p;
  // Stored as a function rather than a finished object, so each call yields a fresh sticker under
  // the parent that is passed in.
  editor->workshopStickerPf = [](eng::Transform* parent) { return MakeSticker(parent); };
  return nail;
}

// An item cell: a rounded card (the button) with the item's picture
// (child 0) and its lock (child 1, inactive).
eng::Button* MakeCell(eng::Transform* content) {
  eng::Button* b = ui::CreateButton(content, "cell", {.sprite = ui::Sprite("UI/workshop/cell"), .size = {100, 100}});
  // Sliced drawing keeps the card's corners in proportion when a cell is laid out at a size other
  // than 100 by 100.
  if (auto* bg = b->gameObject().GetComponent<eng::Image>()) bg->type = eng::Image::Type::Sliced;
  eng::Image* item = ui::CreateImage(&b->transform(), "item", {});
  item->rectTransform().Stretch(8, 8, 8, 8);
  item->preserveAspect = true;
  // The picture and the lock lie over the button; turning off their raycasts lets a touch on them
  // reach the button.
  item->raycastTarget = false;
  eng::Image* lock = ui::CreateImage(
      &b->transform(), "lock",
      {.sprite = ui::Sprite("UI/common/lock"), .pos = {-24, 24}, .size = {44, 44}, .anchor = ui::kBottomRight});
  lock->raycastTarget = false;
  lock->gameObject().SetActive(false);
  return b;
}

eng::Button* ToolButton(eng::Transform* parent, const std::string& name, const std::string& art, eng::Vec2 pos) {
  eng::Button* b = ui::CreateButton(parent, name, {.sprite = ui::Sprite(art), .pos = pos, .size = {108, 108}});
  // The pulse depends on the bool isSelected, the same parameter name CleanOut clears on the
  // eraser's animator.
  b->gameObject().AddComponent<eng::Animator>(eng::Animator::MakeSelectPulse("isSelected", 1.14f, 0.9f));
  return b;
}

eng::Button* Tab(eng::Transform* parent, const std::string& name, const std::string& icon, const std::string& label,
                 eng::Vec2 pos) {
  eng::Button* b =
      ui::CreateButton(parent, name, {.sprite = ui::Sprite("UI/workshop/tab_inactive"), .pos = pos, .size = {240, 96}});
  // The icon spans -110 to -46 and the label -43 to 107, so they sit side by side without touching
  // inside a tab that reaches from -120 to 120.
  eng::Image* i =
      ui::CreateImage(&b->transform(), name + "Icon", {.sprite = ui::Sprite(icon), .pos = {-78, 2}, .size = {64, 64}});
  i->raycastTarget = false;
  eng::Text* t = ui::CreateText(&b->transform(), name + "Label", {.text = label, .pos = {32, 0}, .size = {150, 60}});
  t->raycastTarget = false;
  return b;
}

void BuildEditor(eng::Transform* panel, CreateNewTemplateManager* editor, eng::GameObject* canvas) {
  editor->workshopCanvas = canvas;
  editor->handGuidePf = [](eng::Transform* parent) { return CreateHandGuide(parent); };
  eng::Image* column = ui::CreateImage(
      panel, "toolColumn", {.sprite = ui::Sprite("UI/workshop/tool_column"), .pos = {-300, 95}, .size = {136, 610}});
  // The column is only decoration and is kept out of raycasts, so touches between its buttons
  // aren't stopped by the picture.
  column->raycastTarget = false;
  // The four tools are 150 apart and 108 high, which leaves gaps of 42. They run from 374 down to
  // -184, inside a column that runs from 400 to -210, so there is a margin of 26 at both ends.
  editor->nailTool = ToolButton(panel, "nailTool", "UI/workshop/tool_nail", {-300, 320});
  editor->paintTool = ToolButton(panel, "PaintBtn", "UI/workshop/tool_paint", {-300, 170});
  editor->stickerTool = ToolButton(panel, "stickerTool", "UI/workshop/tool_sticker", {-300, 20});
  editor->earserTool = ToolButton(panel, "EaserBtn", "UI/workshop/tool_eraser", {-300, -130});

  // Under the tool column, clear of the item panel.
  editor->deleteBtn = ui::CreateButton(
      panel, "deleteBtn", {.sprite = ui::Sprite("UI/workshop/delete"), .pos = {-300, -320}, .size = {108, 108}});

  // The item panel grows out of the tool column: its pivot is its left edge.
  eng::Image* items =
      ui::CreateImage(panel, "toolItemPn", {.sprite = ui::Sprite("UI/common/panel"), .size = {590, 720}});
  items->type = eng::Image::Type::Sliced;
  // Set before the position, since the anchored position places the pivot. The left edge then lies
  // at -236 and the right edge at 354, and the column, ending at -300 + 68 = -232, is overlapped
  // by 4 pixels so that no gap shows.
  items->rectTransform().SetPivot({0, 0.5f});
  items->rectTransform().SetAnchoredPosition({-236, 95});
  // Starts almost closed rather than at zero, which keeps the scale invertible. The panel is also
  // deactivated below, so showing it takes both activating it and scaling it up.
  items->transform().SetLocalScale({0.001f, 0.001f, 1});
  eng::ScrollRect* grid =
      eng::ui::CreateScrollGrid(&items->transform(), "toolItemGrid", {0, -30}, {560, 620}, {100, 225}, {10, 12}, 5);
  // New cells belong under the grid's content object, not under the panel itself, or they would
  // not scroll.
  editor->toolItemContentPn = &grid->content->gameObject();
  editor->toolItemPn = &items->gameObject();
  editor->closeToolItemBtn =
      ui::CreateButton(&items->transform(), "closeToolItemBtn",
                       {.sprite = ui::Sprite("UI/common/close"), .pos = {262, 326}, .size = {84, 84}});
  items->gameObject().SetActive(false);
  // Both kinds of cell come from one maker, so code that reads the item as child 0 and the lock as
  // child 1 works on either.
  editor->buttonPf = MakeCell;
  editor->buttonLongPf = MakeCell;

  eng::Slider* slider =
      eng::ui::CreateSlider(panel, "sliderObj", {22, -440}, {400, 64}, 64, ui::Sprite("UI/workshop/slider_track"),
                            ui::Sprite("UI/workshop/slider_fill"), ui::Sprite("UI/workshop/slider_handle"));
  // Covers the slider's own image and its fill; a part that isn't found or has no image is passed
  // over.
  for (const char* part : {"", "Fill Area/Fill"})
    if (eng::Transform* t = *part ? slider->transform().Find(part) : &slider->transform())
      if (auto* img = t->gameObject().GetComponent<eng::Image>()) img->type = eng::Image::Type::Sliced;
  slider->SetRange(0, 1);
  editor->sliderObj = &slider->gameObject();
  // The two dabs at the ends show which way the brush grows; they come and
  // go with the slider.
  ui::CreateImage(&slider->transform(), "brushSmall",
                  {.sprite = ui::Sprite("UI/workshop/brush_small"), .pos = {-234, 0}, .size = {36, 36}})
      ->raycastTarget = false;
  // The slider is 400 wide and ends at -200 and 200. The small dab spans -252 to -216 and the big
  // one 208 to 272, so both stay clear of the track.
  ui::CreateImage(&slider->transform(), "brushBig",
                  {.sprite = ui::Sprite("UI/workshop/brush_big"), .pos = {240, 0}, .size = {64, 64}})
      ->raycastTarget = false;
  editor->okButton = ui::CreateButton(panel, "okButton",
                                      {.sprite = ui::Sprite("UI/workshop/ok"), .pos = {22, -570}, .size = {150, 150}});

  // These lists are read once, while building; their order follows the catalogue.
  editor->nailSprites = Family("workshopNail");
  editor->paintSprites = Family("workshopColor");
  editor->emulsionSprites = Family("workshopColorGlitter");
  editor->stickerSprites = Family("workshopSticker");
  editor->unlock = ui::Sprite("UI/common/unlock");
  editor->emulsionSprite = ui::Sprite(ItemCatalog::Get().standardGlitter());
  editor->blackEmulsionSprite = ui::Sprite(ItemCatalog::Get().blackGlitter());
  // The unlock panel isn't made here but looked up in the running scene, so it has to exist before
  // the workshop is built; otherwise the editor's field stays as it was.
  if (eng::GameObject* unlockCanvas = eng::FindWithTag("UnlockPanelCanvas"))
    if (eng::Transform* p = unlockCanvas->transform().Find("UnlockPanel")) editor->unlockPanel = &p->gameObject();
}

// A kept design in the list: the shape's nail picture (the button), the
// design through the shape's outline over it (child 0), a delete button
// (child 1).
eng::Button* MakeEntry(eng::Transform* content) {
  // Made without a sprite of its own: the nail picture depends on the shape of the design, which
  // is known only when the entry is filled.
  eng::Button* b = ui::CreateButton(content, "entry", {.size = {180, 417}});
  eng::GameObject* design = eng::CreateObject("design", &b->transform());
  auto* raw = design->AddComponent<eng::RawImage>();
  raw->rectTransform().Stretch();
  // The design covers the whole button, so it must let touches through for the entry to be
  // pressed.
  raw->raycastTarget = false;
  ui::CreateButton(
      &b->transform(), "deleteEntryBtn",
      {.sprite = ui::Sprite("UI/workshop/entry_delete"), .pos = {-18, -22}, .size = {72, 72}, .anchor = ui::kTopRight});
  return b;
}

void BuildList(eng::Transform* panel, ExistingNailManager* list) {
  eng::Image* card = ui::CreateImage(panel, "listCard",
                                     {.sprite = ui::Sprite("UI/common/panel"), .pos = {0, -40}, .size = {690, 1060}});
  card->type = eng::Image::Type::Sliced;
  // The 180 by 417 repeats the size MakeEntry gives its button; change the two together.
  eng::ScrollRect* grid =
      eng::ui::CreateScrollGrid(&card->transform(), "nailList", {0, 0}, {640, 1010}, {180, 417}, {28, 30}, 3);
  list->content = &grid->content->transform();
  // The list gets the viewport as well as the content, so it can relate entries to the visible
  // area.
  list->viewport = grid->viewport;
  list->workshopNailTemplate = MakeEntry;
  eng::Text* hint = ui::CreateText(
      &card->transform(), "emptyHint",
      {.text = "Your own nail designs\nwill live here!", .fontSize = 40, .pos = {0, 60}, .size = {560, 200}});
  hint->raycastTarget = false;
  list->emptyHint = &hint->gameObject();
}

eng::GameObject* Build(eng::Transform* parent, WorkshopManager::DesignReceiver applyDesign) {
  eng::GameObject* root = eng::CreateObject("Workshop", parent);
  // Made before the panels, because the editor and the list are each given this pointer below.
  auto* manager = root->AddComponent<WorkshopManager>();
  root->AddComponent<WorkshopListArtKeeper>();
  manager->applyDesign = std::move(applyDesign);
  BuildBackdrop(&root->transform());
  BuildCushion(&root->transform());

  eng::Canvas* canvas = ui::CreateCanvas("workshopCanvas", nullptr, 150, true);
  // The canvas is created on its own and then moved under the root, so it is destroyed together
  // with the rest when the workshop closes.
  canvas->transform().SetParent(&root->transform(), false);
  eng::Transform* ct = &canvas->transform();

  eng::GameObject* createNew = ui::CreatePanel(ct, "createNewPn");
  auto* editor = createNew->AddComponent<CreateNewTemplateManager>();
  editor->workshopManager = manager;
  // The nail is a world object under the root, not a child of the editor's panel. Hiding the panel
  // would leave it on screen, which is why the manager gets it separately and ShowTab switches
  // both.
  eng::GameObject* nail = BuildNail(&root->transform(), editor);
  // Has to follow BuildNail, which fills in the editor's pigmentor; earlier the pointer would
  // still be unset.
  root->AddComponent<WorkshopPaintManager>()->workshopPigmentor = editor->pigmentor;
  BuildEditor(&createNew->transform(), editor, &canvas->gameObject());

  eng::GameObject* existing = ui::CreatePanel(ct, "existingNailPn");
  auto* list = existing->AddComponent<ExistingNailManager>();
  list->workshopManager = manager;
  BuildList(&existing->transform(), list);
  // Hidden only after it has been built and filled, so the workshop opens on the editor.
  existing->SetActive(false);

  manager->createNewPn = createNew;
  manager->existingNailPn = existing;
  manager->workshopNail = nail;
  manager->activeButtonSprite = ui::Sprite("UI/workshop/tab_active");
  manager->inactiveButtonSprite = ui::Sprite("UI/workshop/tab_inactive");
  // At -128 and 128 with a width of 240, the tabs end at -8 and 8, which leaves a gap of 16
  // between them.
  manager->createNewBtn = Tab(ct, "createNewBtn", "UI/workshop/icon_new", "New", {-128, 598});
  manager->existingNailBtn = Tab(ct, "existingNailBtn", "UI/workshop/icon_list", "Mine", {128, 598});
  // Tab gives both buttons the inactive picture, so the open one is corrected here. With the list
  // hidden above, this matches what ShowTab(true) sets, but without its click sound.
  if (auto* img = manager->createNewBtn->gameObject().GetComponent<eng::Image>())
    img->SetSprite(manager->activeButtonSprite);
  // Created after the other children of the canvas so that it is drawn last; anything added to the
  // canvas later would fall outside the kept picture.
  manager->closeButton = ui::CreateButton(
      ct, "closeButton",
      {.sprite = ui::Sprite("UI/common/close"), .pos = {-64, -70}, .size = {100, 100}, .anchor = ui::kTopRight});
  // The workshop's last draw: what stays still of it (the backdrop, the
  // tools, an open panel, the list) is kept as one picture.
  if (auto* img = manager->closeButton->gameObject().GetComponent<eng::Image>()) img->keepsBelow = true;
  return root;
}

}  // namespace

eng::GameObject* CreateWorkshop(WorkshopManager::DesignReceiver applyDesign) {
  // The receiver is captured by reference and moved out inside the builder, so the builder has to
  // run before this function returns, and only once; a second run would find the receiver already
  // moved from.
  return eng::Instantiate([&](eng::Transform* parent) { return Build(parent, std::move(applyDesign)); });
}

}  // namespace nail
