#pragma once
// The program's command line:
//   <executable> [--headless] [--screen WxH] [--data-dir DIR] [--seed N]
//             [--script FILE] [--frames N] [--fps] [--log-level LEVEL]
//             [--no-render] [--renderer opengles2|opengl|software]
#include <cstdint>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct AppOptions {
  bool headless = false;
  int screenWidth = 0, screenHeight = 0;  // 0: fit the display (or 730x1334 headless)
  std::string dataDir;
  std::optional<std::uint64_t> seed;
  std::string script;
  long frames = -1;  // stop after this many frames; -1: run until quit
  bool fps = false;
  bool help = false;   // --help: print HelpText() and stop
  bool render = true;  // false: frames run without rasterising (headless tests)
  std::string logLevel = "info";
  // The window's drawing backend; empty: the best the platform offers
  // (OpenGL ES 2, then OpenGL, then software). Headless runs ignore it.
  std::string renderer;
  // --safe-area X,Y,W,H: the screen's safe area in screen pixels from the top
  // left (tests of notched phones); unset: the whole screen.
  std::optional<std::array<int, 4>> safeArea;
};

// Fills `out`; on a bad argument returns false with a message in `error`.
bool ParseCommandLine(const std::vector<std::string>& args, AppOptions& out, std::string& error);
std::string UsageText();
// The usage with a line on each option, for --help.
std::string HelpText();

}  // namespace eng
