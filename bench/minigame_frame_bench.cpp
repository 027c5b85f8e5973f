// Frame times of the three mini-games mid-play beside the home screen's, in
// one run at 1080x1920 (update, physics, tweens and drawing): memory with
// cards turning, the puzzle with a piece being dragged, the flying game in
// flight. Main-thread CPU time per frame, with wall time beside it.
// Headless (the software renderer) unless --window 1.
//   build/minigame_frame_bench [--screen WxH] [--frames N] [--window 1] [--renderer NAME]
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench_game.h"
#include "engine/app/object_locator.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/graphics.h"
#include "game/minigames/flying/bird.h"
#include "game/minigames/flying/columns.h"
#include "game/minigames/flying/game_controller.h"
#include "game/minigames/memory/memory_scene_manager.h"
#include "game/minigames/puzzle/puzzle_game_manager.h"

namespace {

// Median, 90th percentile and worst of `frames` frames; `play` feeds the
// pointer before each one.
void Measure(BenchGame& game, const char* what, int frames, const std::function<void(int)>& play) {
  std::vector<double> cpu, wall;
  for (int i = 0; i < frames; ++i) {
    play(i);
    const double c0 = ThreadCpuMs();
    const auto w0 = BenchClock::now();
    game.app->Frame();
    cpu.push_back(ThreadCpuMs() - c0);
    wall.push_back(Ms(w0, BenchClock::now()));
  }
  std::sort(cpu.begin(), cpu.end());
  std::sort(wall.begin(), wall.end());
  auto pct = [](const std::vector<double>& v, double p) { return v[static_cast<size_t>(p * (v.size() - 1))]; };
  std::printf("%-8s %dx%d %s over %d frames: CPU median %.3f ms, p90 %.3f, max %.3f; wall median %.3f; %d draw calls\n",
              what, game.options.screenWidth, game.options.screenHeight, game.options.headless ? "headless" : "window",
              frames, pct(cpu, 0.5), pct(cpu, 0.9), cpu.back(), pct(wall, 0.5), eng::Graphics::drawCallsLastFrame());
}

bool Open(BenchGame& game, const char* scene, double settle) {
  eng::SceneManager::LoadSceneAsync(scene);
  game.Frames(3 + static_cast<int>(settle * 60));
  eng::Scene* s = eng::SceneManager::GetActiveScene();
  if (s && eng::SceneManager::RegisteredName(s->name()) == eng::SceneManager::RegisteredName(scene)) return true;
  std::fprintf(stderr, "%s did not open\n", scene);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  BenchGame game(argc, argv, "nailsalon-minigame-bench");
  const int frames = IntFlag(argc, argv, "--frames", 600);
  if (!game.Start(argv[0])) return 1;
  game.Frames(120);
  Measure(game, "home", frames, [](int) {});

  // Memory: after the first look, a card is touched every 0.6 s.
  if (!Open(game, "memory", 3)) return 1;
  Measure(game, "memory", frames, [](int i) {
    auto* m = eng::FindObjectOfType<nail::MemorySceneManager>();
    if (!m || m->cards.empty()) return;
    eng::GameObject* card = m->cards[static_cast<size_t>(i / 36) % m->cards.size()].get();
    eng::Input::FeedPointer(eng::ScreenCentreOf(*card), i % 36 == 0);
  });

  // Puzzle: once dealt, a piece is dragged round the board and let go.
  if (!Open(game, "puzzle", 5)) return 1;
  Measure(game, "puzzle", frames, [&](int i) {
    auto* m = nail::PuzzleGameManager::instance.get();
    if (!m || !m->scrollerContent || m->scrollerContent->transform().childCount() == 0) return;
    const int phase = i % 120;
    static eng::Vec2 from;
    if (phase == 0) from = eng::ScreenCentreOf(m->scrollerContent->transform().GetChild(0)->gameObject());
    const float w = static_cast<float>(game.options.screenWidth), h = static_cast<float>(game.options.screenHeight);
    const eng::Vec2 to{w * (0.3f + 0.4f * (phase % 60) / 60.0f), h * 0.6f};
    eng::Input::FeedPointer(phase < 10 ? from : to, phase < 100);
  });

  // Flying: in flight, touched whenever the flyer sinks below the gap.
  if (!Open(game, "FlappyBird", 1)) return 1;
  Measure(game, "flying", frames, [](int i) {
    auto* bird = eng::FindObjectOfType<nail::Bird>();
    auto* pool = eng::FindObjectOfType<nail::ColumnPool>();
    if (!bird || !pool || !bird->rb2d) return;
    float gap = 0, nearest = 1e9f;
    for (const auto& pair : pool->columns) {
      const eng::Vec3 p = pair->transform().position();
      if (p.x > bird->transform().position().x - 1 && p.x < nearest) nearest = p.x, gap = p.y;
    }
    const bool low = bird->transform().position().y < gap && bird->rb2d->velocity().y < 0;
    eng::Input::FeedPointer({540, 900}, i == 0 || (i % 2 == 0 && low));
  });
  return 0;
}
