// The real game given what it should refuse: bad command lines, broken play
// scripts, and data folders it cannot use. Each gets a clear message and a
// non-zero exit, or a sensible run; never a crash, never a hang.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  bool hung = false;
  std::string log;
};

// Runs the game headless in `dir` with `args` after the usual ones.
Outcome Game(const fs::path& dir, const std::vector<std::string>& args, double seconds = 30) {
  std::vector<std::string> all{"--headless", "--screen", "360x640", "--seed", "3"};
  all.insert(all.end(), args.begin(), args.end());
  test::Child c = test::Spawn(NS_GAME_EXE, all, dir.string());
  Outcome r;
  r.status = test::FinishWithin(c, seconds, &r.log, &r.hung);
  return r;
}

class BadInputTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = test::MakeTempDir("bad-input"); }
  void TearDown() override { fs::remove_all(dir); }
  fs::path Script(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
  }
  fs::path dir;
};

TEST_F(BadInputTest, BadCommandLinesAreRefusedWithTheReason) {
  const std::map<std::vector<std::string>, std::string> cases{
      {{"--screen", "0x0"}, "--screen wants"},
      {{"--screen", "1x1"}, "--screen wants"},
      {{"--screen", "100000x100000"}, "--screen wants"},
      {{"--screen", "widexhigh"}, "--screen wants"},
      {{"--screen", "1080x"}, "--screen wants"},
      {{"--screen", "-1080x1920"}, "--screen wants"},
      {{"--screen"}, "needs a value"},
      {{"--seed", "-1"}, "--seed wants"},
      {{"--seed", "seven"}, "--seed wants"},
      {{"--seed", "99999999999999999999999"}, "--seed wants"},
      {{"--seed", ""}, "--seed wants"},
      {{"--frames", "-1"}, "--frames wants"},
      {{"--frames", "1.5"}, "--frames wants"},
      {{"--frames", "99999999999999999999"}, "--frames wants"},
      {{"--log-level", "loud"}, "--log-level wants"},
      {{"--bogus"}, "unknown argument"},
  };
  for (const auto& [args, says] : cases) {
    SCOPED_TRACE(args[0] + " " + (args.size() > 1 ? args[1] : ""));
    std::vector<std::string> all{"--data-dir", (dir / "data").string()};
    all.insert(all.end(), args.begin(), args.end());
    Outcome r = Game(dir, all, 20);
    EXPECT_FALSE(r.hung);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.log.find(says), std::string::npos) << r.log;
  }
}

// --help is a question, not a mistake: the usage on standard output, exit
// 0, nothing started. An unknown argument prints the usage too, and fails.
TEST_F(BadInputTest, HelpPrintsTheUsageAndStartsNothing) {
  for (const char* flag : {"--help", "-h"}) {
    SCOPED_TRACE(flag);
    const std::string command =
        std::string("'") + NS_GAME_EXE + "' --data-dir '" + (dir / "data").string() + "' " + flag;
    FILE* out = ::popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, out)) text.append(buf, n);
    const int status = ::pclose(out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(text.rfind("usage: nailsalon", 0), 0u) << text;
    EXPECT_NE(text.find("--data-dir DIR"), std::string::npos) << "each option explained";
    EXPECT_FALSE(fs::exists(dir / "data" / "prefs.json")) << "the game did not start";
  }
  Outcome bad = Game(dir, {"--data-dir", (dir / "data").string(), "--hepl"}, 20);
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.log.find("usage: nailsalon"), std::string::npos) << bad.log;
}

TEST_F(BadInputTest, BrokenScriptsStopAtOnceNamingTheLine) {
  fs::create_directory(dir / "folder");
  const std::map<std::string, std::pair<std::string, std::string>> cases{
      {"binary", {"wait 0\n\x01\x7f\xfe\xff tap\n", "line 2: unknown command"}},
      {"nul", {std::string("wait 0\ntap 1,1\0\n", 15), "line 2: holds a NUL byte"}},
      {"long", {"wait 0\ntap @" + std::string(100000, 'x') + "\n", "line 2: longer than 4096"}},
      {"huge wait", {"wait 1e9\n", "longer than the 600 seconds"}},
      {"huge drag", {"drag 10,10 20,20 86400\n", "longer than the 600 seconds"}},
      {"negative wait", {"wait -5\n", "is not a number of seconds"}},
      {"nan wait", {"wait nan\n", "is not a number of seconds"}},
      {"negative drag", {"drag 10,10 20,20 -1\n", "is not a number of seconds"}},
      {"far target", {"tap 1e30,5\n", "is not a place within"}},
      {"nan target", {"drag nan,1 2,2 1\n", "is not a place within"}},
      {"bad target", {"press 12\n", "neither X,Y nor @name"}},
      {"off the screen", {"tap -500,-500\n", "is off the screen"}},
  };
  for (const auto& [name, script] : cases) {
    SCOPED_TRACE(name);
    Outcome r = Game(dir, {"--data-dir", "data", "--script", Script("s.txt", script.first).string()}, 20);
    EXPECT_FALSE(r.hung);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.log.find(script.second), std::string::npos) << r.log.substr(0, 2000);
  }
  for (const char* script : {"folder", "missing.txt"}) {
    Outcome r = Game(dir, {"--data-dir", "data", "--script", (dir / script).string()}, 20);
    EXPECT_EQ(r.status, 1) << script;
    EXPECT_NE(r.log.find("cannot read script"), std::string::npos) << script;
  }
}

