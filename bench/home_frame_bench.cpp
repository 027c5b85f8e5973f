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
#include "game/game.h"

int main(int argc, char** argv) {
  eng::AppOptions o;
  o.headless = true;
  o.screenWidth = 1080;
  o.screenHeight = 1920;
  o.seed = 1;
  o.logLevel = "warn";
  int frames = 600;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--frames") frames = std::stoi(argv[i + 1]);
    if (a == "--screen") std::sscanf(argv[i + 1], "%dx%d", &o.screenWidth, &o.screenHeight);
  }
  auto dir = std::filesystem::temp_directory_path() / "nailsalon-bench";
  std::filesystem::remove_all(dir);
  o.dataDir = dir.string();
  eng::App app(o);
  app.onBoot = [&app] { nail::Boot(app); };
  if (!app.Start(argv[0])) return 1;
  // Let the start scene hand over to home and the first textures upload.
  for (int i = 0; i < 120; ++i) app.Frame();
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
              o.screenWidth, o.screenHeight, frames, pct(0.5), pct(0.9), sorted.back(),
              eng::Graphics::drawCallsLastFrame());
  std::filesystem::remove_all(dir);
  return 0;
}
