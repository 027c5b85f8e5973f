/*
 * These tests feed the command-line parser and the play script with text and compare what comes
 * back. The parser tests hand over whole argument lists and read the filled options or the error.
 * The script tests parse first, then call BeforeFrame once per frame until it stops answering
 * Running, with callbacks standing in for the game. The last test runs a script that logs memory
 * peaks and reads the figures back from the captured log.
 */
#include <gtest/gtest.h>

#include "engine/app/command_line.h"
#include "engine/app/play_script.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/platform/memory_peak.h"

#include <cstring>
#include <memory>

namespace {

TEST(CommandLine, ReadsEveryOption) {
  eng::AppOptions o;
  std::string err;
  ASSERT_TRUE(
      eng::ParseCommandLine({"--headless", "--screen", "1080x1920", "--data-dir", "/tmp/d", "--seed", "42", "--script",
                             "s.txt", "--frames", "600", "--fps", "--log-level", "debug", "--renderer", "opengl"},
                            o, err))
      << err;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.screenWidth, 1080);
  EXPECT_EQ(o.screenHeight, 1920);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(*o.seed, 42u);
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.frames, 600);
  EXPECT_TRUE(o.fps);
  EXPECT_EQ(o.logLevel, "debug");
  EXPECT_EQ(o.renderer, "opengl");
}

TEST(CommandLine, RejectsBadArguments) {
  // Each list is a complete command line with one thing wrong: a size without a height, a
  // well-formed size that is still refused, a negative seed, an option with its value left off, an
  // unlisted choice or an unknown option.
  const std::vector<std::vector<std::string>> bad = {
      {"--screen", "1080"},    {"--screen", "10x10"}, {"--seed", "-3"},           {"--frames"},
      {"--log-level", "loud"}, {"--colour"},          {"--renderer", "direct3d"}, {"--renderer"}};
  for (const auto& args : bad) {
    eng::AppOptions o;
    std::string err;
    EXPECT_FALSE(eng::ParseCommandLine(args, o, err)) << args[0];
    EXPECT_FALSE(err.empty());
  }
}

TEST(PlayScript, UnknownCommandsAndBadArgumentsNameTheirLine) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"wait 1\njump @x\n", "line 2: unknown command 'jump'"},
      {"tap\n", "line 1: 'tap' takes 1 argument(s), got 0"},
      {"\n\nwait soon\n", "line 3: 'soon' is not a number of seconds"},
      {"drag @a @b\n", "line 1: 'drag' takes 3 argument(s), got 2"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_FALSE(eng::PlayScript::Parse(c.text, err)) << c.text;
    EXPECT_EQ(err, c.expected);
  }
  std::string err;
  auto ok = eng::PlayScript::Parse("# a comment\nwait 0.5\ntap 365,667\nexpect-scene home\nquit\n", err);
  ASSERT_TRUE(ok) << err;
  // The text has five lines, but the comment is not a command, which leaves four.
  EXPECT_EQ(ok->commands().size(), 4u);

  // Names with spaces: a one-argument command takes the rest of the line.
  auto spaced = eng::PlayScript::Parse("tap @Pet  Spa\nexpect-active Ice Cream Shop\nwait 1 2\n", err);
  EXPECT_FALSE(spaced);
  EXPECT_EQ(err, "line 3: 'wait' takes 1 argument(s), got 2");
  spaced = eng::PlayScript::Parse("tap @Pet Spa\nexpect-active Ice Cream Shop\n", err);
  ASSERT_TRUE(spaced) << err;
  EXPECT_EQ(spaced->commands()[0].args, std::vector<std::string>{"@Pet Spa"});
  EXPECT_EQ(spaced->commands()[1].args, std::vector<std::string>{"Ice Cream Shop"});
}