TEST_F(BadInputTest, OddButHarmlessScriptsRunToTheirEnd) {
  // Taps at the screen's corners, a zero-second drag, the longest allowed
  // drag cut short by --frames, blank lines and comments: all play.
  Outcome r = Game(dir, {"--data-dir", "data", "--frames", "200", "--script",
                         Script("ok.txt",
                                "\n\n# note\r\ntap 1,1\r\ntap 729,1333\ndrag 1,1 729,1333 0\n"
                                "wait 0\ndrag 10,10 700,1300 600\n")
                             .string()});
  EXPECT_FALSE(r.hung);
  EXPECT_EQ(r.status, 0) << r.log.substr(0, 2000);
}

// A data folder the game cannot create (a file stands in its path, or its
// parent does not exist): it says so once and plays on, saving nothing.
TEST_F(BadInputTest, UnusableDataFolderIsSaidOnceAndTheGamePlaysOn) {
  std::ofstream(dir / "a-file") << "keep me";
  for (const std::string data : {"a-file", "a-file/inside", "/proc/no-such-folder/data"}) {
    SCOPED_TRACE(data);
    Outcome r = Game(dir, {"--data-dir", data, "--frames", "120"});
    EXPECT_FALSE(r.hung);
    EXPECT_EQ(r.status, 0) << r.log.substr(0, 2000);
    int said = 0;
    for (size_t at = r.log.find("data folder"); at != std::string::npos; at = r.log.find("data folder", at + 1)) ++said;
    EXPECT_EQ(said, 1) << r.log.substr(0, 2000);
  }
  std::ifstream in(dir / "a-file");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
}

// What is in a data folder before the run, by name and content.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    out[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return out;
}

// A small tmpfs of our own, mounted for one test (root only).
class SmallDisk : public BadInputTest {
 protected:
  void SetUp() override {
    BadInputTest::SetUp();
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root; skipped";
    data = dir / "disk";
    fs::create_directory(data);
    if (::mount("tmpfs", data.c_str(), "tmpfs", 0, "size=512k,mode=0700") != 0)
      GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno) << "); skipped";
    mounted = true;
    // A player's earlier run: preferences and one kept picture.
    std::ofstream(data / "prefs.json") << "{\n  \"music_key\": 0\n}\n";
    std::ofstream(data / "638000000000000000.png") << "picture";
    std::ofstream(data / "638000000000000000_small.png") << "thumbnail";
  }
  void TearDown() override {
    if (mounted) ::umount2(data.c_str(), MNT_DETACH);
    BadInputTest::TearDown();
  }
  // Plays to a kept picture and back; returns the log.
  Outcome PlayKeepingAPicture() {
    return Game(dir, {"--data-dir", data.string(), "--script", std::string(NS_PROGRAM_SCRIPTS) + "/keep_a_picture.txt"},
                120);
  }
  fs::path data;
  bool mounted = false;
};

TEST_F(SmallDisk, ReadOnlyFolderKeepsWhatWasSavedAndSavesNothingAsIfKept) {
  const auto before = Contents(data);
  ASSERT_EQ(::mount("tmpfs", data.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=512k"), 0);
  Outcome r = PlayKeepingAPicture();
  EXPECT_FALSE(r.hung);
  EXPECT_EQ(r.status, 0) << r.log.substr(r.log.size() > 3000 ? r.log.size() - 3000 : 0);
  EXPECT_NE(r.log.find("cannot be written"), std::string::npos);
  EXPECT_NE(r.log.find("could not be saved"), std::string::npos) << "the picture is said to be lost";
  EXPECT_EQ(Contents(data), before);
}

TEST_F(SmallDisk, FullFolderKeepsWhatWasSavedAndSavesNothingHalfWritten) {
  const auto before = Contents(data);
  {
    // Fill the disk to the last block.
    std::ofstream fill(data / "filler", std::ios::binary);
    std::string block(4096, 'f');
    while (fill.write(block.data(), block.size()) && fill.flush()) {}
  }
  Outcome r = PlayKeepingAPicture();
  EXPECT_FALSE(r.hung);
  EXPECT_EQ(r.status, 0) << r.log.substr(r.log.size() > 3000 ? r.log.size() - 3000 : 0);
  EXPECT_NE(r.log.find("could not be saved"), std::string::npos);
  auto after = Contents(data);
  after.erase("filler");
  after.erase("analytics.jsonl");  // a log that may take what space is left, not a save
  EXPECT_EQ(after, before) << "no new or half-written file, nothing lost";
  for (const auto& e : fs::directory_iterator(data))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

}  // namespace
