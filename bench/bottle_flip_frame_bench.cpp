// Frame time of a bottle flip in flight beside the home screen's, in one
// run at 1080 x 1920 (update, physics, tweens, particles and drawing):
// main-thread CPU time per frame. Headless (the software renderer) unless
// --window 1.
//   build/bottle_flip_frame_bench [--screen WxH] [--frames N] [--window 1] [--renderer NAME]
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_game.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "game/minigames/bottleflip/bottle_flip.h"

namespace {

struct Stats {
  double median, p90, max;
};

Stats Summarise(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  auto pct = [&](double p) { return ms[static_cast<size_t>(p * (ms.size() - 1))]; };
  return {pct(0.5), pct(0.9), ms.back()};
}

double TimedFrame(eng::App& app) {
  const double c0 = ThreadCpuMs();
  app.Frame();
  return ThreadCpuMs() - c0;
}

nail::BottleFlip* Game() { return eng::FindObjectOfType<nail::BottleFlip>(); }

}  // namespace

int main(int argc, char** argv) {
  BenchGame game(argc, argv, "nailsalon-bottle-bench");
  const int frames = IntFlag(argc, argv, "--frames", 600);
  if (!game.Start(argv[0])) return 1;
  eng::App& app = *game.app;
  game.Frames(120);
  eng::Scene* home = eng::SceneManager::GetActiveScene();
  if (!home || home->name() != "home") {
    std::fprintf(stderr, "home did not open\n");
    return 1;
  }
  std::vector<double> homeMs;
  for (int i = 0; i < frames; ++i) homeMs.push_back(TimedFrame(app));

  // The game opened over home the way the unlock panel does it.
  for (eng::GameObject* root : home->GetRootGameObjects()) root->SetActive(false);
  eng::SceneManager::LoadSceneAsync("flipbottle", eng::LoadSceneMode::Additive);
  game.Frames(60);
  if (!Game()) {
    std::fprintf(stderr, "the bottle flip did not open\n");
    return 1;
  }
  const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
  std::vector<double> flightMs;
  int throws = 0;
  while (static_cast<int>(flightMs.size()) < frames && throws < 40) {
    nail::BottleFlip* g = Game();
    if (!g || g->gameOver) {
      eng::SceneManager::UnloadSceneAsync("flipbottle");
      eng::SceneManager::LoadSceneAsync("flipbottle", eng::LoadSceneMode::Additive);
      game.Frames(10);
      continue;
    }
    // A medium drag up and to the right, then every frame of the flight.
    eng::Input::FeedPointer({w * 0.3f, h * 0.3f}, true);
    game.Frames(3);
    eng::Input::FeedPointer({w * 0.5f, h * 0.6f}, false);
    game.Frames(2);
    ++throws;
    while (Game() && Game()->isJumping && static_cast<int>(flightMs.size()) < frames)
      flightMs.push_back(TimedFrame(app));
    game.Frames(40);  // the landing and the reset
  }
  const Stats a = Summarise(homeMs), b = Summarise(flightMs);
  std::printf("%s, main-thread CPU per frame\n", game.options.headless ? "headless" : "window");
  std::printf("home frame %dx%d over %d frames: median %.3f ms, p90 %.3f ms, max %.3f ms\n", game.options.screenWidth,
              game.options.screenHeight, frames, a.median, a.p90, a.max);
  std::printf(
      "bottle flip in flight %dx%d over %zu frames (%d throws): median %.3f ms, p90 %.3f ms, max %.3f ms, %d draw "
      "calls\n",
      game.options.screenWidth, game.options.screenHeight, flightMs.size(), throws, b.median, b.p90, b.max,
      eng::Graphics::drawCallsLastFrame());
  return 0;
}
