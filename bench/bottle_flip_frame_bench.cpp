// Frame time of a bottle flip in flight beside the home screen's, in one
// run at 1080 x 1920 (update, physics, tweens, particles and drawing):
// main-thread CPU time per frame. The game is met two ways: opened straight
// over home, and the way a child meets it, from the nail decorator's unlock
// panel over a locked pattern (the decorator's screen stays loaded
// underneath). Headless (the software renderer) unless --window 1.
//   build/bottle_flip_frame_bench [--screen WxH] [--frames N] [--window 1] [--renderer NAME]
#include <algorithm>
#include <cstdio>
#include <string>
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

// Throws until `frames` frames of bottles in flight are timed; a game that
// is over is opened again (its scene unloaded and loaded over what is there).
std::vector<double> FlightFrames(BenchGame& game, int frames, int& throws) {
  const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
  std::vector<double> flightMs;
  throws = 0;
  while (static_cast<int>(flightMs.size()) < frames && throws < 40) {
    nail::BottleFlip* g = Game();
    if (!g) break;
    if (g->gameOver) {
      const std::string scene = g->gameObject().scene()->name();
      eng::SceneManager::UnloadSceneAsync(scene);
      eng::SceneManager::LoadSceneAsync(scene, eng::LoadSceneMode::Additive);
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
      flightMs.push_back(TimedFrame(*game.app));
    game.Frames(40);  // the landing and the reset
  }
  return flightMs;
}

// From home to the decorator, a nail zoomed, a locked pattern tapped, and
// the bottle flip chosen among the unlock panel's games.
const char* kOverDecorator =
    "tap @playBtn\nwait 2\ntap @whiteHandBtn\nwait 2\ntap @ovalNailBtn\nwait 0.4\ntap @nextBtn\nwait 2\n"
    "expect-scene naildecorator\nwait 1.8\ntap @IndexNailBtn\nwait 3.2\ntap @PatternBtn\nwait 0.6\ntap @9\n"
    "wait 0.6\nexpect-active UnlockPanel\ntap @gameBtn\nwait 0.6\ntap @bottleFlipBtn\nwait 1\n";

}  // namespace

int main(int argc, char** argv) {
  const int frames = IntFlag(argc, argv, "--frames", 600);
  std::vector<double> homeMs, overHomeMs, overDecoratorMs;
  int homeThrows = 0, decoratorThrows = 0, homeDraws = 0;
  bool headless = true;
  {
    BenchGame game(argc, argv, "nailsalon-bottle-bench");
    headless = game.options.headless;
    if (!game.Start(argv[0])) return 1;
    game.Frames(120);
    eng::Scene* home = eng::SceneManager::GetActiveScene();
    if (!home || home->name() != "home") {
      std::fprintf(stderr, "home did not open\n");
      return 1;
    }
    for (int i = 0; i < frames; ++i) homeMs.push_back(TimedFrame(*game.app));
    // The game opened over home the way the unlock panel does it.
    for (eng::GameObject* root : home->GetRootGameObjects()) root->SetActive(false);
    eng::SceneManager::LoadSceneAsync("flipbottle", eng::LoadSceneMode::Additive);
    game.Frames(60);
    if (!Game()) {
      std::fprintf(stderr, "the bottle flip did not open\n");
      return 1;
    }
    overHomeMs = FlightFrames(game, frames, homeThrows);
    homeDraws = eng::Graphics::drawCallsLastFrame();
  }
  // A fresh game, over the decorator.
  BenchGame game(argc, argv, "nailsalon-bottle-bench");
  if (!game.Start(argv[0])) return 1;
  game.Frames(60);
  if (!RunBenchScript(*game.app, kOverDecorator, "bottle flip over the decorator", [&game] { game.app->Frame(); }))
    return 1;
  if (!Game()) {
    std::fprintf(stderr, "the bottle flip did not open over the decorator\n");
    return 1;
  }
  const std::string variant = Game()->gameObject().scene()->name();
  overDecoratorMs = FlightFrames(game, frames, decoratorThrows);
  if (overHomeMs.empty() || overDecoratorMs.empty()) {
    std::fprintf(stderr, "no bottle flew\n");
    return 1;
  }
  const Stats a = Summarise(homeMs), b = Summarise(overHomeMs), c = Summarise(overDecoratorMs);
  const int sw = game.options.screenWidth, sh = game.options.screenHeight;
  std::printf("%s, main-thread CPU per frame at %dx%d\n", headless ? "headless" : "window", sw, sh);
  std::printf("home frame over %d frames: median %.3f ms, p90 %.3f ms, max %.3f ms\n", frames, a.median, a.p90, a.max);
  std::printf(
      "bottle flip over home in flight, %zu frames (%d throws): median %.3f ms, p90 %.3f ms, max %.3f ms, %d draw "
      "calls\n",
      overHomeMs.size(), homeThrows, b.median, b.p90, b.max, homeDraws);
  std::printf(
      "bottle flip (%s) over the nail decorator in flight, %zu frames (%d throws): median %.3f ms, p90 %.3f ms, max "
      "%.3f ms, %d draw calls\n",
      variant.c_str(), overDecoratorMs.size(), decoratorThrows, c.median, c.p90, c.max,
      eng::Graphics::drawCallsLastFrame());
  return 0;
}
