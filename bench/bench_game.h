#pragma once
// What every game benchmark starts with: the whole game booted headless at
// 1080 x 1920 (or --screen WxH) in a fresh temporary data folder, logging
// only warnings. The folder goes when the BenchGame goes. --window 1 opens a
// real window instead (under Xvfb: xvfb-run -s "-screen 0 1200x2000x24" ...),
// drawn by the accelerated renderer or --renderer NAME.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/play_script.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "game/decorator/decorator_panels.h"
#include "game/game.h"
#include "game/hand/hand.h"
#include "game/hand/hand_layout.h"
#include "game/workshop/workshop_store.h"

struct BenchGame {
  eng::AppOptions options;
  std::unique_ptr<eng::App> app;
  std::filesystem::path dir;

  // Reads --screen, --window and --renderer; other flags are the caller's.
  BenchGame(int argc, char** argv, const std::string& folder) {
    options.headless = true;
    options.screenWidth = 1080;
    options.screenHeight = 1920;
    options.seed = 1;
    options.logLevel = "warn";
    for (int i = 1; i + 1 < argc; i += 2) {
      const std::string flag = argv[i];
      if (flag == "--screen") std::sscanf(argv[i + 1], "%dx%d", &options.screenWidth, &options.screenHeight);
      if (flag == "--window") options.headless = std::string(argv[i + 1]) == "0";
      if (flag == "--renderer") options.renderer = argv[i + 1];
    }
    dir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::remove_all(dir);
    options.dataDir = dir.string();
  }
  ~BenchGame() {
    app.reset();
    std::filesystem::remove_all(dir);
  }
  // False (with a line on stderr) when the game would not start.
  bool Start(const char* argv0) {
    eng::SetIdentity(nail::GameIdentity());
    app = std::make_unique<eng::App>(options);
    eng::App* a = app.get();
    app->onBoot = [a] { nail::Boot(*a); };
    if (app->Start(argv0)) return true;
    std::fprintf(stderr, "the game did not start\n");
    return false;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app->Frame();
  }
  // From the boot straight into the nail decorator, zoomed onto the middle
  // finger once the zoom has finished; false (with a line on stderr) when
  // the decorator did not open.
  bool OpenDecoratorOnMiddleNail() {
    Frames(60);
    eng::SceneManager::LoadSceneAsync("naildecorator");
    Frames(150);
    if (!nail::Hand::instance || !nail::PaintToolManager::instance) {
      std::fprintf(stderr, "the nail decorator did not open\n");
      return false;
    }
    nail::Hand::instance->ShowFinger(nail::HandLayout::Get().FocusConfig(nail::Finger::Type::MIDDLE));
    Frames(180);
    return true;
  }
};

// The value after `flag` as a whole number, or `fallback`.
inline int IntFlag(int argc, char** argv, const std::string& flag, int fallback) {
  for (int i = 1; i + 1 < argc; i += 2)
    if (argv[i] == flag) return std::stoi(argv[i + 1]);
  return fallback;
}

// Milliseconds between two readings of the steady clock.
using BenchClock = std::chrono::steady_clock;
inline double Ms(BenchClock::time_point a, BenchClock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// CPU time this thread has used, in ms: what a frame costs the main thread,
// whatever else the machine is doing.
inline double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
// Every thread's CPU time together (the drawing helpers and loaders too).
inline double ProcessCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The middle value of a list of timings.
inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Runs a play script to its end, the way --script would: `frame` runs each
// frame once the script has fed it (app.Frame(), timed or not). False, with
// a line on stderr naming `phase`, when the script fails.
inline bool RunBenchScript(eng::App& app, const char* text, const char* phase, const std::function<void()>& frame) {
  std::string error;
  auto script = eng::PlayScript::Parse(text, error);
  if (!script) {
    std::fprintf(stderr, "%s: %s\n", phase, error.c_str());
    return false;
  }
  eng::PlayScript::Services s;
  s.resolve = [&app](const std::string& t, std::string& why) { return app.ResolveTarget(t, why); };
  s.screenshot = [&app](const std::string& f, std::string& why) { return app.Screenshot(f, why); };
  s.dumpTree = [&app](const std::string& f, std::string& why) { return app.DumpTree(f, why); };
  s.dumpPrefs = [&app](const std::string& f, std::string& why) { return app.DumpPrefs(f, why); };
  s.activeScene = [] {
    eng::Scene* sc = eng::SceneManager::GetActiveScene();
    return sc ? sc->name() : std::string();
  };
  s.isActive = [&app](const std::string& name) {
    std::string why;
    return app.ResolveTarget("@" + name, why).has_value();
  };
  for (int guard = 0; guard < 100000; ++guard) {
    double dt = app.options().headless ? app.frameStep() : std::max(1.0 / 240, app.world().time().deltaTime);
    auto st = script->BeforeFrame(dt, s);
    if (st == eng::PlayScript::Status::Failed) {
      std::fprintf(stderr, "%s: %s\n", phase, script->failure().c_str());
      return false;
    }
    if (st != eng::PlayScript::Status::Running) return true;
    frame();
  }
  return true;
}

// Per-frame figures of one screen: main-thread CPU ms, wall ms, draw calls,
// and the whole process's CPU ms (the drawing helpers and loaders too).
struct FrameSamples {
  std::vector<double> cpu, wall, draws, process;
};

// The value at fraction `p` (0.5: the median) of a list of figures.
inline double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(p * (v.size() - 1) + 0.5)];
}

