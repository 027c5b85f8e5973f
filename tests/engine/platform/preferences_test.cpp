/*
 * Runs the Preferences store against a real file in a fresh folder and compares what it answers
 * with what the file holds. The store is shared by the whole process, so tests steer it with Open
 * and Close, and reopening shows that a value came from disk rather than memory. Damaged or
 * leftover files are planted before Open, which has to sort them out. The kill test goes further
 * and ends a writing process at an arbitrary moment.
 */
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "preferences_fixture.h"
#include "temp_folder.h"

namespace eng {
namespace {

using testing::ReadText;
using testing::TempFolder;
using testing::WriteText;

class PreferencesTest : public testing::PreferencesFixture {
 protected:
  // What is on disk right now, read behind the store's back.
  nlohmann::json OnDisk() const { return nlohmann::json::parse(ReadText(file)); }

  // The folder must be declared before the path, which is built from it. The fixture's TearDown
  // closes the store before these members are destroyed, so the folder is removed with no store
  // open on it.
  TempFolder dir;
  std::filesystem::path file = dir / "prefs.json";
};

TEST_F(PreferencesTest, WorksInMemoryUntilOpenedThenUsesOnlyTheFile) {
  Preferences::SetInt("level", 3);
  EXPECT_EQ(Preferences::GetInt("level"), 3);
  EXPECT_TRUE(Preferences::File().empty());

  WriteText(file, R"({"coins": 12})");
  Preferences::Open(file);
  EXPECT_EQ(Preferences::GetInt("coins"), 12);
  // Opening replaces what was in memory. The earlier "level" is neither kept nor merged into the
  // file.
  EXPECT_FALSE(Preferences::HasKey("level"));

  Preferences::Close();
  Preferences::SetInt("after", 1);
  EXPECT_EQ(OnDisk(), nlohmann::json::parse(R"({"coins": 12})"));  // closed: untouched
}

TEST_F(PreferencesTest, ValuesKeepTheirTypeThroughTheFile) {
  Preferences::Open(file);
  // The two ends of the int range would expose a trip through a narrower type or through float,
  // which cannot hold 2147483647 exactly.
  Preferences::SetInt("int_max", INT_MAX);
  Preferences::SetInt("int_min", INT_MIN);
  Preferences::SetFloat("tenth", 0.1f);
  Preferences::SetFloat("whole", 2.0f);  // must not come back as an int
  Preferences::SetFloat("tiny", -1.5e-7f);
  Preferences::SetString("empty", "");
  Preferences::SetString("tricky", "quote\" back\\slash\nnew line, \xC3\xA9t\xC3\xA9");

  const auto disk = OnDisk();
  EXPECT_TRUE(disk["int_max"].is_number_integer());
  EXPECT_TRUE(disk["whole"].is_number_float());
  EXPECT_EQ(disk["tenth"].dump(), "0.1");  // readable, not 0.10000000149011612

  // Reopening makes the getters below answer from the file, not from values still in memory.
  Preferences::Close();
  Preferences::Open(file);
  EXPECT_EQ(Preferences::GetInt("int_max"), INT_MAX);
  EXPECT_EQ(Preferences::GetInt("int_min"), INT_MIN);
  EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
  // The default differs from the stored value. Had 2.0 been saved as 2, it would come back as an
  // integer and this would give -1.
  EXPECT_EQ(Preferences::GetFloat("whole", -1.0f), 2.0f);
  EXPECT_EQ(Preferences::GetFloat("tiny"), -1.5e-7f);
  EXPECT_TRUE(Preferences::HasKey("empty"));
  EXPECT_EQ(Preferences::GetString("empty", "default"), "");
  EXPECT_EQ(Preferences::GetString("tricky"), "quote\" back\\slash\nnew line, \xC3\xA9t\xC3\xA9");
}

// Getters do not convert, not even between numbers: 5 read as a float and 5.0 read as an int both
// give the default. The defaults differ from 5, so a silent conversion would show.
TEST_F(PreferencesTest, ReadingTheWrongTypeGivesTheDefault) {
  WriteText(file, R"({"i": 5, "f": 5.0, "s": "5"})");
  Preferences::Open(file);
  EXPECT_EQ(Preferences::GetInt("s", -1), -1);
  EXPECT_EQ(Preferences::GetInt("f", -1), -1);
  EXPECT_EQ(Preferences::GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(Preferences::GetFloat("s", -1.0f), -1.0f);
  EXPECT_EQ(Preferences::GetString("i", "d"), "d");
  EXPECT_EQ(Preferences::GetInt("missing", 7), 7);

  Preferences::SetString("i", "now text");  // a new type replaces the old
  EXPECT_EQ(Preferences::GetInt("i", -1), -1);
  EXPECT_EQ(Preferences::GetString("i"), "now text");
}

TEST_F(PreferencesTest, EveryChangeIsOnDiskAtOnceAndTheDumpMatchesIt) {
  Preferences::Open(file);
  Preferences::SetString("zeta", "z");
  Preferences::SetInt("alpha", 1);
  Preferences::SetFloat("mid", 0.5f);
  // The store is still open here, so this passes only if each setter has already written its
  // change.
  EXPECT_EQ(OnDisk(), nlohmann::json::parse(R"({"alpha": 1, "mid": 0.5, "zeta": "z"})"));
  EXPECT_EQ(Preferences::DumpJson(), OnDisk().dump(2));
  const std::string dump = Preferences::DumpJson();
  // Keys come out sorted by name, not in the order they were set, which was zeta, alpha, mid.
  EXPECT_LT(dump.find("alpha"), dump.find("mid"));
  EXPECT_LT(dump.find("mid"), dump.find("zeta"));

  Preferences::DeleteKey("mid");
  EXPECT_EQ(OnDisk(), nlohmann::json::parse(R"({"alpha": 1, "zeta": "z"})"));
  EXPECT_FALSE(Preferences::HasKey("mid"));

  Preferences::DeleteAll();
  EXPECT_EQ(OnDisk(), nlohmann::json::object());
  EXPECT_EQ(Preferences::DumpJson(), "{}");
}

// JSON has no way to write NaN or infinity, and nlohmann writes them as null. Since null is
// skipped on loading, saving one would lose the setting.
TEST_F(PreferencesTest, NonFiniteFloatIsRefusedAndTheOldValueKept) {
  Preferences::Open(file);
  Preferences::SetFloat("volume", 0.8f);
  Preferences::SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
  Preferences::SetFloat("volume", std::numeric_limits<float>::infinity());
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.8f);
  // The file holds the short form 0.8, so it equals the double 0.8. The float 0.8f widened to
  // double would not.
  EXPECT_EQ(OnDisk()["volume"].get<double>(), 0.8);
  EXPECT_TRUE(log::CapturedContains("volume"));
}

TEST_F(PreferencesTest, DamagedFileIsSetAsideNeverOverwrittenAndDefaultsUsed) {
  // The first three do not parse. The last two are valid JSON, but their top level is not an
  // object, so they count as damaged as well.
  const char* damaged[] = {"not json at all", "", "{\"coins\": 12", "[1, 2]", "\"a string\""};
  int n = 0;
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    ++n;
    WriteText(file, text);
    log::ClearCaptured();
    // The store is still open from the round before. In round 2 it holds coins = 1 until this
    // call, which must drop that value along with the unusable file.
    Preferences::Open(file);
    EXPECT_FALSE(Preferences::HasKey("coins"));
    EXPECT_TRUE(log::CapturedContains("damaged"));
    // Each one lands under the next free number; earlier ones stay as they were.
    auto aside = file;
    aside += ".damaged-" + std::to_string(n);
    EXPECT_EQ(ReadText(aside), text);
    EXPECT_EQ(ReadText(dir / "prefs.json.damaged-1"), damaged[0]);
    EXPECT_FALSE(std::filesystem::exists(file));

    Preferences::SetInt("coins", n);  // a fresh, good file takes its place
    EXPECT_EQ(OnDisk()["coins"], n);
  }
}

TEST_F(PreferencesTest, UnreadableFileIsSetAsideToo) {
  // A folder at this path exists but yields no bytes, which is a different failure from bytes that
  // do not parse. Moving it aside also frees the name, so the SetInt below can create a proper
  // file.
  std::filesystem::create_directory(file);  // opens, but cannot be read as a file
  Preferences::Open(file);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "prefs.json.damaged-1"));
  EXPECT_TRUE(log::CapturedContains("cannot be read"));
  Preferences::SetInt("coins", 1);
  EXPECT_EQ(OnDisk()["coins"], 1);
}

