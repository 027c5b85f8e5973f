// The update check against a server of the test's own on 127.0.0.1: a table
// of archives, each hostile or broken one refused with its log line while
// the installed package and its version stay as they were.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <map>
#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/reachability.h"
#include "game/promotion/download_zip_resource.h"
#include "game/promotion/more_games_wall.h"
#include "game/promotion/promotional_wall.h"
#include "support/promotion_packages.h"
#include "support/game_fixture.h"
#include "support/loopback_server.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::HttpOk;
using test::LoopbackServer;
using test::promo::Files;

constexpr const char* kVersionPath = "/Varnisha/crossPromotionVersion.txt";
constexpr const char* kPackagePath = "/Varnisha/moreGame.zip";

using test::promo::Snapshot;
using test::promo::Unpacked;

// Runs the real game against a loopback server owned by the fixture. A test puts its replies on
// the server first and then restarts the game or calls DownloadZipFile(), because the check reads
// whatever is published at that moment. WaitForCheck() has to return true before results are
// compared.
class PromotionUpdateTest : public test::GameFixture {
 protected:
  void SetUp() override {
    // A proxy set in the environment would otherwise get the requests meant for the loopback
    // server. Both spellings are set because programs differ in which one they read.
    for (const char* name : {"no_proxy", "NO_PROXY"}) ::setenv(name, "127.0.0.1", 1);
    ::setenv("NAILSALON_PROMOTION_SERVER", server.Base().c_str(), 1);
    // Makes the outcome independent of the machine's own network. Like the variables above, it
    // must be in place before the base SetUp starts the game.
    eng::SetReachabilityOverride(true);
    GameFixture::SetUp();  // the server has no version file yet: nothing happens
    ASSERT_TRUE(WaitForCheck());
  }
  void TearDown() override {
    GameFixture::TearDown();
    eng::SetReachabilityOverride(std::nullopt);
    ::setenv("NAILSALON_PROMOTION_SERVER", "http://127.0.0.1:9", 1);
    eng::log::StopCapture();
  }

  // Puts `package` in place as installed version `version` and restarts the
  // game, which checks the server at once.
  void InstallAndRestart(const std::vector<test::promo::Entry>& package, int version) {
    // Clears what an earlier case left, so the folder holds exactly the files of `package`. Files
    // and version are both written before Restart(), since the check starts with the new run and
    // compares against them.
    fs::remove_all(dataDir / "CrossPromotion");
    for (const auto& [name, content] : Unpacked(package)) {
      fs::create_directories((dataDir / "CrossPromotion" / name).parent_path());
      eng::WriteFileAtomic(dataDir / "CrossPromotion" / name, content);
    }
    eng::Preferences::SetInt("crossPromotionVersion", version);
    Restart();
  }
  void Restart() {
    // Keeping the data is the point of this restart: the installed package and the stored version
    // must survive it. The capture then starts empty, so an expected log line cannot come from an
    // earlier run.
    Boot(360, 640, /*freshData=*/false);
    eng::log::SetLevel("info");
    eng::log::StartCapture();
    eng::log::ClearCaptured();
  }
  // Frames until the check that started with this run is over.
  // Waits in real time: the worker's download (and its time cap) runs on
  // the wall clock, however fast undrawn frames go.
  bool WaitForCheck(double seconds = 15) {
    // busy() is false both before a check has begun and after it has ended. These first frames let
    // the check get going, so that an idle service is not taken for a finished one.
    Frames(3);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      auto* d = nail::DownloadZipResource::instance.get();
      if (d && !d->busy()) return true;
      Frames(1);
      std::this_thread::sleep_for(1ms);
    }
    // The deadline passed with the check still running or the service absent. Callers assert on
    // the result, so later expectations never look at a half-finished update.
    return false;
  }
  // What an update must never leave: staging folders, archive parts, files
  // outside the package folder.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(dataDir.parent_path() / dataDir.filename())) {
      // Paths are taken relative to the data folder, so the name of the temporary folder itself
      // cannot match. The match is by substring, so a test package must not use these words in the
      // names of files it expects to stay.
      const std::string rel = fs::relative(e.path(), dataDir).generic_string();
      if (rel.find("staging") != std::string::npos || rel.find(".old") != std::string::npos ||
          rel.find("moreGames.zip") != std::string::npos || rel.find("evil") != std::string::npos) {
        found.push_back(rel);
      }
    }
    // Where an entry such as "moreGames/../../evil.txt" lands depends on the folder it is unpacked
    // in. From CrossPromotion it ends up in the data folder, which the loop covers; from the data
    // folder itself it ends up one level higher, which is looked at here.
    if (fs::exists(dataDir.parent_path() / "evil.txt")) found.push_back("../evil.txt");
    return found;
  }

  // As a member it is ready before SetUp() asks for its address, and it outlives TearDown(), so
  // the game never loses its server in the middle of a run.
  LoopbackServer server;
  const std::vector<test::promo::Entry> oldPackage = test::promo::GoodPackage({"Alpha", "Beta"});
};