// Runs a play script to its end; with `out`, every frame it runs is measured
// into it.
inline bool MeasureScript(eng::App& app, const char* text, FrameSamples* out, const char* phase) {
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

// The table screen benchmarks print: one line per screen, in `order`.
inline void PrintScreenTable(const std::string& screen, bool window, int runs, const std::vector<std::string>& order,
                             const std::function<const FrameSamples&(const std::string&)>& samples) {
  std::printf("screen frames at %s, %s, %d runs: main-thread CPU ms (wall ms)\n", screen.c_str(),
              window ? "window" : "headless", runs);
  std::printf("%-28s %8s %8s %8s %8s %8s %7s %6s\n", "screen", "median", "p90", "wall med", "wall p90", "proc med",
              "frames", "draws");
  for (const std::string& name : order) {
    const FrameSamples& s = samples(name);
    std::printf("%-28s %8.2f %8.2f %8.2f %8.2f %8.2f %7zu %6.0f\n", name.c_str(), Percentile(s.cpu, 0.5),
                Percentile(s.cpu, 0.9), Percentile(s.wall, 0.5), Percentile(s.wall, 0.9), Percentile(s.process, 0.5),
                s.cpu.size(), Percentile(s.draws, 0.5));
  }
}

// Profiling one screen: `perf record -D -1 --control fifo:CTL` with
// PERF_CTL_FIFO=CTL and --profile NAME samples only that screen's frames.
struct PerfControl {
  std::string screen;
  std::FILE* fifo = nullptr;
  PerfControl(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; i += 2)
      if (std::string(argv[i]) == "--profile") screen = argv[i + 1];
    if (const char* path = std::getenv("PERF_CTL_FIFO"); path && !screen.empty()) fifo = std::fopen(path, "w");
  }
  // Sampling on (or off) when `name` is the screen profiled.
  void Switch(const std::string& name, bool on) const {
    if (!fifo || name != screen) return;
    std::fputs(on ? "enable\n" : "disable\n", fifo);
    std::fflush(fifo);
  }
};

// One screen: a script that brings it up (not measured), then one whose
// frames are measured. A screen met twice pools both.
struct ScreenPhase {
  const char* name;
  const char* lead;
  const char* measured;
};

// Plays every phase in turn, pooling each screen's measured frames in `all`.
inline bool MeasurePhases(eng::App& app, std::span<const ScreenPhase> phases, const PerfControl& perf,
                          std::map<std::string, FrameSamples>& all) {
  for (const ScreenPhase& ph : phases) {
    if (!MeasureScript(app, ph.lead, nullptr, ph.name)) return false;
    perf.Switch(ph.name, true);
    if (!MeasureScript(app, ph.measured, &all[ph.name], ph.name)) return false;
    perf.Switch(ph.name, false);
  }
  return true;
}

// The screen table of what MeasurePhases pooled, each screen once, in the
// order the phases first meet it.
inline void PrintPhaseTable(const eng::AppOptions& options, int runs, std::span<const ScreenPhase> phases,
                            std::map<std::string, FrameSamples>& all) {
  std::vector<std::string> order;
  for (const ScreenPhase& ph : phases)
    if (std::find(order.begin(), order.end(), ph.name) == order.end()) order.push_back(ph.name);
  const std::string screen = std::to_string(options.screenWidth) + "x" + std::to_string(options.screenHeight);
  PrintScreenTable(screen, !options.headless, runs, order,
                   [&all](const std::string& n) -> const FrameSamples& { return all[n]; });
}

// A screen bench's whole run: `--runs` fresh games, each made ready and
// started by `start`, walked through `phases`, then the table.
inline int RunPhaseBench(int argc, char** argv, const char* dataName, std::span<const ScreenPhase> phases,
                         const std::function<bool(BenchGame&)>& start) {
  const int runs = IntFlag(argc, argv, "--runs", 3);
  const PerfControl perf(argc, argv);
  std::map<std::string, FrameSamples> all;
  eng::AppOptions options;
  for (int run = 0; run < runs; ++run) {
    BenchGame game(argc, argv, dataName);
    options = game.options;
    if (!start(game)) return 1;
    if (!MeasurePhases(*game.app, phases, perf, all)) return 1;
  }
  PrintPhaseTable(options, runs, phases, all);
  return 0;
}

// The workshop's list full: fifty designs as a child leaves them, strokes of
// colour over part of the nail, so the pictures are of a real size.
inline void KeepFiftyDesigns() {
  const int w = nail::WorkshopStore::texWidth, h = nail::WorkshopStore::texHeight;
  for (int d = 0; d < nail::WorkshopStore::limitNumberOfImages; ++d) {
    std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if ((x + y + d * 7) % 97 < 30 || (x - y + 3 * d) % 131 < 12) {
          std::uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
          p[0] = static_cast<std::uint8_t>(40 + d * 4), p[1] = static_cast<std::uint8_t>(x), p[2] = 200, p[3] = 255;
        }
    nail::WorkshopStore::Save(std::move(px), static_cast<nail::WorkshopNailType>(d % 5));
  }
  nail::WorkshopStore::WaitForPendingWrites();
}
