/*
 * Turns the argument list into an AppOptions and builds the usage and help texts. The parser goes
 * through the list once from left to right and matches options by exact spelling; an option with a
 * value also consumes the element after it. The first bad argument ends the parse with a message
 * in error, while fields already filled in stay changed, so out is only meaningful on true. An
 * option given twice keeps its last value. The list must not hold the program's own name, which
 * would be refused as an unknown argument.
 */
#include "engine/app/command_line.h"

#include <charconv>
#include <string>

#include "engine/core/identity.h"

namespace eng {
namespace {

// Succeeds only when the number fills the whole text: "12x", " 12", "+12" and "" all fail, and so
// does a value too large for T. With "12x" out has already become 12, so callers must go by the
// result and not by out.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

std::string UsageText() {
  const std::string& exe = Identity().executable;
  // As many blanks as the name has characters, so the continuation lines start under the first
  // option.
  const std::string pad(exe.size(), ' ');
  return "usage: " + exe + " [--headless] [--screen WxH] [--data-dir DIR] [--seed N]\n" + "       " + pad +
         " [--script FILE] [--frames N] [--fps] [--log-level LEVEL]\n" + "       " + pad +
         " [--no-render] [--renderer opengles2|opengl|software]\n" + "       " + pad +
         " [--safe-area X,Y,W,H] [--help]\n";
}

std::string HelpText() {
  return UsageText() +
         "\n"
         "  --headless          draw off-screen, no window and no sound device; frames\n"
         "                      repeat exactly and the clock steps 1/60 s a frame\n"
         "  --screen WxH        the game's screen (default: fits the display, 730x1334 headless)\n"
         "  --data-dir DIR      keep preferences, pictures and designs in DIR\n"
         "  --seed N            fix the random choices\n"
         "  --script FILE       drive the game with a play script\n"
         "  --frames N          stop after N frames\n"
         "  --fps               show a frame-time overlay\n"
         "  --log-level LEVEL   trace, debug, info, warn, error or off\n"
         "  --no-render         headless frames without drawing (a screenshot still draws)\n"
         "  --renderer NAME     force the window's renderer: opengles2, opengl or software\n"
         "  --safe-area X,Y,W,H the screen's safe area in pixels from the top left\n"
         "  --help              this text\n";
}

bool ParseCommandLine(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value, so the loop's own ++i then steps past it. The next element is taken
    // as it is, even when it starts with dashes.
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--no-render") {
      out.render = false;
    } else if (a == "--fps") {
      out.fps = true;
    } else if (a == "--screen") {
      if (!value(v)) return false;
      auto x = v.find('x');
      int w = 0, h = 0;
      // "800x600" splits at index 3 into 800 and 600. A second 'x' stays in the height part and
      // makes ParseNumber fail.
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 64 ||
          h < 64 || w > 8192 || h > 8192) {
        error = "--screen wants WIDTHxHEIGHT between 64 and 8192, got '" + v + "'";
        return false;
      }
      out.screenWidth = w;
      out.screenHeight = h;
    } else if (a == "--data-dir") {
      if (!value(out.dataDir)) return false;
    } else if (a == "--seed") {
      std::uint64_t s = 0;
      if (!value(v)) return false;
      // The type is unsigned, so a minus sign is refused here too.
      if (!ParseNumber(v, s)) {
        error = "--seed wants a whole number, got '" + v + "'";
        return false;
      }
      out.seed = s;
    } else if (a == "--script") {
      if (!value(out.script)) return false;
    } else if (a == "--frames") {
      if (!value(v)) return false;
      if (!ParseNumber(v, out.frames) || out.frames < 0) {
        error = "--frames wants a whole number, got '" + v + "'";
        return false;
      }
    } else if (a == "--safe-area") {
      if (!value(v)) return false;
      std::array<int, 4> r{};
      size_t at = 0;
      bool ok = true;
      for (int k = 0; k < 4 && ok; ++k) {
        // The first three numbers end at a comma and the fourth at the end of the text, so a fifth
        // number leaves a comma in the last part and fails. A missing comma gives npos, which
        // clears ok before substr is reached.
        const size_t comma = k < 3 ? v.find(',', at) : v.size();
        ok = comma != std::string::npos && ParseNumber(v.substr(at, comma - at), r[static_cast<size_t>(k)]);
        at = comma + 1;
      }
      if (!ok || r[0] < 0 || r[1] < 0 || r[2] < 1 || r[3] < 1) {
        error = "--safe-area wants X,Y,WIDTH,HEIGHT in screen pixels from the top left, got '" + v + "'";
        return false;
      }
      out.safeArea = r;
    } else if (a == "--log-level") {
      if (!value(out.logLevel)) return false;
      static const char* kLevels[] = {"trace", "debug", "info", "warn", "error", "off"};
      bool known = false;
      for (const char* l : kLevels) known |= out.logLevel == l;
      if (!known) {
        error = "--log-level wants trace, debug, info, warn, error or off, got '" + out.logLevel + "'";
        return false;
      }
    } else if (a == "--renderer") {
      if (!value(out.renderer)) return false;
      if (out.renderer != "opengles2" && out.renderer != "opengl" && out.renderer != "software") {
        error = "--renderer wants opengles2, opengl or software, got '" + out.renderer + "'";
        return false;
      }
    } else {
      error = "unknown argument '" + a + "'";
      return false;
    }
  }
  return true;
}

}  // namespace eng
