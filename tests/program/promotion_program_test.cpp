// The real game, run as a child process: the wall played from home through
// the gate to the link opener, and a game killed at many moments of a
// promotion update, which must leave the old package or the new one whole.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/image_codec.h"
#include "support/child_process.h"
#include "support/game_fixture.h"
#include "support/loopback_server.h"
#include "support/promotion_packages.h"

namespace {

namespace fs = std::filesystem;
using test::promo::Files;

using test::promo::Snapshot;
using test::promo::Unpacked;

TEST(PromotionProgramTest, TheWallIsPlayedThroughTheGateToTheLinkOpener) {
  const char* screens[] = {"1080x1920", "1536x2048"};
  std::vector<fs::path> dirs;
  std::vector<std::string> logs(std::size(screens));
  std::vector<int> status(std::size(screens));
  std::vector<std::thread> runs;
  for (const char* s : screens) dirs.push_back(test::MakeTempDir(std::string("wall-") + s));
  for (std::size_t i = 0; i < std::size(screens); ++i) {
    runs.emplace_back([&, i] {
      test::Child c =
          test::Spawn(NS_GAME_EXE,
                      {"--headless", "--no-render", "--screen", screens[i], "--seed", "3", "--data-dir",
                       (dirs[i] / "data").string(), "--script", std::string(NS_PROGRAM_SCRIPTS) + "/more_games.txt"},
                      dirs[i].string());
      status[i] = test::Finish(c, &logs[i]);
    });
  }
  for (auto& t : runs) t.join();
  for (std::size_t i = 0; i < std::size(screens); ++i) {
    SCOPED_TRACE(screens[i]);
    EXPECT_EQ(status[i], 0) << logs[i];
    EXPECT_NE(logs[i].find("Parental gate passed"), std::string::npos);
    // Once, and as the desktop gets a store link: the store's web page.
    const std::string handed =
        "Link handed to the link opener: https://play.google.com/store/apps/details?id=com.tarvin.petspa";
    const auto at = logs[i].find(handed);
    EXPECT_NE(at, std::string::npos) << logs[i];
    EXPECT_EQ(logs[i].find("Link handed to the link opener", at + 1), std::string::npos);
    const std::string size = screens[i];
    for (const char* shot : {"wall.png", "gate.png"}) {
      eng::Image img = eng::LoadImageFile(dirs[i] / shot);
      EXPECT_EQ(std::to_string(img.width) + "x" + std::to_string(img.height), size) << shot;
    }
    fs::remove_all(dirs[i]);
  }
}

TEST(PromotionProgramTest, AGameKilledDuringAnUpdateKeepsTheOldPackageOrTheNewOneWhole) {
  // A package big enough that unpacking and checking it takes a while.
  std::vector<test::ZipEntry> next = test::promo::GoodPackage({"Gamma", "Delta"});
  for (int i = 0; i < 150; ++i) {
    eng::Image noise;
    noise.width = noise.height = 96;
    noise.rgba.resize(96 * 96 * 4);
    for (std::size_t p = 0; p < noise.rgba.size(); ++p) noise.rgba[p] = std::uint8_t((p * 2654435761u + i) >> 7);
    auto png = eng::EncodePng(noise);
    next.push_back({"moreGames/art" + std::to_string(i) + ".png", std::string(png.begin(), png.end())});
  }
  const auto old = test::promo::GoodPackage({"Alpha", "Beta"});
  test::LoopbackServer server({{"/Varnisha/crossPromotionVersion.txt", test::HttpOk("3")},
                               {"/Varnisha/moreGame.zip", test::HttpOk(test::ZipBytes(next))}});
  ::setenv("no_proxy", "127.0.0.1", 1);
  ::setenv("NAILSALON_PROMOTION_SERVER", server.Base().c_str(), 1);
  ::setenv("NAILSALON_ONLINE", "1", 1);

  // Kills from the start of the download on, and right after the swap.
  struct Kill {
    const char* after;
    int delayMs;
  };
  const char* kStart = "Downloading promotion resource file...";
  const char* kSwapped = "Downloaded resource to: ";
  const Kill kills[] = {{kStart, 0},   {kStart, 1},   {kStart, 2},    {kStart, 4},   {kStart, 8},
                        {kStart, 15},  {kStart, 25},  {kStart, 40},   {kStart, 70},  {kStart, 120},
                        {kStart, 250}, {kStart, 600}, {kStart, 1200}, {kSwapped, 0}, {kSwapped, 5}};
  std::vector<fs::path> dirs;
  for (std::size_t i = 0; i < std::size(kills); ++i) {
    fs::path data = test::MakeTempDir("promo-killed-" + std::to_string(i)) / "data";
    for (const auto& [name, content] : Unpacked(old)) {
      fs::create_directories((data / "CrossPromotion" / name).parent_path());
      eng::WriteFileAtomic(data / "CrossPromotion" / name, content);
    }
    eng::WriteFileAtomic(data / "prefs.json", std::string(R"({"crossPromotionVersion": 2})"));
    dirs.push_back(data);
  }
  std::vector<std::string> failures(std::size(kills));
  std::vector<std::thread> runs;
  for (std::size_t i = 0; i < std::size(kills); ++i) {
    runs.emplace_back([&, i] {
      test::Child c = test::Spawn(NS_GAME_EXE, {"--headless", "--no-render", "--screen", "360x640", "--data-dir",
                                                dirs[i].string(), "--frames", "1000000000"});
      std::string log;
      if (!test::WaitForLine(c, kills[i].after, log)) failures[i] = "no update: " + log;
      std::this_thread::sleep_for(std::chrono::milliseconds(kills[i].delayMs));
      kill(c.pid, SIGKILL);
      test::Finish(c);
    });
  }
  for (auto& t : runs) t.join();

  // The next start, offline, puts right whatever the kill cut short.
  ::setenv("NAILSALON_PROMOTION_SERVER", "http://127.0.0.1:9", 1);
  ::unsetenv("NAILSALON_ONLINE");
  ::setenv("NAILSALON_OFFLINE", "1", 1);
  const Files oldFiles = Unpacked(old), newFiles = Unpacked(next);
  int sawOld = 0, sawNew = 0;
  for (std::size_t i = 0; i < std::size(kills); ++i) {
    SCOPED_TRACE("killed " + std::to_string(kills[i].delayMs) + " ms after '" + kills[i].after + "'");
    const fs::path& data = dirs[i];
    ASSERT_EQ(failures[i], "");
    // Straight after the kill: the package in place, or the one set aside
    // for the swap, is one of the two, whole.
    Files now = Snapshot(data / "CrossPromotion");
    if (now.empty()) now = Snapshot(data / "CrossPromotion.old");
    EXPECT_TRUE(now == oldFiles || now == newFiles) << now.size() << " files";

    test::Child again = test::Spawn(NS_GAME_EXE, {"--headless", "--no-render", "--screen", "360x640", "--data-dir",
                                                  data.string(), "--frames", "3"});
    EXPECT_EQ(test::Finish(again), 0);
    const Files after = Snapshot(data / "CrossPromotion");
    ASSERT_TRUE(after == oldFiles || after == newFiles) << after.size() << " files";
    (after == oldFiles ? sawOld : sawNew)++;
    // The version is raised only for a package that is in place.
    auto bytes = eng::ReadFileBytes(data / "prefs.json");
    std::string prefs;
    for (char ch : bytes ? std::string(bytes->begin(), bytes->end()) : std::string()) {
      if (ch != ' ' && ch != '\n') prefs += ch;
    }
    if (after == oldFiles) {
      EXPECT_NE(prefs.find("\"crossPromotionVersion\":2"), std::string::npos) << prefs;
    }
    for (const auto& e : fs::directory_iterator(data)) {
      const std::string name = e.path().filename().string();
      EXPECT_TRUE(name.find("staging") == std::string::npos && name.find(".old") == std::string::npos &&
                  name.find("moreGames.zip") == std::string::npos)
          << name << " left behind";
    }
    fs::remove_all(data.parent_path());
  }
  ::unsetenv("NAILSALON_OFFLINE");
  // Both outcomes happened: the kills did land inside the update.
  EXPECT_GT(sawOld, 0);
  EXPECT_GT(sawNew, 0);
  std::printf("kills that kept the old package: %d, that found the new one: %d\n", sawOld, sawNew);
}

}  // namespace
