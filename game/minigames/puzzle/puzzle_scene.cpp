// The puzzle's layout: the board with its frame, the scrolling tray of
// pieces at the bottom, the countdown, the back button and, on a canvas of
// its own (the game screen hides under it), the result panel.
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_factory.h"
#include "game/core/base_scene.h"
#include "game/core/scene_kit.h"
#include "game/core/ui_kit.h"
#include "game/minigames/common/mini_game_kit.h"
#include "game/minigames/puzzle/dragable_ui_object.h"
#include "game/minigames/puzzle/puzzle_game_manager.h"
#include "game/minigames/puzzle/puzzle_sound_manager.h"

namespace nail {

namespace {

// The board picture and the holder both use this point, so they share a centre and the piece
// places, which are local to the holder, line up with the picture.
constexpr eng::Vec2 kBoardAt{0, 150};  // from the screen's middle
constexpr float kTrayHeight = 290;
constexpr float kTrayBottom = 40;

// Serves as imagePartPf. The sprite is null and the size provisional, since InitShadow sets both
// for each piece it deals.
eng::GameObject* PieceTemplate(eng::Transform* parent) {
  eng::Image* img = eng::ui::CreateImage(parent, "piece", nullptr, {0, 0}, {100, 100});
  img->preserveAspect = true;
  img->gameObject().AddComponent<DragableUIObject>();
  return &img->gameObject();
}

// A piece's outline on the board: its picture, dark and see-through.
eng::GameObject* ShadowTemplate(eng::Transform* parent) {
  eng::Image* img = eng::ui::CreateImage(parent, "shadow", nullptr, {0, 0}, {100, 100});
  img->SetColor({0.36f, 0.16f, 0.42f, 0.28f});
  // Shadows lie on the board among the pieces, so they must not take the pointer from them.
  img->raycastTarget = false;
  return &img->gameObject();
}

// The tray object is the viewport, the mask and the owner of the scroll rect at once; the content
// that moves inside it is its child.
void BuildTray(eng::Transform* ct, PuzzleGameManager* m) {
  eng::Image* tray =
      ui::CreateImage(ct, "puzzleTray", {.sprite = ui::Sprite("UI/minigames/puzzle/tray"), .size = {0, kTrayHeight}});
  eng::RectTransform& view = eng::RectOf(tray->gameObject());
  // Anchored to both bottom corners, the tray follows the canvas width, and the size delta of -20
  // makes it 20 units narrower. Its top edge lies 40 + 290 = 330 above the bottom.
  view.SetAnchors({0, 0}, {1, 0});
  view.SetPivot({0.5f, 0});
  view.SetSizeDelta({-20, kTrayHeight});
  view.SetAnchoredPosition({0, kTrayBottom});
  tray->gameObject().AddComponent<eng::RectMask2D>();

  eng::RectTransform* content = eng::ui::CreateRect(&tray->transform(), "scrollerContent", {0, 0}, {700, kTrayHeight});
  content->SetAnchors({0, 0.5f}, {0, 0.5f});
  content->SetPivot({0, 0.5f});
  content->SetAnchoredPosition({0, 0});
  // DragableUIObject looks the tray content up by this tag, so the two strings must stay the same.
  content->gameObject().SetTag("PuzzleScrollerContent");
  auto* row = content->gameObject().AddComponent<eng::HorizontalLayoutGroup>();
  row->spacing = 26;
  row->fitContent = true;
  row->padding.left = row->padding.right = 34;
  auto* scroll = tray->gameObject().AddComponent<eng::ScrollRect>();
  scroll->content = content;
  scroll->viewport = &view;
  scroll->horizontal = true;
  scroll->vertical = false;
  m->scrollerContent = &content->gameObject();
}

void BuildPuzzleScene() {
  eng::CreateObject("BaseScene")->AddComponent<BaseScene>();
  PuzzleSoundManager::Create();
  eng::Camera* cam = mini_game::CreateCamera("puzzleCamera", {0, 0, -10}, eng::Color::FromRgba8(226, 244, 255));
  CreateBackdrop(cam, "puzzleBackground", "Sprites/minigames/puzzle/background");

  // The manager exists before the objects it refers to; the rest of this function fills in its
  // references, which Start and InitShadow then rely on.
  auto* m = eng::CreateObject("PuzzleGameManager")->AddComponent<PuzzleGameManager>();
  m->imagePartPf = PieceTemplate;
  m->shadowPf = ShadowTemplate;
  m->numbs = mini_game::LoadDigits();

  eng::Canvas* canvas = ui::CreateCanvas("mainCanvas", cam, 10);
  eng::Transform* ct = &canvas->transform();
  m->mainCanvas = &canvas->gameObject();
  ui::CreateImage(ct, "puzzleBoard",
                  {.sprite = ui::Sprite("UI/minigames/puzzle/board"), .pos = kBoardAt, .size = {410, 690}})
      ->raycastTarget = false;
  // The holder measures 340 by 620 inside a 410 by 690 board, which leaves a border of 35 on each
  // side. Shadows and dragged pieces become its children, and its tag is the one DragableUIObject
  // searches for.
  eng::RectTransform* holder = eng::ui::CreateRect(ct, "holder", kBoardAt, {340, 620});
  holder->gameObject().SetTag("PuzzleHolder");
  m->holder = &holder->gameObject();
  BuildTray(ct, m);
  mini_game::DigitPair digits = mini_game::CreateDigitPlate(ct, "countdown", "UI/minigames/timer", {0, -95});
  m->firstNum = digits.firstNum;
  m->secondNum = digits.secondNum;
  m->backBtn = ui::CreateButton(
      ct, "backBtn",
      {.sprite = ui::Sprite("UI/common/back"), .pos = {95, -95}, .size = {120, 120}, .anchor = ui::kTopLeft});

  // ShowResultPanel turns mainCanvas off before it shows the result, so the panel must not be a
  // child of that canvas.
  eng::Canvas* resultCanvas = ui::CreateCanvas("resultCanvas", cam, 20);
  m->result = mini_game::CreateResultPanel(&resultCanvas->transform(), cam);
  mini_game::SceneOnLayer();
}

}  // namespace

// The manager passes the same constant to Return and Replay, which keeps the registered name and
// the names used on leaving in step.
void RegisterPuzzleGame() { eng::SceneManager::Register(PuzzleGameManager::kSceneName, BuildPuzzleScene); }

}  // namespace nail
