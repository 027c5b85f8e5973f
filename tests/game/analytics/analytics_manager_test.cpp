// Analytics: what the manager lets through before and after its provider's
// dependency check, the JSON-lines file the desktop build writes (rotation,
// damaged and unwritable files), and the reports the real screens send.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/selectable.h"
#include "game/decorator/populate_pickers.h"
#include "game/hand/hand.h"
#include "game/hand/hand_layout.h"
#include "game/analytics/analytics_file_provider.h"
#include "game/analytics/analytics_manager.h"
#include "support/game_fixture.h"

namespace nail {
// Readable failures for report comparisons.
void PrintTo(const AnalyticsReport& r, std::ostream* os) { *os << ToString(r); }
}  // namespace nail

namespace {

namespace fs = std::filesystem;
using nail::AnalyticsFileProvider;
using nail::AnalyticsManager;
using nail::AnalyticsReport;
using nail::DependencyStatus;
using Kind = nail::AnalyticsReport::Kind;
using Lines = std::vector<std::string>;

// Writes down every call the manager makes; the test answers the dependency
// check when and from where it likes.
class FakeProvider : public nail::AnalyticsProvider {
 public:
  // A promise hands out its future once and throws on a second request, so a repeated check would
  // fail here as well as show in the count.
  std::future<DependencyStatus> CheckAndFixDependenciesAsync() override {
    ++checks;
    return answer.get_future();
  }
  // All calls go into one list as text, so a test can compare the order across different kinds of
  // call and not only their number.
  void SetAnalyticsCollectionEnabled(bool on) override { calls.push_back(on ? "collection on" : "collection off"); }
  void SetUserProperty(const std::string& n, const std::string& v) override {
    calls.push_back("property " + n + "=" + v);
  }
  void SetUserId(const std::string& id) override { calls.push_back("user " + id); }
  void SetSessionDurations(std::chrono::seconds minimum, std::chrono::seconds timeout) override {
    calls.push_back("sessions " + std::to_string(minimum.count()) + "s " + std::to_string(timeout.count()) + "s");
  }
  void LogScreen(const std::string& s, const std::string& c) override { calls.push_back("screen " + s + "/" + c); }
  void LogEvent(const std::string& n) override { calls.push_back("event " + n); }
  void LogItemView(const std::string& p, const std::string& v) override { calls.push_back("item_view " + p + "=" + v); }

  // Held by the test, which decides when to answer. Replacing it unanswered breaks the future the
  // manager holds.
  std::promise<DependencyStatus> answer;
  int checks = 0;
  Lines calls;
};

// A bare world with one manager over a fake provider, already started.
struct ManagerRig {
  ManagerRig() {
    manager = eng::CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
    // Handed over before the first frame, so the manager already has the fake when it starts its
    // dependency check.
    manager->SetProvider(fake);
    Frame();
  }
  void Frame() { world.Step(1.0 / 60); }
  // One report of each kind, so the calls that come out show which kinds the manager let through.
  void ReportOneOfEach() {
    manager->AnalyticsLogCurrentScreen("HandChooserScene", "HandChooser");
    manager->AnalyticsLogEvent("handTypeYELLOW");
    manager->AnalyticsLogItemViewEvent("decorTypeCOLOR", "1_hong1");
  }
  // The way a real service answers: from a thread of its own.
  void AnswerFromWorker(DependencyStatus status) {
    // The join means the answer is set by the time this returns. The manager still has not seen
    // it, since that takes another Frame.
    std::thread([this, status] { fake->answer.set_value(status); }).join();
  }

