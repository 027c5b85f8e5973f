/*
 * Plays the puzzle through pointer input alone, one app frame at a time. SolvePuzzle repeats
 * DragPuzzlePiece, which picks a piece from the tray, gets its target in pixels from ScreenOf and
 * passes both points to DragScreen. Each pointer state gets a frame of its own, so the game can
 * see it before the next one replaces it.
 */
#include "support/mini_game_players.h"

#include <algorithm>

#include "engine/app/object_locator.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/puzzle/dragable_ui_object.h"
#include "game/minigames/puzzle/puzzle_game_manager.h"

namespace test {

void DragScreen(eng::App& app, eng::Vec2 from, eng::Vec2 to, int frames) {
  eng::Input::FeedPointer(from, true);
  app.Frames(1);
  // Starts at 1 so the last step lands on `to`: 12 frames give t = 1/12 up to 1, and 15 app frames
  // for the whole drag.
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    eng::Input::FeedPointer(from + (to - from) * t, true);
    app.Frames(1);
  }
  eng::Input::FeedPointer(to, true);
  app.Frames(1);
  eng::Input::FeedPointer(to, false);
  app.Frames(1);
}

void TapScreen(eng::App& app, eng::Vec2 at) {
  eng::Input::FeedPointer(at, true);
  app.Frames(1);
  eng::Input::FeedPointer(at, false);
  app.Frames(1);
}

eng::Vec2 ScreenOf(eng::GameObject& object, eng::Vec3 local) {
  const eng::Vec3 world = object.transform().TransformPoint(local);
  const eng::Camera* cam = nullptr;
  if (auto* canvas = object.GetComponentInParent<eng::Canvas>()) cam = canvas->rootCanvas()->renderCamera();
  // Without a canvas camera the answer is the object's centre, whatever `local` is.
  if (!cam) return eng::ScreenCentreOf(object);
  const eng::Vec3 s = cam->WorldToScreenPoint(world);
  return {s.x, s.y};
}

bool DragPuzzlePiece(eng::App& app, eng::Vec2 offset) {
  nail::PuzzleGameManager* m = nail::PuzzleGameManager::instance.get();
  if (!m || !m->holder || !m->scrollerContent) return false;
  const float width = static_cast<float>(eng::Screen::width());
  for (eng::Transform* child : m->scrollerContent->transform().children()) {
    auto* piece = child->gameObject().GetComponent<nail::DragableUIObject>();
    if (!piece || !piece->isDraggable || !child->gameObject().activeInHierarchy()) continue;
    const eng::Vec2 from = eng::ScreenCentreOf(child->gameObject());
    if (from.x < 10 || from.x > width - 10) continue;  // scrolled out of view
    const eng::Vec2 at = piece->correctPos() + offset;
    // The drag runs frames that may change the list of children, so the loop is left right after
    // it.
    DragScreen(app, from, ScreenOf(*m->holder, {at.x, at.y, 0}));
    return true;
  }
  return false;
}

void SolvePuzzle(eng::App& app, const std::function<eng::Vec2(int)>& offset, double seconds) {
  int placed = 0;
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    // Fetched anew on each pass, as the frames run below may end the game.
    nail::PuzzleGameManager* m = nail::PuzzleGameManager::instance.get();
    if (!m || m->gameOver) return;
    if (!DragPuzzlePiece(app, offset(placed))) {
      app.Frames(1);
      continue;
    }
    // Counts drags, not pieces that stayed put: a piece dragged twice gets two different offsets.
    ++placed;
  }
}

}  // namespace test
