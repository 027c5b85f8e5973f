// Kills at any moment: the real game plays through saving settings, pictures,
// unlocks and workshop designs, and is killed with SIGKILL at a seeded random moment; after
// each kill it starts again on the same folder, and what it had saved must
// all be there and whole. NAILSALON_KILLS (default 10) and NAILSALON_KILL_SEED
// (default 1) set the run; tools/killtest/run.sh runs the long form.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/image_codec.h"
#include "support/child_process.h"
#include "support/game_fixture.h"

namespace {

namespace fs = std::filesystem;

// Locked items the script tries to free, one a run, in turn: a picker
// button and an item near the top of its grid.
const std::pair<const char*, const char*> kLocked[] = {{"PatternBtn", "9"},
                                                       {"ColorBtn", "1_hong2"},
                                                       {"ColorBtn", "1_hong4"},
                                                       {"ColorBtn", "1_hong6"},
                                                       {"ColorBtn", "2_do1"},
                                                       {"ColorBtn", "2_do3"},
                                                       {"EmulsionBtn", "1_hong2_emulsion"}};

// Fills in the script's PICKER and ITEM words wherever they occur. The ITEM pass runs over the
// result of the first, so a picker name must not contain "ITEM".
std::string WithItem(const std::string& script, const std::pair<const char*, const char*>& item) {
  return std::regex_replace(std::regex_replace(script, std::regex("PICKER"), item.first), std::regex("ITEM"),
                            item.second);
}

// A snapshot of the data folder, taken by Inspect after a restart and compared with the one before
// it. The set keeps pictures sorted by ticks, so its first entry is the oldest. Empty `faults`
// means that nothing broken was found.
struct Saved {
  std::map<std::string, std::vector<std::string>> locked;  // list key -> names
  std::set<std::int64_t> pictures;                         // ticks of complete pairs
  std::vector<std::string> designs;                        // workshop records, oldest first
  bool hasPrefs = false;
  std::vector<std::string> faults;
};

// Checks the first bytes and the closing IEND chunk with its checksum before decoding, so a file
// cut short fails even if a decoder would put up with it. The size check also keeps `end() - 8`
// inside the buffer.
bool WholePng(const fs::path& file) {
  auto b = eng::ReadFileBytes(file);
  static const std::uint8_t kEnd[] = {'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
  if (!b || b->size() < 20 || (*b)[0] != 0x89 || (*b)[1] != 'P' ||
      !std::equal(std::begin(kEnd), std::end(kEnd), b->end() - 8))
    return false;
  return !eng::DecodeImage(*b).empty();
}

// Looks for the JPEG start marker FF D8 and end marker FF D9 before decoding. At least four bytes
// are needed so that the two markers cannot overlap.
bool WholeJpeg(const fs::path& file) {
  auto b = eng::ReadFileBytes(file);
  if (!b || b->size() < 4 || (*b)[0] != 0xFF || (*b)[1] != 0xD8 || (*b)[b->size() - 2] != 0xFF ||
      (*b)[b->size() - 1] != 0xD9)
    return false;
  return !eng::DecodeImage(*b).empty();
}

// What the data folder holds after a start: every fault found is listed.
Saved Inspect(const fs::path& data) {
  Saved s;
  auto fault = [&](const std::string& f) { s.faults.push_back(f); };
  // A missing prefs.json is no fault here, since only the caller knows whether there was one
  // before; `hasPrefs` carries that to it.
  if (auto bytes = eng::ReadFileBytes(data / "prefs.json")) {
    s.hasPrefs = true;
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so is
    // reported as a fault.
    auto prefs = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!prefs.is_object())
      fault("prefs.json is not a JSON object");
    else
      for (const auto& [key, v] : prefs.items()) {
        if (key == "workshop_nail_type") {
          // The value is a string that itself holds JSON, so it is parsed a second time. Any other
          // kind of value becomes null and fails the list check.
          auto records = v.is_string() ? nlohmann::json::parse(v.get<std::string>(), nullptr, false) : nlohmann::json();
          if (!records.is_array())
            fault("the workshop records are not a JSON list");
          else
            for (const auto& r : records) {
              const std::string id =
                  r.is_object() && r.contains("id") && r["id"].is_string() ? r["id"].get<std::string>() : "";
              // The empty id is tested first, as joining it would name the workshop folder itself.
              if (id.empty() || !WholePng(data / "workshop" / id))
                fault("workshop record '" + id + "' has no whole picture");
              s.designs.push_back(id);
            }
          continue;
        }
        // Matches by part of the key, so one branch covers the lists of the different item types,
        // such as "Color_locked_item_list_key".
        if (key.find("locked_item_list") == std::string::npos) continue;
        auto list = v.is_string() ? nlohmann::json::parse(v.get<std::string>(), nullptr, false) : nlohmann::json();
        if (!list.is_array()) {
          fault(key + " is not a JSON list");
          continue;
        }
        for (const auto& n : list)
          if (n.is_string())
            s.locked[key].push_back(n.get<std::string>());
          else
            fault(key + " holds a non-name");
      }
  }
  for (const auto& e : fs::directory_iterator(data)) {
    const std::string name = e.path().filename().string();
    if (name.find(".tmp-") != std::string::npos) fault("left after the restart: " + name);
    // "_small.png" is 10 characters, so a name needs 11 to have anything before it. The length
    // test also keeps `size() - 10` from wrapping around.
    if (name.size() < 11 || name.substr(name.size() - 10) != "_small.png") continue;
    // The lead is the number the picture and its thumbnail share. It must be digits, because
    // std::stoll below throws on anything else.
    const std::string lead = name.substr(0, name.size() - 10);
    if (!WholeJpeg(e.path())) fault("thumbnail not whole: " + name);
    // Kept pictures are named .png but checked as JPEG data, unlike the workshop designs, which
    // are checked as PNG.
    if (!WholeJpeg(data / (lead + ".png")))
      fault("picture not whole or missing beside " + name);
    else
      s.pictures.insert(std::stoll(lead));
  }
  // The workshop folder may not exist before the first design; the error code then makes the loop
  // run zero times.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(data / "workshop", ec))
    if (e.path().filename().string().find(".tmp-") != std::string::npos)
      fault("left in the workshop after the restart: " + e.path().filename().string());
  // The loop above starts from thumbnails and cannot see a picture that has none, so this one goes
  // the other way. The digits-only pattern leaves out the "_small" files.
  for (const auto& e : fs::directory_iterator(data)) {
    const std::string name = e.path().filename().string();
    static const std::regex picture("[0-9]+\\.png");
    if (std::regex_match(name, picture) && !fs::exists(data / (name.substr(0, name.size() - 4) + "_small.png")))
      fault("picture without its thumbnail after recovery: " + name);
  }
  return s;
}

struct Play {
  bool killed = false;
  std::string log;
};

// Runs the play-through; kills it after `seconds` unless it ended first.
Play PlayAndKill(const fs::path& dir, const fs::path& script, double seconds) {
  // The child takes its environment from this process, so the variable is set just for the spawn
  // and cleared again; the restarts run without it.
  setenv("NAILSALON_ADS", "video", 1);
  test::Child c = test::Spawn(NS_GAME_EXE,
                              {"--headless", "--screen", "360x640", "--seed", "3", "--data-dir",
                               (dir / "data").string(), "--script", script.string()},
                              dir.string());
  unsetenv("NAILSALON_ADS");
  Play p;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  char buf[4096];
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    // The deadline is checked before each wait, so a game that logs without pause cannot outlive
    // its moment.
    if (left <= 0) {
      kill(c.pid, SIGKILL);
      p.killed = true;
      break;
    }
    pollfd fd{c.err, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the top, where the time left is worked out
    // afresh.
    if (poll(&fd, 1, static_cast<int>(left)) <= 0) continue;
    ssize_t n = read(c.err, buf, sizeof buf);
    if (n <= 0) break;  // it ended before its moment came
    p.log.append(buf, static_cast<size_t>(n));
  }
  // After a kill no further log is collected: `log` holds only what was read before the signal. A
  // run that ended by itself has the rest of its output added.
  test::Finish(c, p.killed ? nullptr : &p.log);
  return p;
}

// Complete log lines only: a line cut by the kill proves nothing.
std::vector<std::string> Matches(const std::string& log, const std::regex& re) {
  std::vector<std::string> out;
  std::istringstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    // getline reaches the end of input only when the last line has no newline, so this drops the
    // piece that was cut off.
    if (in.eof()) break;
    std::smatch m;
    if (std::regex_search(line, m, re)) out.push_back(m[1]);
  }
  return out;
}

