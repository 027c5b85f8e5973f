// The nail decorator's layout, in reference pixels of the 730 x 1334 screen.
// Whole hand: back (top left) and next (top right). One finger in focus: the
// tool bar along the bottom, the whole-hand and eraser buttons on the left,
// the brush-type dial (or, for stickers, the sticker bar) on the right.
// Everything that slides is laid out where it shows; the UI manager moves it
// out of sight when the scene starts.
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/render/quad_renderer.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/reference_space.h"
#include "game/core/base_scene.h"
#include "game/core/game_data.h"
#include "game/core/loading_overlay.h"
#include "game/core/scene_kit.h"
#include "game/core/sound_manager.h"
#include "game/core/ui_kit.h"
#include "game/decorator/decorator_panels.h"
#include "game/decorator/decorator_scenes.h"
#include "game/decorator/nail_decorator.h"
#include "game/decorator/paint_type_handler.h"
#include "game/decorator/picker_panel.h"
#include "game/decorator/populate_pickers.h"
#include "game/decorator/selected_halo.h"
#include "game/hand/hand.h"
#include "game/unlock/unlock_panel.h"
#include "game/hand/hand_guide_animation.h"
#include "game/hand/hand_template.h"
#include "game/paint/paint_manager.h"
#include "game/paint/pigmentor.h"
#include "game/unlock/lock_item_manager.h"
#include "game/workshop/workshop_canvas.h"
#include "game/workshop/workshop_scene.h"