// The server offers version 3 while 2 is installed, so the version check lets every case through
// to the package itself. Each one must then be refused for its own reason, and the files, the
// version and the data folder must look as before.
TEST_F(PromotionUpdateTest, HostileOrBrokenPackagesAreRefusedAndTheInstalledOneStays) {
  using test::promo::Entry;
  using test::promo::Zip;
  auto good = test::promo::GoodPackage({"Gamma", "Delta", "Epsilon"});
  const std::string goodZip = Zip(good);
  // The good package with entries added, or put in place of those of the same name.
  auto with = [&](std::vector<Entry> extra) {
    // Works on a copy, so the cases do not affect each other. Replacing in place matters for
    // pictures and the description: pushing a second entry of the same name would test duplicates
    // instead of the broken content.
    auto e = good;
    for (const Entry& x : extra) {
      auto same = std::find_if(e.begin(), e.end(), [&](const Entry& y) { return y.name == x.name; });
      if (same != e.end())
        *same = x;
      else
        e.push_back(x);
    }
    return Zip(e);
  };
  // The good package has 8 entries: the folder, the description, three icons, More, new and hot.
  // With the 500 small files that makes 508, while their total size stays tiny, so only the number
  // of entries can be the reason for refusal.
  std::vector<Entry> many = good;
  for (int i = 0; i < 500; ++i) many.push_back({"moreGames/pad" + std::to_string(i) + ".txt", "x"});
  // Eleven entries just under the 5 MB cap, sparse enough to pack 17:1.
  std::vector<Entry> bulky;
  // Eleven times 4,900,000 is 53,900,000 bytes, past the total of 52,428,800, while ten would
  // reach only 49,000,000. Each entry stays below 5,242,880, so the limit for a single entry does
  // not step in first.
  std::string sparse(4900000, '\0');
  for (std::size_t i = 0; i < sparse.size(); i += 40) sparse[i] = char(i * 7919u >> 5);
  for (int i = 0; i < 11; ++i) bulky.push_back({"moreGames/bulk" + std::to_string(i) + ".bin", sparse});
  // 6,291,456 bytes, above the limit of 5,242,880 for one entry. The bytes vary and the entry is
  // stored uncompressed, so its packing ratio is 1:1 and cannot be mistaken for a zip bomb.
  std::string noise(6u << 20, '\0');
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = char((i * 2654435761u) >> 13);

  struct Case {
    const char* name;
    LoopbackServer::Reply package;
    const char* logLine;
  };
  // Each log line names the one check that must refuse the case, so the inputs avoid the other
  // limits. The huge reply is 20,971,521 bytes, one over the cap. The bomb unpacks to 4,194,304
  // bytes, under the limit for one entry, so its ratio gives it away. The giant picture is a bare
  // 24-byte PNG header whose width and height bytes 00 01 00 00 read as 65536; the explicit length
  // 24 keeps the zero bytes, at which a plain C string would end.
  const Case cases[] = {
      {"damaged", HttpOk("PK\x03\x04 this is no zip archive at all"), "cannot open the archive"},
      {"truncated", HttpOk(goodZip.substr(0, goodZip.size() / 2)), "Promotion package refused"},
      {"slow", LoopbackServer::Slow(HttpOk(goodZip), 64, 100ms), "download failed"},
      {"huge", HttpOk(std::string((20u << 20) + 1, 'x')), "more than 20971520 bytes"},
      {"zip-slip", HttpOk(with({{"moreGames/../../evil.txt", "gotcha"}})), "'..' in the path"},
      {"absolute", HttpOk(with({{"/tmp/evil.txt", "gotcha"}})), "absolute path"},
      {"symlink", HttpOk(with({{"moreGames/evil", "/etc/passwd", /*symlink=*/true}})), "symbolic link"},
      {"zip-bomb", HttpOk(with({{"moreGames/bomb.png", std::string(4u << 20, '\0')}})), "zip bomb"},
      {"too many entries", HttpOk(Zip(many)), "too many entries"},
      {"over 50 MB in all", HttpOk(with(bulky)), "unpacks to more than 52428800 bytes"},
      {"entry over 5 MB", HttpOk(with({{"moreGames/big.png", noise, false, /*store=*/true}})), "more than 5242880"},
      {"picture that does not decode", HttpOk(with({{"moreGames/Gamma.png", "\x89PNG\r\n\x1a\n broken"}})),
       "not a PNG picture"},
      {"picture that claims to be giant",
       HttpOk(with({{"moreGames/Gamma.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\1\0\0\0\1\0\0", 24)}})),
       "claims 65536 x 65536"},
      {"no description", HttpOk(Zip({{"moreGames/new.png", test::promo::Png(4, 4, 1, 2, 3)}})),
       "no moreGames/moregames.json"},
      {"description that does not parse", HttpOk(with({{"moreGames/moregames.json", "{\"English\": "}})),
       "not a JSON object"},
      {"server error", "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n", "HTTP status 500"},
  };
  const Files installed = Unpacked(oldPackage);
  server.Set(kVersionPath, HttpOk("3\n"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.Set(kPackagePath, c.package);
    if (std::string(c.name) == "slow") {
      // The archive would need seconds; the cap is one.
      InstallAndRestart(oldPackage, 2);
      // Set on the service of the restarted game, before WaitForCheck() runs the frames that carry
      // the check on.
      nail::DownloadZipResource::instance->limits.archiveTimeout = 1s;
    } else {
      InstallAndRestart(oldPackage, 2);
    }
    ASSERT_TRUE(WaitForCheck());
    EXPECT_TRUE(eng::log::CapturedContains(c.logLine)) << "no '" << c.logLine << "' in the log";
    EXPECT_TRUE(eng::log::CapturedContains("Promotion package refused"));
    EXPECT_EQ(Snapshot(dataDir / "CrossPromotion"), installed);
    // The fallback 1 differs from the expected 2, so a deleted key fails here just as a raised
    // version does.
    EXPECT_EQ(eng::Preferences::GetInt("crossPromotionVersion", 1), 2);
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
  }
}