// Starts the game on the same folder for 60 frames without a script, which gives it the chance to
// recover. Inspect relies on this having run, since it counts leftover temporary files as faults.
// A hang or a non-zero exit gives false.
bool Restart(const fs::path& dir, std::string& log) {
  test::Child c = test::Spawn(NS_GAME_EXE, {"--headless", "--screen", "360x640", "--seed", "4", "--data-dir",
                                            (dir / "data").string(), "--frames", "60"});
  bool hung = false;
  const int status = test::FinishWithin(c, 60, &log, &hung);
  return status == 0 && !hung;
}

TEST(KillAtAnyMoment, NothingSavedIsLostOrHalfWritten) {
  const int kills = std::getenv("NAILSALON_KILLS") ? std::atoi(std::getenv("NAILSALON_KILLS")) : 10;
  const unsigned seed = std::getenv("NAILSALON_KILL_SEED") ? std::atoi(std::getenv("NAILSALON_KILL_SEED")) : 1;
  // The seed fixes the sequence of draws but not the exact moments, as these are scaled by play
  // lengths measured on each run.
  std::mt19937 rng(seed);
  const fs::path dir = test::MakeTempDir("kill");
  std::ifstream in(std::string(NS_PROGRAM_SCRIPTS) + "/kill_play_through.txt");
  const std::string script((std::istreambuf_iterator<char>(in)), {});

  std::string log;
  // The first start also creates the data folder, which Inspect needs in order to list it.
  ASSERT_TRUE(Restart(dir, log)) << log;
  Saved before = Inspect(dir / "data");
  ASSERT_TRUE(before.faults.empty()) << before.faults[0];

  // Each play-through once first, timed: the kills fall anywhere inside one.
  std::ofstream(dir / "play.txt") << WithItem(script, kLocked[0]);
  auto start = std::chrono::steady_clock::now();
  // The 600 seconds are only a ceiling; the script is meant to end by itself so that its full
  // length is measured.
  PlayAndKill(dir, dir / "play.txt", 600);
  const double length = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  fs::copy_file(std::string(NS_PROGRAM_SCRIPTS) + "/make_a_design.txt", dir / "design.txt");
  start = std::chrono::steady_clock::now();
  PlayAndKill(dir, dir / "design.txt", 600);
  const double designLength = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // A little past the end too, so the last saves (the unlock) are in reach.
  std::uniform_real_distribution<double> moment(0.1, std::max(1.0, length * 1.1));
  // A design run is cut within the first 95% of its length: a 20 s play gives moments from 0.1 to
  // 19 s. The floor of 1.0 keeps the range valid for a very short play.
  std::uniform_real_distribution<double> designMoment(0.1, std::max(1.0, designLength * 0.95));
  // The timed runs saved things of their own, so the state to compare against is taken again here.
  ASSERT_TRUE(Restart(dir, log)) << log;
  before = Inspect(dir / "data");
  ASSERT_TRUE(before.faults.empty()) << before.faults[0];

  int killed = 0, whole = 0, runs = 0, picturesSaved = 0, unlocks = 0;
  // Runs that end before their moment do not count as kills, so the total is capped: 10 kills may
  // take at most 100 runs.
  while (killed < kills && runs < kills * 10) {
    // Halving `runs` moves to the next item once per pair of runs, as every second run makes a
    // design. Run 0 takes entry 1, because the timed run used entry 0; run 12 gives 7 % 7 and
    // comes back to entry 0.
    const auto& item = kLocked[(runs / 2 + 1) % std::size(kLocked)];
    // Every other run makes a workshop design instead.
    const bool design = runs % 2 == 1;
    ++runs;
    std::ofstream(dir / "play.txt") << WithItem(script, item);
    const double at = design ? designMoment(rng) : moment(rng);
    Play p = PlayAndKill(dir, dir / (design ? "design.txt" : "play.txt"), at);
    // A line in the log is the game's own word that something was saved, so whatever it names must
    // still be there after the kill.
    const auto saved = Matches(p.log, std::regex("Picture ([0-9]+)\\.png saved"));
    // The closing quote must be present but stays outside the capture, so a match reads "Color
    // '1_hong2".
    const auto freed = Matches(p.log, std::regex("Unlocked (\\w+ '[^']+)'"));
    picturesSaved += static_cast<int>(saved.size());
    unlocks += static_cast<int>(freed.size());

    std::string restartLog;
    std::vector<std::string> faults;
    if (!Restart(dir, restartLog)) faults.push_back("the game did not start again cleanly");
    Saved now = Inspect(dir / "data");
    faults.insert(faults.end(), now.faults.begin(), now.faults.end());
    // Locked lists may only shrink. A key not seen before is compared with an empty list, so its
    // names are reported as locked again.
    for (const auto& [key, names] : now.locked) {
      const auto& old = before.locked[key];
      if (names.size() > old.size()) faults.push_back(key + " grew");
      for (const auto& n : names)
        if (std::find(old.begin(), old.end(), n) == old.end()) faults.push_back(key + " locked '" + n + "' again");
    }
    for (const auto& typeAndName : freed) {  // "Color '1_hong2"
      // "Color '1_hong2" splits into the type Color and the name 1_hong2, looked up under
      // "Color_locked_item_list_key".
      const std::string type = typeAndName.substr(0, typeAndName.find(' '));
      const std::string name = typeAndName.substr(typeAndName.find('\'') + 1);
      const auto& list = now.locked[type + "_locked_item_list_key"];
      if (std::find(list.begin(), list.end(), name) != list.end())
        faults.push_back(type + " '" + name + "' was freed before the kill and is locked after it");
    }
    // Pictures go only by the limit of 50, oldest first.
    const std::int64_t oldestKept = now.pictures.empty() ? 0 : *now.pictures.begin();
    // From 49 kept pictures on, the folder counts as full, and a missing picture is excused only
    // if it is older than all that remain. Below that, any missing picture is a loss.
    const bool full = now.pictures.size() >= 49;
    for (std::int64_t t : before.pictures)
      if (!now.pictures.count(t) && !(full && t < oldestKept))
        faults.push_back("picture " + std::to_string(t) + " lost");
    // Pictures saved in this run get no allowance for the limit, since the oldest go first and
    // these are the newest.
    for (const auto& t : saved)
      if (!now.pictures.count(std::stoll(t))) faults.push_back("picture " + t + " was saved and is gone");
    // Designs too go only by their limit, oldest first.
    if (now.designs.size() < 49)
      for (const auto& id : before.designs)
        if (std::find(now.designs.begin(), now.designs.end(), id) == now.designs.end())
          faults.push_back("workshop design " + id + " lost");

    if (before.hasPrefs && !now.hasPrefs) faults.push_back("prefs.json is gone");
    // A run that ended by itself adds nothing to the kill count, but its faults still fail the
    // test.
    if (!p.killed) {
      for (const auto& f : faults) ADD_FAILURE() << "run " << runs << " (not killed): " << f;
    } else {
      ++killed;
      if (faults.empty()) ++whole;
      for (const auto& f : faults) ADD_FAILURE() << "kill " << killed << " at " << at << " s: " << f;
    }
    // Each run is compared with the one just before it, so a loss is reported once, against the
    // run that caused it.
    before = std::move(now);
  }
  std::printf(
      "play-throughs: %.1f s and %.1f s; kills: %d of %d runs; nothing lost or half-written after %d of %d kills; "
      "%d pictures saved and %d items freed before kills; %zu pictures and %zu designs kept at the end\n",
      length, designLength, killed, runs, whole, killed, picturesSaved, unlocks, before.pictures.size(),
      before.designs.size());
  // Fails when the cap on runs was reached before enough kills had landed.
  EXPECT_EQ(killed, kills) << "every run ended before its moment";
  EXPECT_EQ(whole, killed);
  fs::remove_all(dir);
}

}  // namespace
