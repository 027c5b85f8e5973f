// Median frame time of the home screen, headless at 1080x1920, over 600
// frames (update, tweens, drawing everything with the software renderer).
//   build/home_frame_bench [--screen WxH] [--frames N]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/scene.h"
#include "engine/render/graphics.h"
#include "bench_game.h"

int main(int argc, char** argv) {
  BenchGame game(argc, argv, "nailsalon-bench");
  const int frames = IntFlag(argc, argv, "--frames", 600);
  if (!game.Start(argv[0])) return 1;
  eng::App& app = *game.app;
  // Let the start scene hand over to home and the first textures upload.
  game.Frames(120);
  eng::Scene* s = eng::SceneManager::GetActiveScene();
  if (!s || s->name() != "home") {
    std::fprintf(stderr, "home did not open\n");
    return 1;
  }
  std::vector<double> ms;
  ms.reserve(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    app.Frame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  auto pct = [&](double p) { return sorted[static_cast<size_t>(p * (sorted.size() - 1))]; };
  std::printf("home frame %dx%d over %d frames: median %.3f ms, p90 %.3f ms, max %.3f ms, %d draw calls\n",
              game.options.screenWidth, game.options.screenHeight, frames, pct(0.5), pct(0.9), sorted.back(),
              eng::Graphics::drawCallsLastFrame());
  return 0;
}
