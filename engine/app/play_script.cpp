/*
 * Reads a play script and plays it into the game's pointer input, frame by frame. Load reads the
 * file and hands its text to Parse, which checks the commands up front and keeps their line
 * numbers for messages. BeforeFrame is then called once a frame: it resumes at next_, with step_
 * and waited_ holding the progress within that command, and returns when a command needs a frame
 * to pass. Commands that need none run on within the same call. Names are looked up through the
 * Services callbacks only when a command runs, so an object need not exist when the script is
 * parsed.
 */
#include "engine/app/play_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/memory_peak.h"

namespace eng {
namespace {

// A verb added here also needs a branch in BeforeFrame; without one it parses and then fails as
// "not handled".
const std::set<std::string>& Verbs() {
  static const std::set<std::string> v{"wait",         "tap",           "press",     "release",    "drag", "screenshot",
                                       "expect-scene", "expect-active", "dump-tree", "dump-prefs", "memory-peak",
                                       "quit"};
  return v;
}

// Answers 1 for unknown words as well, so Parse checks Verbs() separately.
size_t ArgCount(const std::string& verb) {
  if (verb == "release" || verb == "quit") return 0;
  if (verb == "drag") return 3;
  return 1;
}

// The isfinite test is needed because strtod also reads "inf", which would pass as a number not
// below zero. Empty text needs its own test, since strtod then leaves end on the terminator.
bool ParseSeconds(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && !s.empty() && out >= 0 && std::isfinite(out);
}

// "X,Y" in reference pixels, both finite and within a sane distance of the
// screen; "@name" and "#tag" are looked up when the command runs.
bool CheckTarget(const std::string& t, std::string& why) {
  // A lone "@" or "#" names nothing and falls through to the error at the end.
  if (t.size() > 1 && (t[0] == '@' || t[0] == '#')) return true;
  const auto comma = t.find(',');
  if (comma != std::string::npos) {
    const std::string xs = t.substr(0, comma), ys = t.substr(comma + 1);
    char *endX = nullptr, *endY = nullptr;
    const double x = std::strtod(xs.c_str(), &endX), y = std::strtod(ys.c_str(), &endY);
    if (!xs.empty() && !ys.empty() && *endX == '\0' && *endY == '\0') {
      if (std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= PlayScript::kMaxCoordinate &&
          std::fabs(y) <= PlayScript::kMaxCoordinate)
        return true;
      why = "target '" + t + "' is not a place within " + std::to_string(static_cast<int>(PlayScript::kMaxCoordinate)) +
            " pixels of the screen";
      return false;
    }
  }
  why = "target '" + t + "' is neither X,Y nor @name nor #tag";
  return false;
}

// A line as it goes into an error message: printable, and not all of it.
std::string Printable(const std::string& text) {
  std::string out;
  // The cut counts bytes, and each byte of a non-ASCII character becomes its own '?'.
  for (unsigned char c : text.substr(0, 80)) out += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
  return text.size() > 80 ? out + "..." : out;
}

}  // namespace

std::optional<PlayScript> PlayScript::Parse(const std::string& text, std::string& error) {
  PlayScript script;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // getline leaves the carriage return of a CRLF line ending in place.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto lineError = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    };
    if (line.size() > kMaxLineLength) return lineError("longer than " + std::to_string(kMaxLineLength) + " characters");
    if (line.find('\0') != std::string::npos) return lineError("holds a NUL byte; is this a text file?");
    std::istringstream words(line);
    Command c;
    c.line = number;
    // Skips blank lines and comments. Only the first word is tested, so the '#' in "tap #tag"
    // still marks a target.
    if (!(words >> c.verb) || c.verb[0] == '#') continue;
    std::string w;
    while (words >> w) c.args.push_back(w);
    // A one-argument command takes the rest of the line: object names from
    // the game's texts have spaces ("tap @Pet Spa").
    if (Verbs().count(c.verb) && ArgCount(c.verb) == 1 && c.verb != "wait" && c.args.size() > 1) {
      // Words are joined by one space each, so a run of blanks inside a name shrinks to a single
      // one.
      for (std::size_t i = 1; i < c.args.size(); ++i) c.args[0] += " " + c.args[i];
      c.args.resize(1);
    }
    if (!Verbs().count(c.verb)) return lineError("unknown command '" + Printable(c.verb) + "'");
    if (c.args.size() != ArgCount(c.verb)) {
      error = "line " + std::to_string(number) + ": '" + c.verb + "' takes " + std::to_string(ArgCount(c.verb)) +
              " argument(s), got " + std::to_string(c.args.size());
      return std::nullopt;
    }
    double seconds = 0;
    // The argument count was checked above, so args[2] exists for a drag. For other verbs seconds
    // stays 0 and passes the limit below.
    if ((c.verb == "wait" && !ParseSeconds(c.args[0], seconds)) ||
        (c.verb == "drag" && !ParseSeconds(c.args[2], seconds))) {
      return lineError("'" + Printable(c.verb == "wait" ? c.args[0] : c.args[2]) + "' is not a number of seconds");
    }
    // A script that means to wait this long is wrong, not patient.
    if (seconds > kMaxSeconds)
      return lineError(Printable(c.verb) + " of " + Printable(c.verb == "wait" ? c.args[0] : c.args[2]) +
                       " seconds is longer than the " + std::to_string(static_cast<int>(kMaxSeconds)) +
                       " seconds a command may take");
    if (c.verb == "tap" || c.verb == "press" || c.verb == "drag") {
      std::string why;
      for (size_t i = 0; i < (c.verb == "drag" ? 2u : 1u); ++i)
        if (!CheckTarget(c.args[i], why)) return lineError(Printable(why));
    }
    script.commands_.push_back(std::move(c));
  }
  return script;
}

