// The real game, run as a child process: a play script that decorates a hand
// and keeps a picture, and a game killed right after yes.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/image_codec.h"
#include "support/child_process.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;
using test::Child;
using test::WaitForLine;

Child Spawn(const std::vector<std::string>& args, const std::string& cwd = {}) {
  return test::Spawn(NS_GAME_EXE, args, cwd);
}

// Callers append their own --script pair to this list. The restart in the kill test builds a
// separate list, with no script or seed and only three frames.
std::vector<std::string> GameArgs(const fs::path& data, const std::string& screen) {
  return {"--headless", "--no-render", "--screen", screen, "--seed", "3", "--data-dir", data.string()};
}

// The defaults mean "nothing readable": a missing or very short file stays 0 by 0 and incomplete,
// so the tests' checks fail on it without a special case.
struct Picture {
  int width = 0, height = 0;
  bool complete = false;  // JPEG from its start marker to its end marker
};

Picture Read(const fs::path& file) {
  Picture p;
  auto bytes = eng::ReadFileBytes(file);
  // Four bytes are the least that can hold both two-byte markers without overlap, and the check
  // keeps the size() - 2 index below in range.
  if (!bytes || bytes->size() < 4) return p;
  const auto& b = *bytes;
  // Only the first two and last two bytes are looked at. A file cut off in the middle would lack
  // the closing FF D9 even if its header still gave a size, so the tests check this flag as well
  // as the dimensions.
  p.complete = b[0] == 0xFF && b[1] == 0xD8 && b[b.size() - 2] == 0xFF && b[b.size() - 1] == 0xD9;
  eng::Image img = eng::DecodeImage(b);
  p.width = img.width;
  p.height = img.height;
  return p;
}

// The picture files in a data folder, by name.
std::set<std::string> PictureFiles(const fs::path& data) {
  std::set<std::string> names;
  // This form of the iterator throws when the folder does not exist, so the game must have created
  // its data folder before this is called.
  for (const auto& e : fs::directory_iterator(data)) {
    const std::string n = e.path().filename().string();
    // The match is anywhere in the name, so a temporary name such as "a.png.tmp-1" is listed too.
    // The kill test skips such names straight after the kill, but counts them after the restart.
    if (n.find(".png") != std::string::npos) names.insert(n);
  }
  return names;
}

TEST(PictureProgramTest, APlayedPictureIsSavedAtTheScreensSizes) {
  // The script refuses its first picture and keeps its second.
  struct Case {
    const char* screen;
    // The small picture keeps the full one's proportions at width 201: 778 * 201 / 558 is about
    // 280.2, giving 280, and 744 * 201 / 558 is 268.
    int fullH, thumbH;
  };
  const Case cases[] = {{"1080x1920", 778, 280}, {"1536x2048", 744, 268}};
  std::vector<std::thread> runs;
  // Sized before the threads start, so each thread writes only its own slot and no lock is needed.
  // The results are checked on the main thread after the joins.
  std::vector<std::string> failures(std::size(cases));
  std::vector<fs::path> dirs;
  for (const Case& c : cases) dirs.push_back(test::MakeTempDir(std::string("played-") + c.screen));
  for (size_t i = 0; i < std::size(cases); ++i) {
    runs.emplace_back([&, i] {
      auto args = GameArgs(dirs[i] / "data", cases[i].screen);
      args.insert(args.end(), {"--script", std::string(NS_PROGRAM_SCRIPTS) + "/take_picture.txt"});
      Child c = Spawn(args, dirs[i].string());
      if (test::Finish(c) != 0) failures[i] = "the play script failed";
    });
  }
  for (auto& t : runs) t.join();
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].screen);
    EXPECT_EQ(failures[i], "");
    auto files = PictureFiles(dirs[i] / "data");
    // This has to stop the test on a wrong count, because the next line dereferences both ends of
    // the set.
    ASSERT_EQ(files.size(), 2u) << "one pair: the refused picture wrote nothing";
    // The set is sorted and '.' comes before '_', so "a.png" is first and "a_small.png" last.
    // Taking four characters off the full name removes ".png".
    const std::string full = *files.begin(), thumb = *files.rbegin();
    EXPECT_EQ(thumb, full.substr(0, full.size() - 4) + "_small.png");
    Picture f = Read(dirs[i] / "data" / full), s = Read(dirs[i] / "data" / thumb);
    EXPECT_TRUE(f.complete && s.complete);
    EXPECT_EQ(f.width, 558);
    EXPECT_EQ(f.height, cases[i].fullH);
    EXPECT_EQ(s.width, 201);
    EXPECT_EQ(s.height, cases[i].thumbH);
    fs::remove_all(dirs[i]);
  }
}

