// Files in the data folder and the resource store that the game did not
// write the way it expects: too deep, too large, links, FIFOs, wrong types,
// paths out of the folder, and a umask that would hand them to everyone.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/json_fields.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resource_store.h"
#include "preferences_fixture.h"
#include "temp_folder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

// Gives the file, preferences, data folder and resource code input it must refuse, then checks
// that it carries on with defaults or with the entries that are still good. Most preferences cases
// write a bad file, open it, and end in one shared check that the store reports the problem and
// can save again. The data folder and the mounted resources outlive a test, so the tests that
// change them put them back. Modes are read from the path itself, without following a link.
mode_t ModeOf(const fs::path& p) {
  // Zeroed first, so a failed lstat yields mode 0, which matches neither the 0700 nor the 0600 the
  // tests expect.
  struct stat st {};
  ::lstat(p.c_str(), &st);
  return st.st_mode & 0777;
}

// Sets the process umask for one test and puts the old one back.
class ScopedUmask {
 public:
  // The call to umask both sets the new mask and returns the previous one; there is no separate
  // way to read it here. The mask belongs to the whole process, so files made by other threads are
  // affected too.
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(old_); }

 private:
  mode_t old_;
};

class HostilePreferences : public testing::PreferencesFixture {
 protected:
  // The store must start with defaults, have set the file aside, and save
  // a fresh one in its place.
  void ExpectSetAsideAndUsable(const std::string& why) {
    // Must come before the SetInt below, which creates the key. Several of the bad files hold a
    // coins value, so its absence shows that nothing was salvaged from them.
    EXPECT_FALSE(Preferences::HasKey("coins"));
    EXPECT_TRUE(log::CapturedContains(why)) << "log names the problem";
    // The status of the name itself is taken, so a link that was set aside counts as present
    // whether or not its target exists.
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir / "prefs.json.damaged-1")));
    Preferences::SetInt("coins", 7);
    EXPECT_EQ(nlohmann::json::parse(ReadText(file))["coins"], 7);
    // A save that wrote through a link would leave the link in place and fail here.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    for (const auto& line : log::Captured()) EXPECT_LT(line.size(), 2000u) << "log lines stay short";
  }
  TempFolder dir;
  // Built from dir, so it has to stay declared after it.
  fs::path file = dir / "prefs.json";
};

TEST_F(HostilePreferences, DeeplyNestedFileIsSetAsideWithoutRecursing) {
  // 100,000 levels: parsing, logging or destroying it recursively would
  // overflow the stack at every start.
  const int depth = 100000;
  WriteText(file, "{\"coins\": 1, \"deep\": " + std::string(depth, '[') + std::string(depth, ']') + "}");
  Preferences::Open(file);
  ExpectSetAsideAndUsable("nested deeper");
}

TEST_F(HostilePreferences, HugeFileIsSetAsideUnread) {
  // The text is valid JSON with 3 << 20 = 3,145,728 padding characters, so only its size can be
  // the reason for refusing it.
  WriteText(file, "{\"coins\": 1, \"pad\": \"" + std::string(3 << 20, 'x') + "\"}");
  Preferences::Open(file);
  ExpectSetAsideAndUsable("larger than");
}

TEST_F(HostilePreferences, OddValuesAreSkippedWithAShortLineEach) {
  // Unlike the cases above, the file as a whole is kept: coins survives and only the two arrays
  // are dropped. Quoting the 5,000-character key or value in full would break the 400-character
  // bound below.
  WriteText(file, "{\"coins\": 3, \"" + std::string(5000, 'k') + "\": [\"" + std::string(5000, 'v') +
                      "\"], \"list\": [[[[1]]]]}");
  Preferences::Open(file);
  EXPECT_EQ(Preferences::GetInt("coins"), 3);
  EXPECT_TRUE(log::CapturedContains("of type array is not"));
  for (const auto& line : log::Captured()) EXPECT_LT(line.size(), 400u);
}

TEST_F(HostilePreferences, FifoIsSetAsideNotWaitedOn) {
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  // Opening a FIFO for reading waits for a writer; a hang here hangs start-up.
  Preferences::Open(file);
  ExpectSetAsideAndUsable("not a regular file");
}

TEST_F(HostilePreferences, LinkIsNeitherReadNorWrittenThrough) {
  const fs::path outside = dir / "elsewhere.json";
  // The target is a readable, valid store, so a missing coins key proves that the link was not
  // followed.
  WriteText(outside, R"({"coins": 99})");
  fs::create_symlink(outside, file);
  Preferences::Open(file);
  ExpectSetAsideAndUsable("not a regular file");
  EXPECT_EQ(ReadText(outside), R"({"coins": 99})") << "the file behind the link is untouched";
}

