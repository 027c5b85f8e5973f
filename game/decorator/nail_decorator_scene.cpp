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

eng::Camera* SceneCamera() {
  if (eng::GameObject* cam = eng::FindWithTag("MainCamera"))
    if (auto* c = cam->GetComponent<eng::Camera>()) return c;
  eng::Camera* cam = CreateSceneCamera("NailDecoratorCamera");
  cam->gameObject().SetTag("MainCamera");
  return cam;
}

eng::Button* ToolButton(eng::Transform* parent, const std::string& name, const std::string& art, eng::Vec2 pos,
                        eng::Vec2 anchor = ui::kCentre, float size = 104) {
  eng::Button* b = ui::CreateButton(parent, name, {.sprite = ui::Sprite(art), .pos = pos, .size = {size, size}, .anchor = anchor});
  b->gameObject().AddComponent<eng::Animator>(eng::Animator::MakeSelectPulse("isSelected", 1.14f, 0.9f));
  return b;
}

void BuildConfirmation(eng::Transform* canvas, NailDecorator* decorator, eng::GameObject* mainCanvas,
                       eng::GameObject* loading, eng::GameObject* owner) {
  eng::GameObject* panel = ui::CreatePanel(canvas, "confirmationPanel");
  panel->AddComponent<eng::Image>()->SetColor({0.25f, 0.05f, 0.3f, 0.5f});
  eng::Image* card = ui::CreateImage(&panel->transform(), "dialogCard", {.sprite = ui::Sprite("UI/decorator/dialog"), .pos = {0, 40}, .size = {560, 420}});
  card->type = eng::Image::Type::Sliced;
  ui::CreateText(&card->transform(), "dialogText", {.text = "Start again with\na new nail shape?", .fontSize = 38, .color = ui::kInk, .pos = {0, 10}, .size = {480, 140}});
  // On the scene's managers, not under the canvas it hides on the way out.
  auto* dialog = owner->AddComponent<ConfirmationDialog>();
  dialog->yesBtn = ui::CreateButton(&card->transform(), "yesBtn", {.sprite = ui::Sprite("UI/decorator/yes"), .pos = {-100, -150}, .size = {120, 120}});
  dialog->noBtn = ui::CreateButton(&card->transform(), "noBtn", {.sprite = ui::Sprite("UI/decorator/no"), .pos = {100, -150}, .size = {120, 120}});
  dialog->canvasObj = mainCanvas;
  dialog->confirmationPanel = panel;
  dialog->loadingSceneAnimation = loading;
  decorator->confirmationPanel = panel;
  panel->SetActive(false);
}

}  // namespace