namespace nail {

namespace {

// Reuses the tagged camera when there is one, since NailDecorator::Awake keeps it alive across
// scene loads; creating another on each visit would pile them up. A new camera gets the tag so
// that the next visit finds it.
eng::Camera* SceneCamera() {
  if (eng::GameObject* cam = eng::FindWithTag("MainCamera"))
    if (auto* c = cam->GetComponent<eng::Camera>()) return c;
  eng::Camera* cam = CreateSceneCamera("NailDecoratorCamera");
  cam->gameObject().SetTag("MainCamera");
  return cam;
}

// The object name given here is more than a label: the click handler receives it and
// UpdateButtonAnimation compares it to move the selection mark.
eng::Button* ToolButton(eng::Transform* parent, const std::string& name, const std::string& art, eng::Vec2 pos,
                        eng::Vec2 anchor = ui::kCentre, float size = 104) {
  eng::Button* b =
      ui::CreateButton(parent, name, {.sprite = ui::Sprite(art), .pos = pos, .size = {size, size}, .anchor = anchor});
  // The parameter name must stay the same as the one the managers set on the animator, or the
  // button would never pulse.
  b->gameObject().AddComponent<eng::Animator>(eng::Animator::MakeSelectPulse("isSelected", 1.14f, 0.9f));
  // The halo grows with the button: at the default size of 104 it is 135.2 wide.
  AddSelectedHalo(b->gameObject(), size * 1.3f);
  return b;
}

void BuildConfirmation(eng::Transform* canvas, NailDecorator* decorator, eng::GameObject* mainCanvas,
                       eng::GameObject* loading, eng::GameObject* owner) {
  // Builds the dialog as a tinted panel with a card holding the text and the two buttons. The
  // panel hangs under the canvas, so hiding the canvas on yes takes the dialog away too.
  eng::GameObject* panel = ui::CreatePanel(canvas, "confirmationPanel");
  panel->AddComponent<eng::Image>()->SetColor({0.25f, 0.05f, 0.3f, 0.5f});
  eng::Image* card = ui::CreateImage(&panel->transform(), "dialogCard",
                                     {.sprite = ui::Sprite("UI/decorator/dialog"), .pos = {0, 40}, .size = {560, 420}});
  card->type = eng::Image::Type::Sliced;
  ui::CreateText(&card->transform(), "dialogText",
                 {.text = "Start again with\na new nail shape?",
                  .fontSize = 38,
                  .color = ui::kInk,
                  .pos = {0, 10},
                  .size = {480, 140}});
  // On the scene's managers, not under the canvas it hides on the way out.
  auto* dialog = owner->AddComponent<ConfirmationDialog>();
  dialog->yesBtn =
      ui::CreateButton(&card->transform(), "yesBtn",
                       {.sprite = ui::Sprite("UI/decorator/yes"), .pos = {-100, -150}, .size = {120, 120}});
  dialog->noBtn = ui::CreateButton(&card->transform(), "noBtn",
                                   {.sprite = ui::Sprite("UI/decorator/no"), .pos = {100, -150}, .size = {120, 120}});
  dialog->canvasObj = mainCanvas;
  dialog->confirmationPanel = panel;
  dialog->loadingSceneAnimation = loading;
  // The decorator opens this panel and the dialog closes it, so both must point to the same
  // object.
  decorator->confirmationPanel = panel;
  // Starts closed; OnBackToNailChooser switches it on.
  panel->SetActive(false);
}

// The screen's buttons and panels, each made once by its panel's builder;
// the managers are handed what they use in one place (BindManagers).
struct Navigation {
  // Borrowed pointers. The scene owns the buttons, and these structs merely carry them from the
  // builders to BindManagers.
  eng::Button* back = nullptr;
  eng::Button* next = nullptr;
  eng::Button* showHand = nullptr;
  eng::Button* eraser = nullptr;
};

struct ToolBar {
  // The bar itself is kept along with its buttons because the UI manager slides it as a whole.
  eng::GameObject* panel = nullptr;
  eng::Button *color = nullptr, *emulsion = nullptr, *pattern = nullptr, *sticker = nullptr, *workshop = nullptr;
};

struct StickerBar {
  // Of the five sticker buttons only plus and remove are kept, as the sticker hint is laid between
  // those two. The others are reached by their tags.
  eng::GameObject* panel = nullptr;
  eng::Button* plus = nullptr;
  eng::Button* remove = nullptr;
};

// Back (top left) and next (top right), laid out one slide out of sight for
// the UI manager to bring in; the whole-hand and eraser buttons on the left.
Navigation BuildNavigation(eng::Transform* ct, float slideX) {
  Navigation n;
  // With a slideX of 300, back lies at 95 - 300 = -205, left of the screen, and next at -95 + 300
  // = 205 past the right edge. One slide by moveX brings each to its place, 95 pixels from its
  // edge.
  n.back = ui::CreateButton(
      ct, "backBtn",
      {.sprite = ui::Sprite("UI/common/back"), .pos = {95 - slideX, -95}, .size = {120, 120}, .anchor = ui::kTopLeft});
  n.next = ui::CreateButton(ct, "nextBtn",
                            {.sprite = ui::Sprite("UI/common/next"),
                             .pos = {-95 + slideX, -95},
                             .size = {130, 130},
                             .anchor = ui::kTopRight});
  // Unlike back and next, this button and the eraser are laid out where they show, since
  // NailDecorUIManager::Start moves them off screen.
  n.showHand = ui::CreateButton(
      ct, "showHandBtn",
      {.sprite = ui::Sprite("UI/common/hand"), .pos = {75, 560}, .size = {116, 116}, .anchor = ui::kBottomLeft});
  n.eraser = ToolButton(ct, "EaserBtn", "UI/decorator/tool_eraser", {75, 420}, ui::kBottomLeft);
  n.eraser->gameObject().SetTag("EaserBtn");
  return n;
}

// The tool bar along the bottom: colour, emulsion, pattern, sticker, workshop.
ToolBar BuildToolBar(eng::Transform* ct) {
  ToolBar t;
  eng::Image* bar = ui::CreateImage(
      ct, "paintToolPanel",
      {.sprite = ui::Sprite("UI/decorator/tool_panel"), .pos = {0, 92}, .size = {700, 150}, .anchor = ui::kBottom});
  bar->type = eng::Image::Type::Sliced;
  t.panel = &bar->gameObject();
  // Runs parallel to the tools table: slot i receives the button made from row i, so reorder both
  // or neither.
  eng::Button** slots[] = {&t.color, &t.emulsion, &t.pattern, &t.sticker, &t.workshop};
  // PaintToolManager treats "StickerBtn" and "WorkshopBtn" specially, and the others go to the
  // picker by name, so renaming a row here changes what its click does.
  const std::pair<const char*, const char*> tools[] = {{"ColorBtn", "UI/decorator/tool_color"},
                                                       {"EmulsionBtn", "UI/decorator/tool_emulsion"},
                                                       {"PatternBtn", "UI/decorator/tool_pattern"},
                                                       {"StickerBtn", "UI/decorator/tool_sticker"},
                                                       {"WorkshopBtn", "UI/decorator/tool_workshop"}};
  // Centres the row on the bar with 132 pixels between buttons: x runs -264, -132, 0, 132, 264. At
  // 104 wide, the outer buttons end 316 from the middle, inside the bar's half width of 350.
  for (int i = 0; i < 5; ++i)
    *slots[i] = ToolButton(&bar->transform(), tools[i].first, tools[i].second, {(static_cast<float>(i) - 2) * 132, 4});
  return t;
}

// Brush types: a dial with the three brushes round its upper half.
eng::GameObject* BuildBrushDial(eng::Transform* ct) {
  eng::Image* typePanel = ui::CreateImage(ct, "paintTypePanel",
                                          {.sprite = ui::Sprite("UI/decorator/brush_panel"),
                                           .pos = {-160, 300},
                                           .size = {290, 250},
                                           .anchor = ui::kBottomRight});
  typePanel->type = eng::Image::Type::Sliced;
  auto* handler = typePanel->gameObject().AddComponent<PaintTypeHandler>();
  eng::Image* dial = ui::CreateImage(&typePanel->transform(), "dial",
                                     {.sprite = ui::Sprite("UI/decorator/dial"), .pos = {0, -50}, .size = {116, 116}});
  dial->gameObject().AddComponent<DragableRotation>();
  dial->transform().SetLocalEulerAngles({0, 0, 68});  // bold, as the canvases start
  handler->rotationImg = &dial->rectTransform();
  // Distance of the brushes from the dial's centre, which lies at y -50. The dial's radius is 58
  // and half a brush is 39, so 102 leaves 5 pixels between them.
  const float r = 102;
  // Places a brush on the circle round the dial, with degrees counted anticlockwise from the
  // right. At 68 degrees x is 102 * 0.375 = 38 and y is -50 + 102 * 0.927 = 45. The -50 repeats
  // the dial's own offset and must move with it.
  auto brush = [&](const char* name, const char* art, float degrees, void (PaintTypeHandler::*fn)()) {
    float a = degrees * 3.14159265f / 180.0f;
    eng::Button* b = ui::CreateButton(
        &typePanel->transform(), name,
        {.sprite = ui::Sprite(art), .pos = {r * std::cos(a), -50 + r * std::sin(a)}, .size = {78, 78}});
    // The handler and the member pointer are captured by value because the listener outlives this
    // builder; capturing by reference would leave them dangling.
    b->onClick.AddListener(handler, [handler, fn] { (handler->*fn)(); });
  };
  brush("sprayBrushBtn", "UI/decorator/brush_spray", 25, &PaintTypeHandler::OnEruptBrushButtonClickListener);
  // The angle equals the dial's starting rotation above, so the dial points at this brush from the
  // beginning. Change the two together.
  brush("boldBrushBtn", "UI/decorator/brush_bold", 68, &PaintTypeHandler::OnBoldBrushButtonClickListener);
  brush("thinBrushBtn", "UI/decorator/brush_thin", 112, &PaintTypeHandler::OnThinBrushButtonClickListener);
  return &typePanel->gameObject();
}

// The sticker bar takes the dial's place for stickers.
StickerBar BuildStickerBar(eng::Transform* ct) {
  StickerBar s;
  eng::Image* bar = ui::CreateImage(ct, "stickerToolPanel",
                                    {.sprite = ui::Sprite("UI/decorator/sticker_panel"),
                                     .pos = {-250, 300},
                                     .size = {480, 120},
                                     .anchor = ui::kBottomRight});
  bar->type = eng::Image::Type::Sliced;
  s.panel = &bar->gameObject();
  // Names double as tags, which is how BindItemPanel finds these buttons. They must match
  // kItemPanelTags; no click listeners are added here, as they arrive with each item.
  const std::pair<const char*, const char*> buttons[] = {{"StickerPlusBtn", "UI/decorator/sticker_plus"},
                                                         {"StickerMinusBtn", "UI/decorator/sticker_minus"},
                                                         {"StickerLeftRotateBtn", "UI/decorator/sticker_rotate_left"},
                                                         {"StickerRightRotateBtn", "UI/decorator/sticker_rotate_right"},
                                                         {"StickerDeleteBtn", "UI/decorator/sticker_delete"}};
  // Spaced 88 pixels apart from -176 to 176. The buttons are 80 wide, which leaves gaps of 8 and
  // keeps the outer edges at 216 within the bar's half width of 240.
  for (int i = 0; i < 5; ++i) {
    eng::Button* b = ui::CreateButton(
        &bar->transform(), buttons[i].first,
        {.sprite = ui::Sprite(buttons[i].second), .pos = {(static_cast<float>(i) - 2) * 88, 0}, .size = {80, 80}});
    b->gameObject().SetTag(buttons[i].first);
    if (i == 0) s.plus = b;
    if (i == 4) s.remove = b;
  }
  return s;
}

// The one place the managers get the buttons and panels they refer to. The
// tool bar's clicks (and the eraser's) go to the tool manager only.
void BindManagers(NailDecorator* decorator, NailDecorUIManager* ui, PaintToolManager* tools, const Navigation& nav,
                  const ToolBar& bar, eng::GameObject* brushDial, const StickerBar& stickers) {
  // One button in two roles: OnNext hides it through backBtn, and its click is wired through
  // backToNailChooserBtn.
  decorator->backBtn = decorator->backToNailChooserBtn = nav.back;
  decorator->nextBtn = nav.next;
  decorator->showHandBtn = nav.showHand;
  decorator->colorPaintBtn = bar.color;
  // Wider than the UI manager's own list, as it holds the workshop button too. The sticker bar's
  // buttons are not in it.
  decorator->allButtons = {nav.back,     nav.next,    nav.showHand, nav.eraser,  bar.color,
                           bar.emulsion, bar.pattern, bar.sticker,  bar.workshop};

  ui->backBtn = nav.back;
  ui->nextBtn = nav.next;
  ui->showFullHandBtn = nav.showHand;
  ui->earseBtn = nav.eraser;
  ui->paintToolPanel = bar.panel;
  ui->colorPaintBtn = bar.color;
  ui->emulsionPaintBtn = bar.emulsion;
  ui->patternPaintBtn = bar.pattern;
  ui->stickerBtn = bar.sticker;
  // The brush panel goes to both managers: the UI manager moves it off screen at the start, and
  // the tool manager does every slide after that.
  ui->paintTypePanel = brushDial;
  ui->plusBtn = stickers.plus;
  ui->stickerRemoveBtn = stickers.remove;

  tools->easerBtn = nav.eraser;
  tools->colorBtn = bar.color;
  tools->emulsionBtn = bar.emulsion;
  tools->patternBtn = bar.pattern;
  tools->stickerBtn = bar.sticker;
  tools->workshopBtn = bar.workshop;
  tools->paintTypePanel = brushDial;
  tools->stickerToolPanel = stickers.panel;
  // The eraser stands apart from the bar on screen but belongs to the same group, so choosing it
  // clears the mark on the others. All six buttons must exist by now, because they are used
  // untested.
  for (eng::Button* b : {bar.color, bar.emulsion, bar.pattern, bar.sticker, nav.eraser, bar.workshop}) {
    tools->paintToolBtns.push_back(b);
    // Copied into the listener, since the click comes long after this loop has ended.
    const std::string name = b->gameObject().name();
    b->onClick.AddListener(tools, [tools, name] { tools->OnPaintTypeBtnClicked(name); });
  }
}

// The canvases the workshop hand-over binds to, and the overlay a design
// shows in on a nail.
void BindWorkshopHandOver(NailDecorator* decorator, const PaintManager& paint) {
  // Files each pigmentor's object under its finger for UpdateActiveFingerCanvas. Null entries are
  // skipped, and a finger without a pigmentor keeps an empty reference, which that method
  // tolerates.
  for (auto& p : paint.pigmentors) {
    if (!p) continue;
    eng::GameObject* g = &p->gameObject();
    switch (p->fingerType) {
      case Finger::Type::THUMB: decorator->thumbFingerCanvas = g; break;
      case Finger::Type::INDEX: decorator->indexFingerCanvas = g; break;
      case Finger::Type::MIDDLE: decorator->middleFingerCanvas = g; break;
      case Finger::Type::RING: decorator->ringFingerCanvas = g; break;
      case Finger::Type::BABY: decorator->babyFingerCanvas = g; break;
    }
  }
  // UpdateNailFromWorkshop depends on this structure: the overlay's name for finding it again, the
  // sprite renderer on the overlay, and the design as its child 0 with the quad and the fade
  // controller.
  decorator->workshopNailTemplate = [](eng::Transform* nail) {
    eng::GameObject* overlay = eng::CreateObject("workshopOverlay", nail);
    auto* sr = overlay->AddComponent<eng::SpriteRenderer>();
    sr->SetSortingLayerName("Hand");
    sr->SetSortingOrder(5);
    eng::GameObject* face = eng::CreateObject("workshopDesign", &overlay->transform());
    auto* quad = face->AddComponent<eng::QuadRenderer>();
    quad->size = {3.1f, 7.18f};
    quad->SetSortingLayerName("Hand");
    // One above the overlay's order of 5 in the same layer, so the design is drawn over the nail
    // shape and not behind it.
    quad->SetSortingOrder(6);
    face->AddComponent<WorkshopNailTemplateController>();
    return overlay;
  };
}

}  // namespace

// Assembles the scene in dependency order. The camera comes first because the backdrop and the
// loading overlay are built from it, and the hand must exist before the pigmentors are collected.
// The canvas supplies the scale for the slide distance, then the panels are built and handed to
// the managers. The workshop hand-over is bound at the end from the pigmentors gathered earlier.
void BuildNailDecoratorScene() {
  eng::Camera* cam = SceneCamera();
  eng::CreateObject("BaseScene")->AddComponent<BaseScene>();
  eng::GameObject* bg = &CreateBackdrop(cam, "background", "Sprites/nail/background/bg1")->gameObject();
  // NailDecorator looks the backdrop up by this tag to replace the first picture with the chosen
  // one.
  bg->SetTag("Background");
  // Becomes child 0 of the backdrop, the one loadNailDecorBackground switches off.
  eng::CreateObject("backgroundDecor", &bg->transform());

  // A hand that is already alive is kept along with its state; a new one is made only when there
  // is none.
  if (!Hand::instance) CreateDecoratedHand();
  eng::CreateObject("LockItemManager")->AddComponent<LockItemManager>();
  EnsureUnlockPanelCanvas();

  eng::GameObject* managers = eng::CreateObject("DecoratorManagers");
  auto* paint = managers->AddComponent<PaintManager>();
  // Collects the pigmentors that exist at this moment, so one created later would be missing from
  // the paint manager.
  for (Pigmentor* p : eng::FindObjectsOfType<Pigmentor>()) paint->pigmentors.push_back(p);

  // "UICanvas": the workshop and the mini-games' return find it by name.
  eng::Canvas* canvas = ui::CreateCanvas("UICanvas", nullptr, 10, true);
  canvas->gameObject().SetTag("MainCanvas");
  eng::Transform* ct = &canvas->transform();
  // The slides move by screen pixels; in reference pixels that is:
  const float slideX = eng::ReferenceToScreenX(300) / canvas->scaleFactor();

  // The managers are added before their buttons exist. That works because their Awake methods
  // touch none of the fields filled in below; keep such uses in Start or later.
  auto* decorator = managers->AddComponent<NailDecorator>();
  auto* ui = managers->AddComponent<NailDecorUIManager>();
  auto* tools = managers->AddComponent<PaintToolManager>();
  auto guide = [](eng::Transform* parent) { return CreateHandGuide(parent); };
  ui->handGuidePf = guide;
  ui->canvasObj = &canvas->gameObject();
  tools->handGuidePf = guide;
  tools->mainCanvas = &canvas->gameObject();
  // The workshop callback below finds the decorator through this tag.
  managers->SetTag("NailDecorator");
  tools->workshopTemplate = [] {
    return CreateWorkshop([](eng::TexturePtr texture, eng::TexturePtr mask, WorkshopNailType shape) {
      // The decorator is looked up when the design arrives instead of being captured, so a design
      // finished after the scene has gone is dropped without touching a dead pointer.
      eng::GameObject* g = eng::FindWithTag("NailDecorator");
      if (auto* d = g ? g->GetComponent<NailDecorator>() : nullptr) d->UpdateNailFromWorkshop(texture, mask, shape);
    });
  };

  const Navigation nav = BuildNavigation(ct, slideX);
  const ToolBar bar = BuildToolBar(ct);
  eng::GameObject* brushDial = BuildBrushDial(ct);
  const StickerBar stickers = BuildStickerBar(ct);
  BindManagers(decorator, ui, tools, nav, bar, brushDial, stickers);

  PopulatePickers* picker = CreateItemPicker(ct, managers);
  // The tool manager needs both parts: the panel to open on a click, and the picker to fill it for
  // the clicked tool.
  tools->populatePickers = picker;
  tools->paintTypeChooserPanel = picker->panel;

  // One overlay serves both ways out, the next button and the dialog's yes, so it has to exist
  // before the dialog is built.
  eng::GameObject* loading = CreateLoadingOverlay(cam, kDecoratingLoadingName);
  decorator->loadingSceneAnimation = loading;
  BuildConfirmation(ct, decorator, &canvas->gameObject(), loading, managers);
  BindWorkshopHandOver(decorator, *paint);
}

}  // namespace nail