TEST(ReadFileBytes, RefusesLinksFifosAndFilesOverTheLimit) {
  TempFolder dir;
  WriteText(dir / "real", "abc");
  fs::create_symlink(dir / "real", dir / "link");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  EXPECT_TRUE(ReadFileBytes(dir / "real"));
  EXPECT_FALSE(ReadFileBytes(dir / "link"));
  EXPECT_FALSE(ReadFileBytes(dir / "fifo"));
  // The limit is inclusive: the three bytes of "abc" are refused at 2 and accepted at 3.
  EXPECT_FALSE(ReadFileBytes(dir / "real", 2));
  EXPECT_TRUE(ReadFileBytes(dir / "real", 3));
  EXPECT_TRUE(ListFilesWithSuffix(dir.path(), "link").empty()) << "a link is not listed";
}

TEST(PrivateFiles, FoldersAre0700AndFiles0600WhateverTheUmask) {
  TempFolder dir;
  // With a mask of 0 the system removes no permission bits, so the modes seen below are exactly
  // those the code asked for. A file requested as 0666 would show up as 0666.
  ScopedUmask open(0);
  const fs::path data = dir / "a" / "b" / "data";
  ASSERT_TRUE(DataFolder::Set(data));
  // Walks data, b and a, stopping before the temporary directory, because the parents made along
  // the way must be private too.
  for (fs::path p = data; p != dir.path(); p = p.parent_path()) EXPECT_EQ(ModeOf(p), 0700u) << p;
  ASSERT_TRUE(WriteFileAtomic(data / "prefs.json", std::string_view("{}")));
  EXPECT_EQ(ModeOf(data / "prefs.json"), 0600u);
  const int fd = OpenRegularFile(data / "log.jsonl", O_RDWR | O_APPEND | O_CREAT);
  ASSERT_GE(fd, 0);
  ::close(fd);
  EXPECT_EQ(ModeOf(data / "log.jsonl"), 0600u);
  // The chosen folder is process-wide and lies inside this test's temporary directory, so a later
  // test must not inherit it.
  DataFolder::ResetForTesting();
}

TEST(DataFolder, AFileInsteadOfAFolderIsReportedOnce) {
  TempFolder dir;
  WriteText(dir / "data", "x");
  log::StartCapture();
  log::ClearCaptured();
  EXPECT_FALSE(DataFolder::Set(dir / "data"));
  EXPECT_FALSE(DataFolder::Set(dir / "data" / "inner"));
  EXPECT_TRUE(log::CapturedContains("is not a folder"));
  // Saves into it fail; the same failure again is not another error line.
  EXPECT_FALSE(WriteFileAtomic(dir / "data" / "inner" / "p.json", std::string_view("{}")));
  EXPECT_FALSE(WriteFileAtomic(dir / "data" / "inner" / "p.json", std::string_view("{}")));
  // Counts only lines without the repeat mark: the first failed save adds 1, the second adds 0.
  int errors = 0;
  for (const auto& line : log::Captured())
    errors += line.find("Cannot write") != std::string::npos && line.find("(again)") == std::string::npos;
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(ReadText(dir / "data"), "x");
  log::StopCapture();
  DataFolder::ResetForTesting();
}

TEST(JsonFields, WrongTypesAndNumbersThatDoNotFitGiveTheDefault) {
  const auto j = nlohmann::json::parse(
      R"({"i": 5, "big": 1e30, "neg": -3, "frac": 2.5, "whole": 4.0, "s": "t", "b": true, "huge": 18446744073709551615})");
  EXPECT_EQ(JsonField(j, "i", -1), 5);
  EXPECT_EQ(JsonField(j, "big", -1), -1);
  // This is 2^64 - 1, which fits an unsigned 64-bit number but not an int; a plain cast would turn
  // it into some other value.
  EXPECT_EQ(JsonField(j, "huge", -1), -1);
  EXPECT_EQ(JsonField(j, "neg", -1), -3);
  // The requested type decides: -3 is fine as an int above, but as unsigned it would wrap to a
  // huge number, so the default 9 is returned.
  EXPECT_EQ(JsonField<unsigned>(j, "neg", 9u), 9u);
  EXPECT_EQ(JsonField(j, "frac", -1), -1);
  // A number written with a fraction part is accepted for an int when it is whole, so 4.0 gives 4
  // while 2.5 gives the default.
  EXPECT_EQ(JsonField(j, "whole", -1), 4);
  EXPECT_EQ(JsonField(j, "s", -1), -1);
  EXPECT_EQ(JsonField(j, "i", ""), "");
  EXPECT_EQ(JsonField(j, "s", ""), "t");
  EXPECT_FLOAT_EQ(JsonField(j, "frac", 0.0f), 2.5f);
  EXPECT_FLOAT_EQ(JsonField(nlohmann::json::parse(R"({"f": 1e300})"), "f", 1.0f), 1.0f) << "does not fit a float";
  EXPECT_FLOAT_EQ(JsonField(j, "s", 1.0f), 1.0f);
  EXPECT_EQ(JsonField(nlohmann::json::array(), "i", 2), 2);
}