TEST_F(PreferencesTest, ValuesOfOtherTypesAreSkippedTheRestKept) {
  WriteText(file, R"({"coins": 3, "list": [1], "flag": true, "none": null,
                      "nested": {"x": 1}, "name": "Mia", "volume": 0.25,
                      "huge": 99999999999})");
  Preferences::Open(file);
  EXPECT_EQ(Preferences::GetInt("coins"), 3);
  EXPECT_EQ(Preferences::GetString("name"), "Mia");
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.25f);
  // 99999999999 is a valid JSON integer but above INT_MAX, 2147483647, so it is skipped rather
  // than wrapped to another number. Looking for the key in quotes ties each log line to its own
  // entry.
  for (const char* key : {"list", "flag", "none", "nested", "huge"}) {
    EXPECT_FALSE(Preferences::HasKey(key)) << key;
    EXPECT_TRUE(log::CapturedContains(std::string("'") + key + "'")) << key;
  }
  EXPECT_FALSE(log::CapturedContains("damaged"));
}

TEST_F(PreferencesTest, WriteCutShortLeavesTheLastGoodFile) {
  // What a kill between "write the temp" and "rename" leaves behind.
  WriteText(file, R"({"coins": 12, "name": "Mia"})");
  WriteText(dir / "prefs.json.tmp-4f2a9c0d11e3", R"({"coins": 13, "na)");
  // Open reads the finished file and deletes the leftover without looking for newer values in it,
  // so coins is 12 and not 13.
  Preferences::Open(file);
  EXPECT_EQ(Preferences::GetInt("coins"), 12);
  EXPECT_EQ(Preferences::GetString("name"), "Mia");
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp-4f2a9c0d11e3"));
  EXPECT_FALSE(log::CapturedContains("damaged"));
}