TEST_F(PromotionUpdateTest, ANewerPackageIsInstalledAndAnOpenWallShowsItAtOnce) {
  const auto next = test::promo::GoodPackage({"Gamma", "Delta", "Epsilon"});
  InstallAndRestart(oldPackage, 2);  // the server publishes nothing yet
  ASSERT_TRUE(WaitForCheck());
  ASSERT_TRUE(WaitForScene("home"));
  // The wall is opened on the old package and stays open through the update, so the later
  // comparison shows that it refreshes itself.
  nail::PromotionalWall* wall = nail::OpenMoreGamesWall(&eng::FindObject("canvasObj")->transform());
  Frames(2);
  EXPECT_EQ(wall->EntryNames(), (std::vector<std::string>{"Alpha", "Beta", "More"}));

  // Spaces and a line ending around the number are accepted: this reads as 3.
  server.Set(kVersionPath, HttpOk(" 3 \r\n"));
  server.Set(kPackagePath, HttpOk(test::promo::Zip(next)));
  // Asks for a check by hand, since a restart would close the open wall.
  nail::DownloadZipResource::instance->DownloadZipFile();
  ASSERT_TRUE(WaitForCheck());
  EXPECT_TRUE(eng::log::CapturedContains("Downloaded resource to: "));
  EXPECT_EQ(eng::Preferences::GetInt("crossPromotionVersion", 1), 3);
  EXPECT_EQ(Snapshot(dataDir / "CrossPromotion"), Unpacked(next));
  // Read through the same pointer, without closing or reopening the wall. The old names must be
  // gone, not merely joined by the new ones.
  EXPECT_EQ(wall->EntryNames(), (std::vector<std::string>{"Gamma", "Delta", "Epsilon", "More"}));
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});
  EXPECT_EQ(server.Hits(kPackagePath), 1);

  // The next start finds the same version: one look at the version file, no download.
  Restart();
  ASSERT_TRUE(WaitForCheck());
  EXPECT_TRUE(
      eng::log::CapturedContains("No updated version for cross promotion. Locale version: 3 Remote version: 3"));
  EXPECT_EQ(server.Hits(kPackagePath), 1);
}

