// What opening the gallery costs the frames a child sees, with the full 50
// pictures stored: the frame of the tap (the panel is built), the next one
// (its cells are made), and the slowest of the half second after, against
// an ordinary frame of the picture screen and a frame of the open gallery
// once everything is in place (what drawing it costs). With --each 1, every
// frame of the first half second, one a line: the median and the worst of
// the runs, in wall time and in the main thread's CPU time (in a window the
// wall time also holds the wait for the screen's refresh).
//   build/bench/gallery_open_bench [--screen WxH] [--runs N] [--each 1]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench_game.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/ui/selectable.h"
#include "game/core/resource_loader.h"
#include "game/gallery/gallery_panel.h"
#include "game/gallery/picture_store.h"

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

int main(int argc, char** argv) {
  BenchGame game(argc, argv, "nailsalon-gallery-bench");
  const int runs = IntFlag(argc, argv, "--runs", 9);
  const bool each = IntFlag(argc, argv, "--each", 0) != 0;
  constexpr int kAfter = 30;
  if (!game.Start(argv[0])) return 1;
  eng::App& app = *game.app;
  game.Frames(60);
  eng::SceneManager::LoadSceneAsync("screenshot");
  game.Frames(150);
  // Fifty pictures as the game saves them (a varied capture, so the JPEGs
  // are of a real size).
  std::vector<std::uint8_t> capture(558 * 992 * 4);
  for (size_t i = 0; i < capture.size(); ++i) capture[i] = static_cast<std::uint8_t>((i * 7 + i / 2231) & 0xff);
  for (int i = 0; i < 50; ++i) nail::PictureStore::Save(eng::DataFolder::Path(), 558, 992, capture);
  nail::PictureStore::WaitForPendingWrites();
  std::printf("%zu pictures stored\n", nail::ResourceLoader::GetFiles().size());
  eng::GameObject* btn = eng::FindObject("galleryBtn");
  if (!btn) {
    std::fprintf(stderr, "the picture scene did not open\n");
    return 1;
  }
  double lastCpu = 0;  // the main thread's CPU time of the last frameMs()
  auto frameMs = [&] {
    auto t0 = Clock::now();
    const double c0 = ThreadCpuMs();
    app.Frame();
    lastCpu = ThreadCpuMs() - c0;
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  };
  std::vector<double> plain, tapFrame, nextFrame, worstAfter, steady, steadyCpu;
  // The tap's frame, the next, then kAfter more.
  std::vector<std::vector<double>> byFrame(kAfter + 2), byFrameCpu(kAfter + 2);
  double worstEver = 0;
  for (int r = 0; r < runs; ++r) {
    game.Frames(10);
    plain.push_back(frameMs());
    auto t0 = Clock::now();
    const double c0 = ThreadCpuMs();
    btn->GetComponent<eng::Button>()->onClick.Invoke();
    double tap = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    const double tapCpu = ThreadCpuMs() - c0;
    tap += frameMs();
    tapFrame.push_back(tap);
    byFrame[0].push_back(tap);
    byFrameCpu[0].push_back(tapCpu + lastCpu);
    nextFrame.push_back(frameMs());
    byFrame[1].push_back(nextFrame.back());
    byFrameCpu[1].push_back(lastCpu);
    double worst = 0;
    for (int i = 0; i < kAfter; ++i) {
      const double ms = frameMs();
      byFrame[static_cast<size_t>(i) + 2].push_back(ms);
      byFrameCpu[static_cast<size_t>(i) + 2].push_back(lastCpu);
      worst = std::max(worst, ms);
    }
    worstAfter.push_back(worst);
    worstEver = std::max({worstEver, worst, tap, nextFrame.back()});
    game.Frames(30);
    steady.push_back(frameMs());  // the open gallery, everything in place: the cost of drawing it
    steadyCpu.push_back(lastCpu);
    auto* panel = eng::FindObjectOfType<nail::GalleryPanelManager>();
    if (!panel || panel->fileInfos().size() != 50) {
      std::fprintf(stderr, "the gallery did not list the 50 pictures\n");
      return 1;
    }
    eng::Destroy(&panel->gameObject());
    game.Frames(5);
  }
  std::printf("screen %dx%d, %d runs, median ms:\n", game.options.screenWidth, game.options.screenHeight, runs);
  std::printf("  ordinary frame          %7.2f\n", Median(plain));
  std::printf("  frame of the tap        %7.2f\n", Median(tapFrame));
  std::printf("  frame after             %7.2f\n", Median(nextFrame));
  std::printf("  slowest of next %d      %7.2f\n", kAfter, Median(worstAfter));
  std::printf("  slowest frame, any run  %7.2f\n", worstEver);
  std::printf("  gallery open, settled   %7.2f\n", Median(steady));
  if (each) {
    auto worstOf = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
    // Per run, the slowest of frames 2 to kAfter + 1 after the tap.
    std::vector<double> laterWall(static_cast<size_t>(runs), 0), laterCpu(static_cast<size_t>(runs), 0);
    for (size_t i = 2; i < byFrame.size(); ++i)
      for (size_t r = 0; r < static_cast<size_t>(runs); ++r) {
        laterWall[r] = std::max(laterWall[r], byFrame[i][r]);
        laterCpu[r] = std::max(laterCpu[r], byFrameCpu[i][r]);
      }
    std::printf("  frame                  wall median  worst   cpu median  worst\n");
    auto line = [&](const char* name, const std::vector<double>& wall, const std::vector<double>& cpu) {
      std::printf("  %-22s %7.2f %7.2f %9.2f %7.2f\n", name, Median(wall), worstOf(wall), Median(cpu), worstOf(cpu));
    };
    char name[40];
    for (size_t i = 0; i < byFrame.size(); ++i) {
      std::snprintf(name, sizeof name, "%2zu after the tap", i);
      line(name, byFrame[i], byFrameCpu[i]);
    }
    std::snprintf(name, sizeof name, "slowest of 2-%d", kAfter + 1);
    line(name, laterWall, laterCpu);
    line("settled", steady, steadyCpu);
  }
  return 0;
}
