// The real game, run as a child process: a design made in the workshop is
// kept across a restart, listed first, put on another finger and rubbed out;
// and a game killed right after a save never leaves a half-written design.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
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

Child Spawn(const std::vector<std::string>& args, const std::string& cwd = {}) {
  return test::Spawn(NS_GAME_EXE, args, cwd);
}

std::vector<std::string> GameArgs(const fs::path& data) {
  return {"--headless", "--no-render", "--screen", "360x640", "--seed", "3", "--data-dir", data.string()};
}

// A file that cannot be opened gives an empty string, so the searches in the tests find nothing
// instead of throwing.
std::string ReadText(const fs::path& f) {
  std::ifstream in(f);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The record names in the stored list, oldest first.
std::vector<std::string> Records(const fs::path& data) {
  const std::string prefs = ReadText(data / "prefs.json");
  std::vector<std::string> names;
  // The list is stored as a string inside prefs.json, so in the raw text its quotes carry a
  // backslash. The pattern matches those escaped quotes: \"imageName\":\"600000000000000000.png\"
  // yields 600000000000000000.png. Matches come in file order, which is the order of the stored
  // list.
  const std::regex name(R"re(\\"imageName\\":\\"([^\\"]+)\\")re");
  for (std::sregex_iterator it(prefs.begin(), prefs.end(), name), end; it != end; ++it) names.push_back((*it)[1]);
  return names;
}

// A PNG from its signature to its end chunk, and its size.
struct Design {
  bool complete = false;
  int width = 0, height = 0;
};

Design Read(const fs::path& file) {
  Design d;
  auto bytes = eng::ReadFileBytes(file);
  // Twenty bytes are the 8-byte signature plus the 12-byte end chunk, and the check keeps the
  // end() - 8 below inside the buffer.
  if (!bytes || bytes->size() < 20) return d;
  const auto& b = *bytes;
  // A PNG ends with a chunk of four length bytes, the type "IEND" and a four-byte checksum, so the
  // type lies from 8 to 4 bytes before the end. A file cut short does not have it there.
  d.complete = b[0] == 0x89 && b[1] == 'P' && std::string(b.end() - 8, b.end() - 4) == "IEND";
  eng::Image img = eng::DecodeImage(b);
  d.width = img.width;
  d.height = img.height;
  return d;
}

std::set<std::string> FilesIn(const fs::path& dir) {
  std::set<std::string> out;
  std::error_code ec;
  // The error code makes a missing folder read as empty. That matters after an early kill, when
  // the workshop folder may not have been created yet.
  for (const auto& e : fs::directory_iterator(dir, ec)) out.insert(e.path().filename().string());
  return out;
}

TEST(WorkshopProgramTest, ADesignIsKeptAcrossARestartListedFirstAndRubbedOut) {
  const fs::path dir = test::MakeTempDir("workshop-played");
  const fs::path data = dir / "data";
  // An older design is already kept.
  fs::create_directories(data / "workshop");
  const std::string older = "600000000000000000.png";
  // Fully transparent RGBA at the size the test expects of a design: 310 * 718 * 4 = 890320 bytes.
  eng::Image blank{310, 718, std::vector<std::uint8_t>(310 * 718 * 4, 0)};
  ASSERT_TRUE(eng::WriteFileAtomic(data / "workshop" / older, eng::EncodePng(blank)));
  // Written by hand in the stored form, an array inside a JSON string. The raw literals keep the
  // backslashes that Records looks for.
  ASSERT_TRUE(eng::WriteFileAtomic(data / "prefs.json", std::string(R"({"workshop_nail_type":"[{\"id\":\")") + older +
                                                            R"(\",\"imageName\":\")" + older +
                                                            R"(\",\"workShopNailType\":0}]"})"));

  auto args = GameArgs(data);
  args.insert(args.end(), {"--script", std::string(NS_PROGRAM_SCRIPTS) + "/make_a_design.txt"});
  Child made = Spawn(args, dir.string());
  ASSERT_EQ(test::Finish(made), 0) << "the play script failed";
  const auto records = Records(data);
  ASSERT_EQ(records.size(), 2u);
  // The older record must stay in front, since the next line takes the second one as the design
  // just made.
  ASSERT_EQ(records[0], older);
  const std::string mine = records[1];
  Design d = Read(data / "workshop" / mine);
  EXPECT_TRUE(d.complete);
  EXPECT_EQ(d.width, 310);
  EXPECT_EQ(d.height, 718);
  // The closing brace is part of the search, so the type must be exactly 2 and the record's last
  // field; 20 would not match.
  EXPECT_NE(ReadText(data / "prefs.json").find("\\\"imageName\\\":\\\"" + mine + "\\\",\\\"workShopNailType\\\":2}"),
            std::string::npos)
      << "kept on shape mong3";

  // A new run: the ring finger, the list, the design, then the eraser.
  const fs::path script = dir / "apply.txt";
  // The stream is a temporary, closed at the end of this statement, so the whole script is on disk
  // before the game starts. List entries are tapped by their file name, which is why the new name
  // is spliced in. The overlay must be active before the drag, so that its absence afterwards can
  // be put down to the rubbing.
  std::ofstream(script) << "wait 1\ntap @playBtn\nwait 2\ntap @yellowHandBtn\nwait 2\ntap @nextBtn\nwait 2\n"
                           "expect-scene naildecorator\nwait 1.6\ntap @RingNailBtn\nwait 3\ntap @WorkshopBtn\nwait 1\n"
                           "tap @existingNailBtn\nwait 0.5\n"
                           "expect-active "
                        << mine << "\nexpect-active " << older
                        << "\ndump-tree list.json\n"
                           "tap @"
                        << mine
                        << "\nwait 1.5\nexpect-active workshopOverlay\nexpect-active UICanvas\n"
                           "drag 360,500 372,560 4.6\nwait 0.5\ndump-tree rubbed.json\nquit\n";
  args = GameArgs(data);
  args.insert(args.end(), {"--script", script.string()});
  // The child's working folder is the one where the test then looks for list.json and rubbed.json,
  // which the script names without a path.
  Child applied = Spawn(args, dir.string());
  ASSERT_EQ(test::Finish(applied), 0) << "the second play script failed";
  const std::string list = ReadText(dir / "list.json");
  ASSERT_NE(list.find(mine), std::string::npos);
  // The position of each name in the dumped tree stands for its place in the list. The stored
  // records run the other way, oldest first.
  EXPECT_LT(list.find(mine), list.find(older)) << "newest first";
  const std::string rubbed = ReadText(dir / "rubbed.json");
  EXPECT_EQ(rubbed.find("workshopOverlay"), std::string::npos) << "rubbed out";
  EXPECT_EQ(Records(data).size(), 2u) << "rubbing a design off a nail keeps it in the list";
  fs::remove_all(dir);
}

TEST(WorkshopProgramTest, AGameKilledRightAfterASaveLeavesNoHalfDesign) {
  // The delays are spread widely so that kills can land both early in the save and well after it.
  // Each run has its own folder, so all eight games can play at once.
  const int delaysMs[] = {0, 1, 2, 4, 8, 16, 40, 200};
  std::vector<fs::path> dirs;
  for (int d : delaysMs) dirs.push_back(test::MakeTempDir("workshop-killed-" + std::to_string(d)));
  std::vector<std::string> failures(std::size(delaysMs));
  std::vector<std::thread> runs;
  for (size_t i = 0; i < std::size(delaysMs); ++i) {
    runs.emplace_back([&, i] {
      auto args = GameArgs(dirs[i] / "data");
      args.insert(args.end(), {"--script", std::string(NS_PROGRAM_SCRIPTS) + "/make_a_design.txt"});
      Child c = Spawn(args, dirs[i].string());
      std::string log;
      // The log line marks the start of the save, and the delay runs from the moment it is read.
      // If it never comes, the collected log goes into the failure text and the child is still
      // killed.
      if (!test::WaitForLine(c, "Saving workshop design", log)) failures[i] = "the game never saved: " + log;
      std::this_thread::sleep_for(std::chrono::milliseconds(delaysMs[i]));
      kill(c.pid, SIGKILL);
      test::Finish(c);
    });
  }
  for (auto& t : runs) t.join();
  for (size_t i = 0; i < std::size(delaysMs); ++i) {
    SCOPED_TRACE("killed " + std::to_string(delaysMs[i]) + " ms after the save");
    const fs::path data = dirs[i] / "data";
    ASSERT_EQ(failures[i], "");
    // Straight after the kill: whatever sits at a design's name is whole.
    for (const auto& name : FilesIn(data / "workshop")) {
      // A temporary file may be cut short at this point, so it is not judged. After the restart,
      // the same folder must hold no such name.
      if (name.find(".tmp-") != std::string::npos) continue;
      Design d = Read(data / "workshop" / name);
      EXPECT_TRUE(d.complete && d.width == 310 && d.height == 718) << name << " is cut short";
    }
    // The next start sweeps up; every record has its whole picture.
    Child again =
        Spawn({"--headless", "--no-render", "--screen", "360x640", "--data-dir", data.string(), "--frames", "3"});
    EXPECT_EQ(test::Finish(again), 0);
    for (const auto& name : FilesIn(data / "workshop")) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
    const auto records = Records(data);
    // The folder starts empty and the script makes one design, so there is one record, or none if
    // the kill came before it was stored.
    EXPECT_LE(records.size(), 1u);
    for (const auto& r : records) {
      // A record whose picture is missing fails here too, because Read then returns an incomplete
      // design of size 0 by 0.
      Design d = Read(data / "workshop" / r);
      EXPECT_TRUE(d.complete) << r;
      EXPECT_EQ(d.width, 310);
      EXPECT_EQ(d.height, 718);
    }
    fs::remove_all(dirs[i]);
  }
}

}  // namespace
