#pragma once
// What every game benchmark starts with: the whole game booted headless at
// 1080 x 1920 (or --screen WxH) in a fresh temporary data folder, logging
// only warnings. The folder goes when the BenchGame goes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "game/game.h"

struct BenchGame {
  eng::AppOptions options;
  std::unique_ptr<eng::App> app;
  std::filesystem::path dir;

  // Reads --screen from the command line; other flags are the caller's.
  BenchGame(int argc, char** argv, const std::string& folder) {
    options.headless = true;
    options.screenWidth = 1080;
    options.screenHeight = 1920;
    options.seed = 1;
    options.logLevel = "warn";
    for (int i = 1; i + 1 < argc; i += 2)
      if (std::string(argv[i]) == "--screen")
        std::sscanf(argv[i + 1], "%dx%d", &options.screenWidth, &options.screenHeight);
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

// The middle value of a list of timings.
inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