TEST(PictureProgramTest, AGameKilledRightAfterYesLeavesNoHalfPicture) {
  // Kill at several moments after the save starts; each run has its folder.
  const int delaysMs[] = {0, 1, 2, 4, 8, 16, 40, 200};
  std::vector<fs::path> dirs;
  for (int d : delaysMs) dirs.push_back(test::MakeTempDir("killed-" + std::to_string(d)));
  std::vector<std::string> failures(std::size(delaysMs));
  std::vector<std::thread> runs;
  for (size_t i = 0; i < std::size(delaysMs); ++i) {
    runs.emplace_back([&, i] {
      auto args = GameArgs(dirs[i] / "data", "360x640");
      args.insert(args.end(), {"--script", std::string(NS_PROGRAM_SCRIPTS) + "/keep_a_picture.txt"});
      Child c = Spawn(args, dirs[i].string());
      std::string log;
      // A missing line is only noted here. The kill and Finish still run, so the child is ended
      // before the main thread reports the failure.
      if (!WaitForLine(c, "Saving picture", log)) failures[i] = "the game never saved: " + log;
      // The delay counts from when the test sees the log line, so 0 means as soon as it is read,
      // not the exact instant the save began.
      std::this_thread::sleep_for(std::chrono::milliseconds(delaysMs[i]));
      kill(c.pid, SIGKILL);
      // The exit status is ignored, since a process ended by SIGKILL has no normal exit to check.
      test::Finish(c);
    });
  }
  for (auto& t : runs) t.join();
  for (size_t i = 0; i < std::size(delaysMs); ++i) {
    SCOPED_TRACE("killed " + std::to_string(delaysMs[i]) + " ms after yes");
    const fs::path data = dirs[i] / "data";
    ASSERT_EQ(failures[i], "");
    // Straight after the kill: whatever sits at a picture's name is whole.
    for (const auto& name : PictureFiles(data)) {
      if (name.find(".tmp-") != std::string::npos) continue;
      Picture p = Read(data / name);
      EXPECT_TRUE(p.complete && p.width > 0) << name << " is cut short";
    }
    // The next start puts things right: both files or neither.
    Child again =
        Spawn({"--headless", "--no-render", "--screen", "360x640", "--data-dir", data.string(), "--frames", "3"});
    EXPECT_EQ(test::Finish(again), 0);
    auto files = PictureFiles(data);
    // No files at all is a valid outcome, as an early kill can come before either picture is in
    // place. One file, or a leftover temporary one beside a pair, fails the count.
    if (!files.empty()) {
      ASSERT_EQ(files.size(), 2u) << *files.begin();
      Picture f = Read(data / *files.begin()), s = Read(data / *files.rbegin());
      EXPECT_TRUE(f.complete && s.complete);
      EXPECT_EQ(f.width, 558);
      // The same height as on the 1080x1920 screen in the test above, since 360x640 has the same
      // 9:16 shape.
      EXPECT_EQ(f.height, 778);
      EXPECT_EQ(s.width, 201);
      EXPECT_EQ(s.height, 280);
    }
    fs::remove_all(dirs[i]);
  }
}

}  // namespace