TEST_F(PromotionUpdateTest, OnlyAHigherShortDecimalVersionDownloadsAnything) {
  // A good package is on offer throughout, so a wrong decision to download would show up as a hit
  // on its path.
  server.Set(kPackagePath, HttpOk(test::promo::Zip(test::promo::GoodPackage({"Gamma"}))));
  struct Case {
    const char* versionFile;
    int installed;  // 0: a fresh install, no stored version
    const char* logLine;
  };
  const Case cases[] = {
      {"1", 0, "Locale version: 1 Remote version: 1"},  // absent reads as 1
      {"2", 2, "Locale version: 2 Remote version: 2"},
      {"1", 2, "Locale version: 2 Remote version: 1"},  // the version never goes down
      {"3a", 2, "not a short decimal number"},
      {"-3", 2, "not a short decimal number"},
      {"1234567890", 2, "not a short decimal number"},
      {"", 2, "not a short decimal number"},
      {"3 4", 2, "not a short decimal number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("version file '") + c.versionFile + "'");
    server.Set(kVersionPath, HttpOk(c.versionFile));
    if (c.installed) {
      InstallAndRestart(oldPackage, c.installed);
    } else {
      // Both the folder and the key go, which is what a first start finds. The missing key then
      // reads as version 1, so a published 1 is not newer.
      fs::remove_all(dataDir / "CrossPromotion");
      eng::Preferences::DeleteKey("crossPromotionVersion");
      Restart();
    }
    ASSERT_TRUE(WaitForCheck());
    EXPECT_TRUE(eng::log::CapturedContains(c.logLine));
    EXPECT_EQ(server.Hits(kPackagePath), 0);
  }
  // A version file too long to be one is not even read whole.
  server.Set(kVersionPath, HttpOk(std::string(100, '9')));
  InstallAndRestart(oldPackage, 2);
  ASSERT_TRUE(WaitForCheck());
  EXPECT_TRUE(eng::log::CapturedContains("more than 32 bytes"));
  EXPECT_EQ(server.Hits(kPackagePath), 0);
}

TEST_F(PromotionUpdateTest, NoNetworkOrNoLinkMeansNoRequestAtAll) {
  server.Set(kVersionPath, HttpOk("3"));
  eng::SetReachabilityOverride(false);
  // The start in SetUp() ran its check with the network on and may have asked for this path
  // already, so the counter is compared with its earlier value instead of zero.
  const int asked = server.Hits(kVersionPath);
  InstallAndRestart(oldPackage, 2);
  ASSERT_TRUE(WaitForCheck());
  EXPECT_EQ(server.Hits(kVersionPath), asked);
  EXPECT_EQ(server.Hits(kPackagePath), 0);

  eng::SetReachabilityOverride(true);
  // The network is back by now, so only the empty link can stop the request.
  nail::DownloadZipResource::instance->linkResource.clear();
  nail::DownloadZipResource::instance->DownloadZipFile();
  // Checked without running a frame in between: the call must turn back before it starts any work.
  EXPECT_FALSE(nail::DownloadZipResource::instance->busy());
  EXPECT_TRUE(eng::log::CapturedContains("Please include the link/address"));
  EXPECT_EQ(server.Hits(kVersionPath), asked);
}

}  // namespace
