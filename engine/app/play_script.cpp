#include "engine/app/play_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/input.h"

namespace eng {
namespace {

const std::set<std::string>& Verbs() {
  static const std::set<std::string> v{"wait",         "tap",           "press",     "release",
                                       "drag",         "screenshot",    "expect-scene", "expect-active",
                                       "dump-tree",    "dump-prefs",    "quit"};
  return v;
}

size_t ArgCount(const std::string& verb) {
  if (verb == "release" || verb == "quit") return 0;
  if (verb == "drag") return 3;
  return 1;
}

bool ParseSeconds(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && !s.empty() && out >= 0 && std::isfinite(out);
}

}  // namespace

std::optional<PlayScript> PlayScript::Parse(const std::string& text, std::string& error) {
  PlayScript script;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    Command c;
    c.line = number;
    if (!(words >> c.verb) || c.verb[0] == '#') continue;
    std::string w;
    while (words >> w) c.args.push_back(w);
    // A one-argument command takes the rest of the line: object names from
    // the game's texts have spaces ("tap @Pet Spa").
    if (Verbs().count(c.verb) && ArgCount(c.verb) == 1 && c.verb != "wait" && c.args.size() > 1) {
      for (std::size_t i = 1; i < c.args.size(); ++i) c.args[0] += " " + c.args[i];
      c.args.resize(1);
    }
    if (!Verbs().count(c.verb)) {
      error = "line " + std::to_string(number) + ": unknown command '" + c.verb + "'";
      return std::nullopt;
    }
    if (c.args.size() != ArgCount(c.verb)) {
      error = "line " + std::to_string(number) + ": '" + c.verb + "' takes " + std::to_string(ArgCount(c.verb)) +
              " argument(s), got " + std::to_string(c.args.size());
      return std::nullopt;
    }
    double seconds = 0;
    if ((c.verb == "wait" && !ParseSeconds(c.args[0], seconds)) ||
        (c.verb == "drag" && !ParseSeconds(c.args[2], seconds))) {
      error = "line " + std::to_string(number) + ": '" + (c.verb == "wait" ? c.args[0] : c.args[2]) +
              "' is not a number of seconds";
      return std::nullopt;
    }
    script.commands_.push_back(std::move(c));
  }
  return script;
}

std::optional<PlayScript> PlayScript::Load(const std::string& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read script '" + file + "'";
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return Parse(ss.str(), error);
}

PlayScript::Status PlayScript::Fail(const Command& c, const std::string& why) {
  failure_ = "line " + std::to_string(c.line) + ": " + c.verb + ": " + why;
  return Status::Failed;
}

PlayScript::Status PlayScript::BeforeFrame(double dt, const Services& s) {
  while (next_ < commands_.size()) {
    const Command& c = commands_[next_];
    std::string why;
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
      if (waited_ + 1e-6 >= seconds) {
        done();
        continue;
      }
      waited_ += dt;
      return Status::Running;
    }
    if (c.verb == "tap") {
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
    if (c.verb == "release") {
      Input::FeedPointer(last_, false);
      done();
      return Status::Running;
    }
    if (c.verb == "drag") {
      if (step_ == 0) {
        if (!resolve(c.args[0], from_) || !resolve(c.args[1], to_)) return Fail(c, why);
        double seconds = std::strtod(c.args[2].c_str(), nullptr);
        dragFrames_ = std::max(1, static_cast<int>(std::lround(seconds / std::max(dt, 1e-6))));
        last_ = from_;
        Input::FeedPointer(from_, true);
        step_ = 1;
        return Status::Running;
      }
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
    if (c.verb == "expect-scene") {
      std::string active = s.activeScene ? s.activeScene() : "";
      std::string want = c.args[0];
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
  return Status::Finished;
}

}  // namespace eng