void BuildNailDecoratorScene() {
  eng::Camera* cam = SceneCamera();
  eng::CreateObject("BaseScene")->AddComponent<BaseScene>();
  eng::GameObject* bg = &CreateBackdrop(cam, "background", "Sprites/nail/background/bg1")->gameObject();
  bg->SetTag("Background");
  eng::CreateObject("backgroundDecor", &bg->transform());

  if (!Hand::instance) CreateDecoratedHand();
  eng::CreateObject("LockItemManager")->AddComponent<LockItemManager>();
  EnsureUnlockPanelCanvas();

  eng::GameObject* managers = eng::CreateObject("DecoratorManagers");
  auto* paint = managers->AddComponent<PaintManager>();
  for (Pigmentor* p : eng::FindObjectsOfType<Pigmentor>()) paint->pigmentors.push_back(p);

  // "UICanvas": the workshop and the mini-games' return find it by name.
  eng::Canvas* canvas = ui::CreateCanvas("UICanvas", nullptr, 10, true);
  canvas->gameObject().SetTag("MainCanvas");
  eng::Transform* ct = &canvas->transform();
  const float scale = canvas->scaleFactor();
  // The slides move by screen pixels; in reference pixels that is:
  const float slideX = eng::ReferenceToScreenX(300) / scale;

  auto* decorator = managers->AddComponent<NailDecorator>();
  auto* ui = managers->AddComponent<NailDecorUIManager>();
  auto* tools = managers->AddComponent<PaintToolManager>();
  auto guide = [](eng::Transform* parent) { return CreateHandGuide(parent); };
  ui->handGuidePf = guide;
  ui->canvasObj = &canvas->gameObject();
  tools->handGuidePf = guide;
  tools->mainCanvas = &canvas->gameObject();
  managers->SetTag("NailDecorator");
  tools->workshopTemplate = [] {
    return CreateWorkshop([](eng::TexturePtr texture, eng::TexturePtr mask, WorkshopNailType shape) {
      eng::GameObject* g = eng::FindWithTag("NailDecorator");
      if (auto* d = g ? g->GetComponent<NailDecorator>() : nullptr) d->UpdateNailFromWorkshop(texture, mask, shape);
    });
  };

  // Navigation: laid out one slide out of sight, the UI manager brings them in.
  eng::Button* back = ui::CreateButton(ct, "backBtn", {.sprite = ui::Sprite("UI/common/back"), .pos = {95 - slideX, -95}, .size = {120, 120}, .anchor = ui::kTopLeft});
  eng::Button* next = ui::CreateButton(ct, "nextBtn", {.sprite = ui::Sprite("UI/common/next"), .pos = {-95 + slideX, -95}, .size = {130, 130}, .anchor = ui::kTopRight});
  decorator->backBtn = decorator->backToNailChooserBtn = back;
  decorator->nextBtn = next;
  ui->backBtn = back;
  ui->nextBtn = next;

  eng::Button* showHand = ui::CreateButton(ct, "showHandBtn", {.sprite = ui::Sprite("UI/common/hand"), .pos = {75, 560}, .size = {116, 116}, .anchor = ui::kBottomLeft});
  eng::Button* eraser = ToolButton(ct, "EaserBtn", "UI/decorator/tool_eraser", {75, 420}, ui::kBottomLeft);
  eraser->gameObject().SetTag("EaserBtn");
  decorator->showHandBtn = showHand;
  ui->showFullHandBtn = showHand;
  ui->earseBtn = eraser;
  tools->easerBtn = eraser;

  // The tool bar.
  eng::Image* bar = ui::CreateImage(ct, "paintToolPanel", {.sprite = ui::Sprite("UI/decorator/tool_panel"), .pos = {0, 92}, .size = {700, 150}, .anchor = ui::kBottom});
  bar->type = eng::Image::Type::Sliced;
  ui->paintToolPanel = &bar->gameObject();
  const std::pair<const char*, const char*> barTools[] = {{"ColorBtn", "UI/decorator/tool_color"},
                                                          {"EmulsionBtn", "UI/decorator/tool_emulsion"},
                                                          {"PatternBtn", "UI/decorator/tool_pattern"},
                                                          {"StickerBtn", "UI/decorator/tool_sticker"},
                                                          {"WorkshopBtn", "UI/decorator/tool_workshop"}};
  std::vector<eng::Button*> made;
  for (int i = 0; i < 5; ++i)
    made.push_back(ToolButton(&bar->transform(), barTools[i].first, barTools[i].second,
                              {(static_cast<float>(i) - 2) * 132, 4}));
  tools->colorBtn = made[0];
  tools->emulsionBtn = made[1];
  tools->patternBtn = made[2];
  tools->stickerBtn = made[3];
  tools->workshopBtn = made[4];
  ui->colorPaintBtn = made[0];
  ui->emulsionPaintBtn = made[1];
  ui->patternPaintBtn = made[2];
  ui->stickerBtn = made[3];
  decorator->colorPaintBtn = made[0];
  for (eng::Button* b : {made[0], made[1], made[2], made[3], eraser, made[4]}) {
    tools->paintToolBtns.push_back(b);
    std::string name = b->gameObject().name();
    eng::Ref<PaintToolManager> tref(tools);
    b->onClick.AddListener([tref, name] {
      if (tref) tref->OnPaintTypeBtnClicked(name);
    });
  }

  // Brush types: a dial with the three brushes round its upper half.
  eng::Image* typePanel = ui::CreateImage(ct, "paintTypePanel", {.sprite = ui::Sprite("UI/decorator/brush_panel"), .pos = {-160, 300}, .size = {290, 250}, .anchor = ui::kBottomRight});
  typePanel->type = eng::Image::Type::Sliced;
  ui->paintTypePanel = &typePanel->gameObject();
  tools->paintTypePanel = &typePanel->gameObject();
  auto* handler = typePanel->gameObject().AddComponent<PaintTypeHandler>();
  eng::Image* dial = ui::CreateImage(&typePanel->transform(), "dial", {.sprite = ui::Sprite("UI/decorator/dial"), .pos = {0, -50}, .size = {116, 116}});
  dial->gameObject().AddComponent<DragableRotation>();
  dial->transform().SetLocalEulerAngles({0, 0, 68});  // bold, as the canvases start
  handler->rotationImg = &dial->rectTransform();
  eng::Ref<PaintTypeHandler> href(handler);
  const float r = 102;
  auto brush = [&](const char* name, const char* art, float degrees, void (PaintTypeHandler::*fn)()) {
    float a = degrees * 3.14159265f / 180.0f;
    ui::CreateButton(&typePanel->transform(), name, {.sprite = ui::Sprite(art), .pos = {r * std::cos(a), -50 + r * std::sin(a)}, .size = {78, 78}, .onClick = [href, fn] {
                       if (href) (href.get()->*fn)();
                     }});
  };
  brush("sprayBrushBtn", "UI/decorator/brush_spray", 25, &PaintTypeHandler::OnEruptBrushButtonClickListener);
  brush("boldBrushBtn", "UI/decorator/brush_bold", 68, &PaintTypeHandler::OnBoldBrushButtonClickListener);
  brush("thinBrushBtn", "UI/decorator/brush_thin", 112, &PaintTypeHandler::OnThinBrushButtonClickListener);

  // The sticker bar takes the dial's place for stickers.
  eng::Image* stickerBar = ui::CreateImage(ct, "stickerToolPanel", {.sprite = ui::Sprite("UI/decorator/sticker_panel"), .pos = {-250, 300}, .size = {480, 120}, .anchor = ui::kBottomRight});
  stickerBar->type = eng::Image::Type::Sliced;
  tools->stickerToolPanel = &stickerBar->gameObject();
  const std::pair<const char*, const char*> stickerButtons[] = {
      {"StickerPlusBtn", "UI/decorator/sticker_plus"},         {"StickerMinusBtn", "UI/decorator/sticker_minus"},
      {"StickerLeftRotateBtn", "UI/decorator/sticker_rotate_left"},
      {"StickerRightRotateBtn", "UI/decorator/sticker_rotate_right"},
      {"StickerDeleteBtn", "UI/decorator/sticker_delete"}};
  for (int i = 0; i < 5; ++i) {
    eng::Button* b = ui::CreateButton(&stickerBar->transform(), stickerButtons[i].first, {.sprite = ui::Sprite(stickerButtons[i].second), .pos = {(static_cast<float>(i) - 2) * 88, 0}, .size = {80, 80}});
    b->gameObject().SetTag(stickerButtons[i].first);
    if (i == 0) ui->plusBtn = b;
    if (i == 4) ui->stickerRemoveBtn = b;
  }

  PopulatePickers* picker = CreateItemPicker(ct, managers);
  tools->populatePickers = picker;
  tools->paintTypeChooserPanel = picker->panel;

  eng::GameObject* loading = CreateLoadingOverlay(cam, kDecoratingLoadingName);
  decorator->loadingSceneAnimation = loading;
  BuildConfirmation(ct, decorator, &canvas->gameObject(), loading, managers);
  decorator->allButtons = {back, next, showHand, eraser, made[0], made[1], made[2], made[3], made[4]};

  // The canvases the workshop hand-over binds to.
  for (auto& p : paint->pigmentors) {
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
  decorator->workshopNailTemplate = [](eng::Transform* nail) {
    eng::GameObject* overlay = eng::CreateObject("workshopOverlay", nail);
    auto* sr = overlay->AddComponent<eng::SpriteRenderer>();
    sr->SetSortingLayerName("Hand");
    sr->SetSortingOrder(5);
    eng::GameObject* face = eng::CreateObject("workshopDesign", &overlay->transform());
    auto* quad = face->AddComponent<eng::QuadRenderer>();
    quad->size = {3.1f, 7.18f};
    quad->SetSortingLayerName("Hand");
    quad->SetSortingOrder(6);
    face->AddComponent<WorkshopNailTemplateController>();
    return overlay;
  };
}

}  // namespace nail
