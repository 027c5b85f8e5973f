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
#include "game/game.h"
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
  eng::AppOptions o;
  o.headless = true;
  o.screenWidth = 1080;
  o.screenHeight = 1920;
  o.seed = 1;
  o.logLevel = "warn";
  int frames = 300, finger = 2;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--frames") frames = std::stoi(argv[i + 1]);
    if (a == "--finger") finger = std::stoi(argv[i + 1]);
    if (a == "--screen") std::sscanf(argv[i + 1], "%dx%d", &o.screenWidth, &o.screenHeight);
  }
  auto dir = std::filesystem::temp_directory_path() / "nailsalon-hand-bench";
  std::filesystem::remove_all(dir);
  o.dataDir = dir.string();
  eng::App app(o);
  app.onBoot = [&app] { nail::Boot(app); };
  if (!app.Start(argv[0])) return 1;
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
  std::printf("hand %dx%d, %d frames: whole hand median %.2f ms (p90 %.2f, max %.2f); finger %d zoomed median %.2f ms "
              "(p90 %.2f, max %.2f)\n",
              o.screenWidth, o.screenHeight, frames, whole.median, whole.p90, whole.max, finger, zoomed.median,
              zoomed.p90, zoomed.max);
  std::filesystem::remove_all(dir);
  return 0;
}
