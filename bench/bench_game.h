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
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/play_script.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/decorator/decorator_panels.h"
#include "game/game.h"
#include "game/hand/hand.h"
#include "game/hand/hand_layout.h"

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