std::optional<PlayScript> PlayScript::Load(const std::string& file, std::string& error) {
  // Regular files only (a folder or a FIFO would read as nothing or wait).
  // The script is the caller's own, so a link to it is followed.
  std::error_code ec;
  auto real = std::filesystem::canonical(file, ec);
  auto bytes = ec ? std::nullopt : ReadFileBytes(real, kMaxFileBytes);
  if (!bytes) {
    error = "cannot read script '" + file + "' (missing, not a regular file, or larger than " +
            std::to_string(kMaxFileBytes >> 20) + " MB)";
    return std::nullopt;
  }
  return Parse(std::string(bytes->begin(), bytes->end()), error);
}

// Leaves next_ on the failed command, so another call would try it again; App::Frame stops calling
// once it has seen Failed.
PlayScript::Status PlayScript::Fail(const Command& c, const std::string& why) {
  failure_ = "line " + std::to_string(c.line) + ": " + c.verb + ": " + why;
  return Status::Failed;
}

// App::Frame calls this before Input::BeginFrame and the world's step, so dumps and screenshots
// show the state the previous frame left.
PlayScript::Status PlayScript::BeforeFrame(double dt, const Services& s) {
  while (next_ < commands_.size()) {
    const Command& c = commands_[next_];
    std::string why;
    // Clears the progress so that the next command starts from zero. The reference c still names
    // the finished command afterwards.
    auto done = [&] {
      ++next_;
      step_ = 0;
      waited_ = 0;
    };
    auto resolve = [&](const std::string& target, Vec2& out) {
      auto p = s.resolve ? s.resolve(target, why) : std::nullopt;
      if (!p) return false;
      out = *p;
      return true;
    };
    if (c.verb == "wait") {
      double seconds = std::strtod(c.args[0].c_str(), nullptr);
      // The small allowance absorbs rounding in the summed dt. "wait 0.5" at 1/60 s lets 30 frames
      // pass, and the 31st call goes on to the next command; without it the sum could fall just
      // short and cost one more frame. "wait 0" costs no frame.
      if (waited_ + 1e-6 >= seconds) {
        done();
        continue;
      }
      waited_ += dt;
      return Status::Running;
    }
    if (c.verb == "tap") {
      // A tap takes two frames, down and then up. The target is looked up only for the first, so
      // the release lands on the same point even if the object has moved.
      if (step_ == 0) {
        if (!resolve(c.args[0], last_)) return Fail(c, why);
        Input::FeedPointer(last_, true);
        step_ = 1;
        return Status::Running;
      }
      Input::FeedPointer(last_, false);
      done();
      return Status::Running;
    }
    if (c.verb == "press") {
      if (!resolve(c.args[0], last_)) return Fail(c, why);
      Input::FeedPointer(last_, true);
      done();
      return Status::Running;
    }
    // Lets go where the last press, tap or drag left the pointer.
    if (c.verb == "release") {
      Input::FeedPointer(last_, false);
      done();
      return Status::Running;
    }
    if (c.verb == "drag") {
      if (step_ == 0) {
        if (!resolve(c.args[0], from_) || !resolve(c.args[1], to_)) return Fail(c, why);
        double seconds = std::strtod(c.args[2].c_str(), nullptr);
        // Half a second at 1/60 s gives 30 moves, or 32 frames with the press and the release. The
        // count is fixed from the first frame's dt, and both lower bounds keep the divisions here
        // and below away from zero.
        dragFrames_ = std::max(1, static_cast<int>(std::lround(seconds / std::max(dt, 1e-6))));
        last_ = from_;
        Input::FeedPointer(from_, true);
        step_ = 1;
        return Status::Running;
      }
      // step_ runs from 1 to dragFrames_, so the last move has t = 1 and reaches to_ while still
      // held; the release follows in a frame of its own.
      if (step_ <= dragFrames_) {
        float t = static_cast<float>(step_) / static_cast<float>(dragFrames_);
        last_ = from_ + (to_ - from_) * t;
        Input::FeedPointer(last_, true);
        ++step_;
        return Status::Running;
      }
      Input::FeedPointer(to_, false);
      done();
      return Status::Running;
    }
    if (c.verb == "screenshot") {
      // A callback that is not set counts as a failure, with an empty reason.
      if (!s.screenshot || !s.screenshot(c.args[0], why)) return Fail(c, why);
      done();
      continue;
    }
    if (c.verb == "dump-tree") {
      if (!s.dumpTree || !s.dumpTree(c.args[0], why)) return Fail(c, why);
      done();
      continue;
    }
    if (c.verb == "dump-prefs") {
      if (!s.dumpPrefs || !s.dumpPrefs(c.args[0], why)) return Fail(c, why);
      done();
      continue;
    }
    if (c.verb == "memory-peak") {
      // The peak since the start or the last memory-peak, then a new count.
      const auto mib = MemoryPeak::ResidentMiB();
      // Must come after the reading above, which it would otherwise wipe out.
      const bool reset = MemoryPeak::Reset();
      if (!mib)
        log::info("Memory peak {}: not known on this system", c.args[0]);
      else
        log::info("Memory peak {}: {:.1f} MiB{}", c.args[0], *mib,
                  reset ? "" : " (cannot restart the count here: later peaks include this one)");
      done();
      continue;
    }
    if (c.verb == "expect-scene") {
      std::string active = s.activeScene ? s.activeScene() : "";
      std::string want = c.args[0];
      // Scene names are compared without regard to case, but the message shows both as written.
      // The unsigned char matters because tolower is undefined for negative values.
      auto lower = [](std::string v) {
        std::transform(v.begin(), v.end(), v.begin(), [](unsigned char ch) { return std::tolower(ch); });
        return v;
      };
      if (lower(active) != lower(want))
        return Fail(c, "expected scene '" + want + "', the active scene is '" + active + "'");
      done();
      continue;
    }
    if (c.verb == "expect-active") {
      // The name is passed on as written, so it takes no leading '@' as a tap target does.
      if (!s.isActive || !s.isActive(c.args[0])) return Fail(c, "no active object named '" + c.args[0] + "'");
      done();
      continue;
    }
    if (c.verb == "quit") {
      done();
      return Status::Quit;
    }
    return Fail(c, "not handled");
  }
  // An empty script ends up here on its first call.
  return Status::Finished;
}

}  // namespace eng
