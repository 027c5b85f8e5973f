// Main-thread CPU time of every screen's frame, the way a player walks
// through the game: home, the two choosers, the decorator's whole hand, one
// nail zoomed (idle, then while painting), the hand decorator, the picture
// flying to the gallery, the picture screen's fireworks, and the gallery
// holding 50 pictures. Each run boots a fresh game; the figures pool every
// run's frames (median and 90th percentile, in ms of main-thread CPU, with
// wall time and the whole process's CPU time beside it, and the median of
// draw calls a frame).
//   build/bench/screen_frame_bench [--runs N] [--screen WxH] [--window 1] [--renderer NAME]
// Headless by default (the software renderer); --window 1 opens a real
// window (under Xvfb: xvfb-run -s "-screen 0 1200x2000x24" ...).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bench_game.h"
#include "engine/app/app.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/render/graphics.h"
#include "game/gallery/picture_store.h"

namespace {

// One screen: a script that brings it up (not measured), then one whose
// frames are measured.
struct Phase {
  const char* name;
  const char* lead;
  const char* measured;
};

const Phase kPhases[] = {
    {"home", "wait 1\nexpect-scene home\n", "wait 3\n"},
    {"hand chooser", "tap @playBtn\nwait 2\nexpect-scene handchooser\n", "wait 2\n"},
    {"nail chooser", "tap @yellowHandBtn\nwait 2\nexpect-scene nailchooser\n", "wait 2\n"},
    {"decorator, whole hand",
     "tap @squovalNailBtn\nwait 0.4\ntap @nextBtn\nwait 2\nexpect-scene naildecorator\nwait 1.8\n", "wait 2\n"},
    {"decorator, nail zoomed", "tap @IndexNailBtn\nwait 3.2\nexpect-active paintToolPanel\n", "wait 2\n"},
    {"decorator, painting", "tap @ColorBtn\nwait 0.5\ntap @1_hong3\nwait 0.4\n",
     "drag 260,450 470,450 0.8\ndrag 470,500 260,500 0.8\ndrag 260,560 470,600 0.8\ndrag 470,650 260,700 0.8\n"},
    {"hand decorator", "tap @nextBtn\nwait 4\nexpect-scene handdecorator\nwait 1\n", "wait 2\n"},
    {"picture flies to gallery",
     "tap @nextBtn\nwait 4\nexpect-scene screenshot\nwait 1\ntap @captureBtn\nwait 2\nexpect-active yesBtn\ntap "
     "@yesBtn\n",
     "wait 1.5\n"},
    {"picture screen, fireworks", "wait 0.2\n", "wait 3\n"},
    {"gallery, 50 pictures", "wait 2.5\ntap @galleryBtn\nwait 1.5\n", "wait 2\n"},
};

struct Samples {
  std::vector<double> cpu, wall, draws, process;
};

// Runs one script to its end; measured frames go into `out`.
bool RunScript(eng::App& app, const char* text, Samples* out, const char* phase) {
  return RunBenchScript(app, text, phase, [&app, out] {
    double c0 = ThreadCpuMs(), p0 = ProcessCpuMs();
    auto w0 = BenchClock::now();
    app.Frame();
    if (out) {
      out->cpu.push_back(ThreadCpuMs() - c0);
      out->process.push_back(ProcessCpuMs() - p0);
      out->wall.push_back(Ms(w0, BenchClock::now()));
      out->draws.push_back(eng::Graphics::drawCallsLastFrame());
    }
  });
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * (v.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = IntFlag(argc, argv, "--runs", 3);
  // Profiling one screen: `perf record -D -1 --control fifo:CTL` with
  // PERF_CTL_FIFO=CTL and --profile NAME samples only that screen's frames.
  std::string profilePhase;
  for (int i = 1; i + 1 < argc; i += 2)
    if (std::string(argv[i]) == "--profile") profilePhase = argv[i + 1];
  std::FILE* perfCtl = nullptr;
  if (const char* fifo = std::getenv("PERF_CTL_FIFO"); fifo && !profilePhase.empty()) perfCtl = std::fopen(fifo, "w");
  std::map<std::string, Samples> all;
  std::string screenText;
  bool window = false;
  for (int run = 0; run < runs; ++run) {
    BenchGame game(argc, argv, "nailsalon-screen-bench");
    window = !game.options.headless;
    // A gallery that is full: 50 pictures saved before the game starts.
    std::filesystem::create_directories(game.dir);
    {
      nail::PictureSizes sz = nail::PictureSizes::ForScreen(game.options.screenWidth, game.options.screenHeight);
      for (int i = 0; i < nail::PictureStore::limitNumberOfImages; ++i) {
        std::vector<std::uint8_t> rgba(static_cast<size_t>(sz.captureWidth) * sz.captureHeight * 4);
        for (size_t p = 0; p < rgba.size(); p += 4) {
          rgba[p] = static_cast<std::uint8_t>(40 + i * 4);
          rgba[p + 1] = static_cast<std::uint8_t>((p / 4 % sz.captureWidth) * 255 / sz.captureWidth);
          rgba[p + 2] = 200;
          rgba[p + 3] = 255;
        }
        nail::PictureStore::Save(game.dir, sz.captureWidth, sz.captureHeight, std::move(rgba));
        nail::PictureStore::WaitForPendingWrites();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // distinct save times
      }
    }
    screenText = std::to_string(game.options.screenWidth) + "x" + std::to_string(game.options.screenHeight);
    if (!game.Start(argv[0])) return 1;
    for (const Phase& ph : kPhases) {
      if (!RunScript(*game.app, ph.lead, nullptr, ph.name)) return 1;
      const bool profiled = perfCtl && profilePhase == ph.name;
      if (profiled) std::fputs("enable\n", perfCtl), std::fflush(perfCtl);
      if (!RunScript(*game.app, ph.measured, &all[ph.name], ph.name)) return 1;
      if (profiled) std::fputs("disable\n", perfCtl), std::fflush(perfCtl);
    }
  }
  std::printf("screen frames at %s, %s, %d runs: main-thread CPU ms (wall ms)\n", screenText.c_str(),
              window ? "window" : "headless", runs);
  std::printf("%-28s %8s %8s %8s %8s %8s %7s %6s\n", "screen", "median", "p90", "wall med", "wall p90", "proc med",
              "frames", "draws");
  for (const Phase& ph : kPhases) {
    const Samples& s = all[ph.name];
    std::printf("%-28s %8.2f %8.2f %8.2f %8.2f %8.2f %7zu %6.0f\n", ph.name, Percentile(s.cpu, 0.5),
                Percentile(s.cpu, 0.9), Percentile(s.wall, 0.5), Percentile(s.wall, 0.9), Percentile(s.process, 0.5),
                s.cpu.size(), Percentile(s.draws, 0.5));
  }
  return 0;
}