TEST_F(PreferencesTest, TruncatedFileIsKeptAsideForRecovery) {
  // Not something our writer produces, but a copy from a full disk or an
  // older build: the player's bytes must survive even though we cannot use them.
  const std::string truncated = R"({"coins": 12, "name": "M)";
  WriteText(file, truncated);
  Preferences::Open(file);
  // The coins entry is complete in the text, but nothing is salvaged from a file that fails to
  // parse as a whole.
  EXPECT_EQ(Preferences::GetInt("coins", -1), -1);
  EXPECT_EQ(ReadText(dir / "prefs.json.damaged-1"), truncated);
}

// Kills the writer however the test leaves, so a failed assertion never
// leaves it running.
struct KilledOnExit {
  pid_t pid;
  void Kill() {
    // The check matters for two values. In the forked child pid is 0, and kill(0) would signal the
    // whole process group. After a first Kill it is -1, which would signal every process it may,
    // so a second call has to do nothing. Waiting for the child also ensures that it has stopped
    // writing before Kill returns.
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
  }
  ~KilledOnExit() { Kill(); }
};

// The child writes without pause and never leaves its loop, so it cannot run on into the test
// framework. The parent reads the same file meanwhile, then kills the child and opens what is
// left. Both views must be whole: a reader finds either the old file or the new one, never a
// mixture.
TEST_F(PreferencesTest, KillingTheWriterAtAnyMomentLeavesAConsistentFile) {
  KilledOnExit child{::fork()};
  ASSERT_GE(child.pid, 0);
  if (child.pid == 0) {
    Preferences::Open(file);
    Preferences::SetString("name", "Mia");
    for (int i = 1;; ++i) {
      Preferences::SetInt("counter", i);
      // The long payload stretches each write, which gives the kill a better chance of landing
      // inside one. The number at its end tells which round it belongs to.
      Preferences::SetString("payload", std::string(50000, char('a' + i % 26)) + std::to_string(i));
    }
  }
  // Let it write for a while, then kill it wherever it happens to be.
  int seen = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Thirty rounds show that the file has been replaced many times. The deadline ends the wait if
  // the child makes no progress.
  while (seen < 30 && std::chrono::steady_clock::now() < deadline) {
    // The file may not exist yet when the first reads happen, so a failed read just means trying
    // again.
    if (auto bytes = ReadFileBytes(file)) {
      // With exceptions turned off, broken text gives a discarded value that is no object, so the
      // assertion below reports it.
      auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
      ASSERT_TRUE(json.is_object()) << "a reader saw a half-written file";
      // The name is saved before the first counter, so an early reader can find no counter and
      // gets 0.
      seen = json.value("counter", 0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  child.Kill();
  ASSERT_GE(seen, 30);

  Preferences::Open(file);
  EXPECT_FALSE(log::CapturedContains("damaged"));
  EXPECT_EQ(Preferences::GetString("name"), "Mia");
  const int counter = Preferences::GetInt("counter");
  const std::string payload = Preferences::GetString("payload");
  // The child kept writing after the last read, so the counter may have moved on but must not have
  // gone back.
  EXPECT_GE(counter, seen);
  // The payload is written right after the counter: it matches it or the one before.
  EXPECT_TRUE(payload.ends_with(std::to_string(counter)) || payload.ends_with(std::to_string(counter - 1)))
      << "counter " << counter << ", payload ends " << payload.substr(payload.size() - 8);
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename(), "prefs.json");  // the interrupted temp is swept away
  }
}

}  // namespace
}  // namespace eng