  // Declared first, so the world exists before the constructor body creates the manager's object
  // in it. The rig never deletes the manager itself and holds only a plain pointer to it.
  eng::World world;
  std::shared_ptr<FakeProvider> fake = std::make_shared<FakeProvider>();
  AnalyticsManager* manager = nullptr;
};

TEST(AnalyticsManager, BeforeTheCheckAnswersOnlyItemViewsGetThrough) {
  ManagerRig rig;
  ASSERT_EQ(rig.fake->checks, 1) << "the check starts with the manager";
  rig.ReportOneOfEach();
  // The screen and the event are missing because the manager holds them back until the check has
  // succeeded, while item views do not wait for it.
  EXPECT_EQ(rig.fake->calls, Lines{"item_view decorTypeCOLOR=1_hong1"});

  rig.AnswerFromWorker(DependencyStatus::Available);
  EXPECT_FALSE(rig.manager->vantorInitialized) << "the answer is taken up on the main thread's next frame";
  // The answer is ready but not yet taken up, so this batch is treated like the first one: only
  // its item view passes.
  rig.ReportOneOfEach();
  rig.Frame();
  EXPECT_TRUE(rig.manager->vantorInitialized);
  EXPECT_EQ(rig.manager->dependencyStatus, DependencyStatus::Available);
  rig.ReportOneOfEach();
  rig.Frame();

  // The two leading item views come from the batches sent before the answer was taken up. Then
  // follow the setup calls in their fixed order, and last the one full batch. The earlier screens
  // and events do not turn up again: they were dropped, not queued.
  const Lines expected = {
      "item_view decorTypeCOLOR=1_hong1",
      "item_view decorTypeCOLOR=1_hong1",
      "collection on",
      "property sign_up_method=Google",
      "user uber_user_510",
      "sessions 10s 1800s",
      "screen HandChooserScene/HandChooser",
      "event handTypeYELLOW",
      "item_view decorTypeCOLOR=1_hong1",
  };
  EXPECT_EQ(rig.fake->calls, expected);
  EXPECT_EQ(rig.fake->checks, 1);
}

TEST(AnalyticsManager, AFailedCheckDropsScreensAndEventsForTheRestOfTheRun) {
  // How the check ends, paired with the status the manager must then hold.
  struct Case {
    std::function<void(ManagerRig&)> answer;
    DependencyStatus stored;
  };
  const Case cases[] = {
      {[](ManagerRig& r) { r.AnswerFromWorker(DependencyStatus::UnavailableUpdateRequired); },
       DependencyStatus::UnavailableUpdateRequired},
      {[](ManagerRig& r) { r.AnswerFromWorker(DependencyStatus::UnavailablePermission); },
       DependencyStatus::UnavailablePermission},
      // The provider gives up without answering at all.
      {[](ManagerRig& r) { r.fake->answer = std::promise<DependencyStatus>(); }, DependencyStatus::UnavailableOther},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(nail::ToString(c.stored));
    // Capture begins before the rig exists, so nothing the manager logs from its start on is
    // missed.
    eng::log::StartCapture();
    eng::log::ClearCaptured();
    ManagerRig rig;
    // In the third case the old promise is destroyed without a value, which puts a broken_promise
    // error in the manager's future. Reading that throws, and the manager must turn it into
    // UnavailableOther.
    c.answer(rig);
    // Thirty frames are half a second of game time, in which a second check or a late setup would
    // show.
    for (int i = 0; i < 30; ++i) rig.Frame();
    rig.ReportOneOfEach();
    rig.Frame();
    rig.ReportOneOfEach();

    // Two batches leave two item views and no setup calls: collection is not switched on after a
    // failed check.
    EXPECT_EQ(rig.fake->calls, (Lines{"item_view decorTypeCOLOR=1_hong1", "item_view decorTypeCOLOR=1_hong1"}));
    EXPECT_FALSE(rig.manager->vantorInitialized);
    EXPECT_EQ(rig.manager->dependencyStatus, c.stored);
    EXPECT_TRUE(
        eng::log::CapturedContains("Could not resolve all analytics dependencies: " + nail::ToString(c.stored)));
    EXPECT_EQ(rig.fake->checks, 1) << "no retry";
    eng::log::StopCapture();
  }
}

// ---------------------------------------------------------------------------
// The file the desktop build writes.

Lines ReadLines(const fs::path& file) {
  // A file that cannot be opened gives an empty list. A last line without a newline is still
  // returned, which matters for files cut off in mid-line.
  std::ifstream in(file, std::ios::binary);
  Lines lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Each line as JSON; a line that does not parse fails the test.
std::vector<nlohmann::json> ParseLines(const fs::path& file) {
  std::vector<nlohmann::json> out;
  for (const std::string& line : ReadLines(file)) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value. It is
    // still added to the list, so the indexes keep matching the lines of the file.
    auto j = nlohmann::json::parse(line, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << file << ": " << line;
    out.push_back(j);
  }
  return out;
}

class AnalyticsFileTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = test::MakeTempDir("analytics"); }
  void TearDown() override {
    // An ASSERT leaves a test early and the capture is global, so it is stopped and emptied here
    // whichever way the test ended.
    eng::log::StopCapture();
    eng::log::ClearCaptured();
    fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_F(AnalyticsFileTest, EachReportIsOneJsonLineOfTimeKindAndNamesOnly) {
  const fs::path file = dir / AnalyticsFileProvider::kFileName;
  {
    // The inner block destroys the provider before the file is read back.
    AnalyticsFileProvider p(file);
    p.SetUserId("uber_user_510");
    p.SetUserProperty("sign_up_method", "Google");
    p.LogScreen("HandChooserScene", "HandChooser");
    // The quote and the newline must be escaped in the JSON. The bytes ff and fe in the next call
    // can never occur in valid UTF-8.
    p.LogEvent("say \"hi\"\nthen go");
    p.LogItemView("decorTypeCOLOR", "bad\xff\xfe utf-8");
    // The reports in memory keep the broken bytes as given; only the file has them replaced. The
    // user id and the property are not reports, so three entries remain.
    EXPECT_EQ(p.Reports(), (std::vector<AnalyticsReport>{{Kind::Screen, "HandChooserScene", "HandChooser"},
                                                         {Kind::Event, "say \"hi\"\nthen go", ""},
                                                         {Kind::ItemView, "decorTypeCOLOR", "bad\xff\xfe utf-8"}}));
  }
  std::vector<nlohmann::json> lines = ParseLines(file);
  ASSERT_EQ(lines.size(), 3u) << "a newline inside a name must not split its line";
  const std::regex utc(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
  for (auto& j : lines) {
    ASSERT_TRUE(j.contains("time") && j["time"].is_string());
    EXPECT_TRUE(std::regex_match(j["time"].get<std::string>(), utc)) << j["time"];
    // The time differs from run to run, so once its form is checked it is removed and the rest can
    // be compared as a whole object.
    j.erase("time");
  }
  EXPECT_EQ(lines[0], nlohmann::json({{"kind", "screen"}, {"screen", "HandChooserScene"}, {"class", "HandChooser"}}));
  // Whole-object equality also rules out extra fields: the empty value an event has in memory is
  // not written.
  EXPECT_EQ(lines[1], nlohmann::json({{"kind", "event"}, {"name", "say \"hi\"\nthen go"}}));
  EXPECT_EQ(lines[2]["kind"], "item_view");
  EXPECT_EQ(lines[2]["param"], "decorTypeCOLOR");
  // The three fields are kind, param and value.
  EXPECT_EQ(lines[2].size(), 3u) << "broken UTF-8 is replaced, not a reason to lose the line";

  std::stringstream all;
  // The raw text is searched rather than the parsed fields, so the identity would be found
  // wherever it stood.
  all << std::ifstream(file).rdbuf();
  EXPECT_EQ(all.str().find("uber_user_510"), std::string::npos) << "the identity is not written";
  EXPECT_EQ(all.str().find("Google"), std::string::npos);
}

TEST_F(AnalyticsFileTest, RotationKeepsTheNewestLinesInTheFileAndOneBackup) {
  const fs::path file = dir / "a.jsonl";
  const std::uintmax_t limit = 1000;  // about fourteen lines
  AnalyticsFileProvider p(file, limit);
  auto name = [](int i) {
    char n[8];
    // Three digits give names of equal length, e000 to e099, so the lines hardly differ in size.
    // Four characters and the terminator fit the eight bytes.
    std::snprintf(n, sizeof n, "e%03d", i);
    return std::string(n);
  };
  // A hundred lines at about fourteen to a file fill it some seven times, so the backup is
  // replaced repeatedly. The file is read while the provider is still alive, so a line must be on
  // disk when LogEvent returns.
  for (int i = 0; i < 100; ++i) {
    p.LogEvent(name(i));
    // Never a moment after a report without the file holding it last.
    auto lines = ParseLines(file);
    ASSERT_FALSE(lines.empty()) << "after " << name(i);
    ASSERT_EQ(lines.back()["name"], name(i));
    ASSERT_LE(fs::file_size(file), limit);
  }
  ASSERT_TRUE(fs::exists(p.backupFile()));
  EXPECT_LE(fs::file_size(p.backupFile()), limit);
  EXPECT_FALSE(fs::exists(dir / "a.jsonl.2"));
  // Two entries, the file and its backup, so rotation leaves no temporary file behind either.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);

  // The backup and the file together are an unbroken run up to the newest.
  std::vector<nlohmann::json> kept = ParseLines(p.backupFile());
  // The backup holds the older lines, so the current file is appended after it to keep the order
  // of time.
  for (auto& j : ParseLines(file)) kept.push_back(j);
  // One file holds about fourteen lines, so more than that proves the backup adds to them.
  ASSERT_GT(kept.size(), 14u);
  // If 24 lines were kept, the first must be e076 and the last, at k = 23, e099. A gap or a
  // repeated line would shift the names that follow it.
  const int first = 100 - static_cast<int>(kept.size());
  for (size_t k = 0; k < kept.size(); ++k) EXPECT_EQ(kept[k]["name"], name(first + static_cast<int>(k)));
}

TEST_F(AnalyticsFileTest, DamagedOrUnwritableFilesNeverStopTheReports) {
  struct Case {
    const char* what;
    // Prepares the folder; returns the file the provider is given.
    std::function<fs::path(const fs::path&)> prepare;
    bool written;     // the file takes the new lines
    size_t lines;     // lines in the file afterwards, when written
    const char* log;  // what the log says
  };
  // The stream is a temporary, closed at the end of its statement, so the text is on disk before
  // the provider opens the file. Returning the path lets a case build on it, as the last one does
  // by asking for a file beneath a plain file.
  const auto write = [](const fs::path& f, const std::string& text) {
    std::ofstream(f, std::ios::binary) << text;
    return f;
  };
  // Both writable cases end with three lines. In the first they are the old line and two new ones.
  // In the second the cut-off piece stays as a line of its own, because the provider starts a new
  // line before it writes.
  const Case cases[] = {
      {"a file from an earlier run is kept and added to",
       [&](const fs::path& d) { return write(d / "a.jsonl", "{\"kind\":\"event\",\"name\":\"old\"}\n"); }, true, 3, ""},
      {"an earlier run stopped in the middle of a line",
       [&](const fs::path& d) { return write(d / "a.jsonl", "{\"kind\":\"ev"); }, true, 3, "middle of a line"},
      {"a folder stands where the file should be",
       [](const fs::path& d) {
         fs::create_directory(d / "a.jsonl");
         return d / "a.jsonl";
       },
       false, 0, "cannot be opened"},
      {"the data folder is a file", [&](const fs::path& d) { return write(d / "data", "x") / "a.jsonl"; }, false, 0,
       "cannot be opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case's position in the array, 0 to 3, names its folder, so no case meets files prepared
    // by another.
    const fs::path d = dir / std::to_string(&c - cases);
    fs::create_directories(d);
    const fs::path file = c.prepare(d);
    eng::log::StartCapture();
    eng::log::ClearCaptured();
    AnalyticsFileProvider p(file);
    p.LogEvent("first");
    p.LogEvent("second");
    // Both reports are kept in memory even when the file cannot be written.
    EXPECT_EQ(p.Reports().size(), 2u);
    // The first case expects no particular text and skips the count; an empty string would be
    // found in every line.
    if (*c.log) {
      int said = 0;
      for (const auto& line : eng::log::Captured()) said += line.find(c.log) != std::string::npos;
      EXPECT_EQ(said, 1) << "one log line, not one per report";
    }
    if (!c.written) continue;
    const Lines raw = ReadLines(file);
    ASSERT_EQ(raw.size(), c.lines);
    // Only the last two lines are parsed, since the first may be the cut-off piece and parse would
    // throw on it. The size check above keeps the index from running below zero.
    EXPECT_EQ(nlohmann::json::parse(raw[raw.size() - 2])["name"], "first");
    EXPECT_EQ(nlohmann::json::parse(raw.back())["name"], "second");
  }
}

TEST_F(AnalyticsFileTest, NeverWritesThroughALinkOrIntoAFifoAndKeepsTheFilePrivate) {
  const fs::path outside = dir / "outside.txt";
  std::ofstream(outside) << "kept\n";
  fs::create_symlink(outside, dir / "linked.jsonl");
  // Opening a fifo for writing normally blocks until somebody reads from it. Nobody does here, so
  // a provider that opened it that way would hang the test.
  ASSERT_EQ(::mkfifo((dir / "fifo.jsonl").c_str(), 0600), 0);
  for (const char* name : {"linked.jsonl", "fifo.jsonl"}) {
    SCOPED_TRACE(name);
    AnalyticsFileProvider p(dir / name);
    p.LogEvent("tap");
    EXPECT_EQ(p.Reports().size(), 1u) << "the report is kept in memory";
  }
  EXPECT_EQ(ReadLines(outside), Lines{"kept"});

  // With no umask, the modes checked below are those the provider asks for itself. The umask
  // belongs to the whole process, so it is put back straight after the write.
  const mode_t old = ::umask(0);
  {
    // The folder sub does not exist yet, so the provider has to create it, with a private mode of
    // its own.
    AnalyticsFileProvider p(dir / "sub" / "a.jsonl");
    p.LogEvent("tap");
  }
  ::umask(old);
  // Zeroed, so if stat fails the mode reads as 0 and the comparison fails instead of using
  // leftover memory.
  struct stat file {
  }, folder{};
  ::stat((dir / "sub" / "a.jsonl").c_str(), &file);
  ::stat((dir / "sub").c_str(), &folder);
  EXPECT_EQ(file.st_mode & 0777, 0600u);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

// ---------------------------------------------------------------------------
// The real game, headless, writing its file in the test's data folder.

class AnalyticsInTheGameTest : public test::GameFixture {
 protected:
  // The reports in the game's file, in the fake's notation.
  Lines FileReports() const {
    Lines out;
    for (const std::string& line : ReadLines(dataDir / AnalyticsFileProvider::kFileName)) {
      auto j = nlohmann::json::parse(line, nullptr, false);
      if (j.is_discarded()) {
        // ASSERT cannot be used in a function that returns a value, so a bad line is recorded as a
        // failure and the rest is still read.
        ADD_FAILURE() << line;
        continue;
      }
      const std::string kind = j.value("kind", "");
      // A missing field reads as an empty string instead of throwing, so it shows up as a wrong
      // report in the comparison.
      if (kind == "screen") out.push_back("screen " + j.value("screen", "") + "/" + j.value("class", ""));
      if (kind == "event") out.push_back("event " + j.value("name", ""));
      if (kind == "item_view") out.push_back("item_view " + j.value("param", "") + "=" + j.value("value", ""));
    }
    return out;
  }
  // `wanted` appear in this order among the game's reports (others may come in between).
  void ExpectInOrder(const Lines& wanted) const {
    const Lines got = FileReports();
    // The search resumes where the last match ended, so an order mistake fails even when all the
    // reports are there.
    auto at = got.begin();
    for (const std::string& w : wanted) {
      at = std::find(at, got.end(), w);
      ASSERT_NE(at, got.end()) << "missing, or out of order: " << w << "\n" << ::testing::PrintToString(got);
      // Steps past the match, so a report wanted twice must also occur twice: A, A is found in A,
      // B, A but not in A, B.
      ++at;
    }
  }
};

TEST_F(AnalyticsInTheGameTest, HomeAndTheChoosersReportTheirScreensAndPicks) {
  ASSERT_TRUE(WaitForScene("home"));
  ASSERT_TRUE(AnalyticsManager::instance);
  EXPECT_TRUE(AnalyticsManager::instance->vantorInitialized) << "set up while the game boots";
  Seconds(0.5);
  Tap("@playBtn");
  ASSERT_TRUE(WaitForScene("handchooser"));
  Seconds(1);
  Tap("@yellowHandBtn");
  ASSERT_TRUE(WaitForScene("nailchooser"));
  Seconds(1);
  Tap("@roundNailBtn");
  Tap("@nextBtn");
  ASSERT_TRUE(WaitForScene("naildecorator"));
  Frames(2);
  ExpectInOrder({"screen HomeScene/HomeManager", "screen HandChooserScene/HandChooser", "event handTypeYELLOW",
                 "screen NailChooserScene/NailChooser", "event NailTypeROUND",
                 "screen NailDecoratorScene/NailDecorator"});

  // The game's own record agrees with its file.
  auto* provider = dynamic_cast<AnalyticsFileProvider*>(AnalyticsManager::instance->provider());
  // The cast gives null if the game runs with another kind of provider.
  ASSERT_NE(provider, nullptr);
  Lines remembered;
  for (const AnalyticsReport& r : provider->Reports()) {
    if (r.kind == Kind::Screen) remembered.push_back("screen " + r.name + "/" + r.value);
    if (r.kind == Kind::Event) remembered.push_back("event " + r.name);
    if (r.kind == Kind::ItemView) remembered.push_back("item_view " + r.name + "=" + r.value);
  }
  // Unlike the check in order above, this demands the same reports in the same sequence, with
  // nothing extra on either side.
  EXPECT_EQ(remembered, FileReports());
}

TEST_F(AnalyticsInTheGameTest, TheDecoratorReportsToolsBrushesAndPickedItems) {
  ASSERT_TRUE(OpenFromHome("naildecorator", 1.8));
  nail::Hand::instance->ShowFinger(nail::HandLayout::Get().FocusConfig(nail::Finger::Type::MIDDLE));
  // Gives the switch to the middle finger time to finish before the tools are tapped.
  Seconds(3);
  Tap("@thinBrushBtn");
  Tap("@boldBrushBtn");
  Tap("@sprayBrushBtn");
  Tap("@EaserBtn");
  auto* picker = nail::PopulatePickers::instance.get();
  ASSERT_NE(picker, nullptr);
  picker->PopulateGrid("ColorBtn");
  Frames(1);
  eng::GameObject* cell = eng::FindObject("1_hong1");  // free from the start
  ASSERT_NE(cell, nullptr);
  // The click handler is invoked directly, so the cell does not have to be in view for a tap.
  cell->GetComponent<eng::Button>()->onClick.Invoke();
  Frames(1);
  // The names are the strings the game really sends and do not follow the buttons: sprayBrushBtn
  // reports OnEruptBrushButtonClick, and the thin brush's name has no Click at its end.
  ExpectInOrder({"screen NailDecoratorScene/NailDecorator", "event OnThinBrushButton", "event OnBoldBrushButtonClick",
                 "event OnEruptBrushButtonClick", "event EaserBtn", "item_view decorTypeCOLOR=1_hong1"});
}

}  // namespace