class HostileIndex : public ::testing::Test {
 protected:
  // Mounting replaces process-wide state, so the real resources are mounted again for the tests
  // that follow.
  void TearDown() override { Resources::Mount(fs::path(NS_RESOURCE_DIR)); }
  void MountWith(const std::string& entries) {
    WriteText(dir / "index.json", "{\"entries\": {" + entries + "}}");
    // Mounting must succeed even when single entries are damaged; only a broken index as a whole
    // makes it fail.
    ASSERT_TRUE(Resources::Mount(dir.path()));
  }
  TempFolder dir;
};

TEST_F(HostileIndex, DamagedEntriesAreSkippedTheRestServed) {
  WriteText(dir / "good.json", "{\"ok\": 1}");
  fs::create_directory(dir / "folder");
  TempFolder outside;
  WriteText(outside / "secret.json", "secret");
  // The raw string is split to splice in an absolute path. In "a/../../secret.json" the first ".."
  // only cancels "a" and the second leaves the folder, so looking at the start of the path is not
  // enough.
  MountWith(R"(
    "Data/good": {"file": "good.json", "type": "data"},
    "Data/typed": {"file": 12, "type": "data"},
    "Data/kind": {"file": "good.json", "type": ["data"]},
    "Sprites/wide": {"file": "good.json", "type": "sprite", "w": 1e30, "h": 4},
    "Sprites/neg": {"file": "good.json", "type": "sprite", "w": -4, "h": 4},
    "Sprites/pivot": {"file": "good.json", "type": "sprite", "pivot": ["a", null]},
    "Sprites/border": {"file": "good.json", "type": "sprite", "border": 3},
    "Data/ppu": {"file": "good.json", "type": "data", "ppu": "x"},
    "Data/folder": {"file": "folder", "type": "data"},
    "Data/abs": {"file": ")" +
            (outside / "secret.json").string() + R"(", "type": "data"},
    "Data/up": {"file": "a/../../secret.json", "type": "data"},
    "Data/back": {"file": "..\\secret.json", "type": "data"},
    "Data/null": null)");
  EXPECT_EQ(Resources::LoadText("Data/good"), "{\"ok\": 1}");
  for (const char* bad : {"Data/typed", "Data/kind", "Data/ppu", "Data/abs", "Data/up", "Data/back", "Data/null"}) {
    EXPECT_FALSE(Resources::Find(bad)) << bad;
    EXPECT_FALSE(Resources::LoadText(bad)) << bad;
  }
  for (const char* bad : {"Sprites/wide", "Sprites/neg", "Sprites/border"}) EXPECT_FALSE(Resources::Find(bad)) << bad;
  // A bad pivot costs only the pivot, not the entry: the sprite stays listed with 0.5, whereas a
  // bad size or border drops it.
  auto pivot = Resources::Find("Sprites/pivot");
  ASSERT_TRUE(pivot) << "a wrong-typed pivot falls back to the centre";
  EXPECT_FLOAT_EQ(pivot->pivot.x, 0.5f);
  EXPECT_FALSE(Resources::LoadText("Data/folder")) << "a folder is not read as a file";
  EXPECT_EQ(Resources::LoadSprite("Data/folder"), nullptr);
}

TEST_F(HostileIndex, IndexThatIsNotAnObjectIsRefused) {
  // Covers a wrong top-level type, entries of the wrong type, and text that is not JSON.
  for (const char* text : {"[]", "{\"entries\": []}", "{\"entries\": 5}", "nul", "\"x\""}) {
    WriteText(dir / "index.json", text);
    EXPECT_FALSE(Resources::Mount(dir.path())) << text;
  }
}

}  // namespace
}  // namespace eng