TEST(PlayScript, RunsCommandsOverFramesAndReportsFailures) {
  std::string err;
  auto script = eng::PlayScript::Parse("wait 0.5\ntap @button\nexpect-scene home\nexpect-active ghost\n", err);
  ASSERT_TRUE(script);
  eng::PlayScript::Services s;
  // A target resolves to a point, or to nullopt with the reason written to why.
  s.resolve = [](const std::string& t, std::string& why) -> std::optional<eng::Vec2> {
    if (t == "@button") return eng::Vec2{10, 20};
    why = "nothing";
    return std::nullopt;
  };
  s.activeScene = [] { return std::string("Home"); };
  s.isActive = [](const std::string&) { return false; };
  // Input is static, so pointer state from an earlier test must be cleared first.
  eng::Input::Reset();
  int frames = 0;
  eng::PlayScript::Status st = eng::PlayScript::Status::Running;
  bool sawDown = false, sawUp = false;
  // The limit of 100 keeps a script that never finishes from hanging the test.
  while (st == eng::PlayScript::Status::Running && frames < 100) {
    st = script->BeforeFrame(1.0 / 60, s);
    eng::Input::BeginFrame();
    // Down and up can show in different frames, so each is remembered once seen.
    sawDown |= eng::Input::GetPointerDown();
    sawUp |= eng::Input::GetPointerUp();
    ++frames;
  }
  EXPECT_TRUE(sawDown && sawUp);
  // The call that returns Failed is counted too: 30 + 2 + 1 = 33. The scene check passes although
  // the script says "home" and the callback "Home".
  EXPECT_EQ(frames, 33) << "30 frames of waiting, the tap's two frames, then the checks";
  EXPECT_EQ(st, eng::PlayScript::Status::Failed);
  EXPECT_EQ(script->failure(), "line 4: expect-active: no active object named 'ghost'");
}

// A bench reads each part of one run's peak: memory-peak logs the peak so far
// and starts a new count, so a big block let go before it no longer counts.
TEST(PlayScript, MemoryPeakLogsEachPartsOwnPeak) {
  std::string err;
  auto script = eng::PlayScript::Parse("memory-peak round 1\nmemory-peak round 2\nwait 0.1\n", err);
  ASSERT_TRUE(script) << err;
  // Taken before the block exists, as the base the first peak is compared with.
  const auto before = eng::MemoryPeak::ResidentMiB();
  {
    constexpr std::size_t kBig = 96u << 20;
    auto block = std::make_unique<char[]>(kBig);
    std::memset(block.get(), 1, kBig);  // resident, not just reserved
  }
  eng::log::StartCapture();
  eng::PlayScript::Services s;
  int frames = 0;
  while (script->BeforeFrame(1.0 / 60, s) == eng::PlayScript::Status::Running) ++frames;
  eng::log::StopCapture();
  // Here the final call is not counted, because the increment runs only after Running: 0.1 s at 60
  // frames a second is 6.
  EXPECT_EQ(frames, 6) << "logging takes no frame of its own";
  std::vector<double> peaks;
  for (const auto& line : eng::log::Captured()) {
    for (const char* label : {"Memory peak round 1: ", "Memory peak round 2: "}) {
      auto at = line.find(label);
      // A line saying "not known" has no number, and std::stod would throw on it.
      if (at != std::string::npos && line.find("not known") == std::string::npos)
        peaks.push_back(std::stod(line.substr(at + std::strlen(label))));
    }
  }
  eng::log::ClearCaptured();
  if (!before) {
    EXPECT_TRUE(peaks.empty());
    GTEST_SKIP() << "this system does not report its peak resident memory";
  }
  ASSERT_EQ(peaks.size(), 2u);
  // The margin is 90 rather than the full 96 MiB because before is itself a peak, and memory in
  // use may have been a little below it when the block was filled.
  EXPECT_GE(peaks[0], *before + 90) << "the block counts in the first part";
  // The script has already run; this call only finds out whether the system can restart the count,
  // without which the two peaks could not differ.
  if (!eng::MemoryPeak::Reset()) GTEST_SKIP() << "this system cannot restart the count";
  EXPECT_LT(peaks[1], peaks[0] - 60) << "the second part does not carry the first one's peak";
}

}  // namespace
