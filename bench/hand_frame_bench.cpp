// Frame times of the decorator's hand, headless: the whole hand, and one
// finger zoomed to full size (the painting view), where the hand picture is
// drawn turned and magnified.
//   build/bench/hand_frame_bench [--screen WxH] [--frames N] [--finger 0..4]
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
#include "game/hand/hand.h"
#include "game/hand/hand_layout.h"

namespace {

struct Stats {
  double median, p90, max;
};

Stats Measure(eng::App& app, int frames) {
  std::vector<double> ms;
  for (int i = 0; i < frames; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    app.Frame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms[static_cast<size_t>(0.9 * (ms.size() - 1))], ms.back()};
}

}  // namespace

int main(int argc, char** argv) {
  BenchGame game(argc, argv, "nailsalon-hand-bench");
  const int frames = IntFlag(argc, argv, "--frames", 300), finger = IntFlag(argc, argv, "--finger", 2);
  if (!game.Start(argv[0])) return 1;
  eng::App& app = *game.app;
  for (int i = 0; i < 120; ++i) app.Frame();
  eng::SceneManager::LoadSceneAsync("naildecorator");
  for (int i = 0; i < 130; ++i) app.Frame();  // the opening
  if (!nail::Hand::instance) {
    std::fprintf(stderr, "the decorator's hand did not appear\n");
    return 1;
  }
  Stats whole = Measure(app, frames);
  auto f = static_cast<nail::Finger::Type>(finger);
  nail::Hand::instance->ShowFinger(nail::HandLayout::Get().FocusConfig(f));
  for (int i = 0; i < 200; ++i) app.Frame();
  Stats zoomed = Measure(app, frames);
  std::printf(
      "hand %dx%d, %d frames: whole hand median %.2f ms (p90 %.2f, max %.2f); finger %d zoomed median %.2f ms "
      "(p90 %.2f, max %.2f)\n",
      game.options.screenWidth, game.options.screenHeight, frames, whole.median, whole.p90, whole.max, finger,
      zoomed.median, zoomed.p90, zoomed.max);
  return 0;
}
