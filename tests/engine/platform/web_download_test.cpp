/*
 * Fetches addresses with Download and checks what it refuses, what it caps and when it gives up.
 * The first tests use addresses that must be turned down before any request. The others talk to a
 * small server on the loopback interface, whose fixed answers cover success, an error status,
 * oversized bodies, redirects and silence. A failure shows in ok and error, and status tells
 * whether an HTTP answer arrived.
 */
#include "engine/platform/web_download.h"

#include <gtest/gtest.h>

#include "support/loopback_server.h"
#include "temp_folder.h"

namespace eng {
namespace {

using namespace std::chrono_literals;

TEST(Download, RefusesEverythingButWebAddressesWithoutTouchingTheNetwork) {
  const char* refused[] = {"ftp://example.com/promo.zip",
                           "file:///etc/passwd",
                           "gopher://example.com",
                           "https://",
                           "example.com/promo.zip",
                           "https://example.com/a b",
                           ""};
  for (const char* url : refused) {
    const DownloadResult r = Download(url, 1000, 5s);
    EXPECT_FALSE(r.ok) << url;
    // Status 0 means no HTTP answer was received, so the error text has to carry the reason.
    EXPECT_EQ(r.status, 0) << url;
    EXPECT_NE(r.error.find("refused"), std::string::npos) << url << ": " << r.error;
  }
}

TEST(Download, ALocalFileCannotBeFetchedEvenInPart) {
  testing::TempFolder dir;
  // The file exists and can be read, so a failure here comes from the refusal and not from a
  // missing file.
  testing::WriteText(dir / "big.bin", std::string(10000, 'x'));
  const DownloadResult r = Download("file://" + (dir / "big.bin").string(), 100, 5s);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.body.empty());  // not the first 100 bytes either
  EXPECT_NE(r.error.find("refused"), std::string::npos) << r.error;
}

using test::HttpOk;
using test::HttpRedirect;
using LocalServer = test::LoopbackServer;

class DownloadFromLocalServer : public ::testing::Test {
 protected:
  void SetUp() override {
    // A proxy from the environment must not swallow loopback requests.
    for (const char* name : {"no_proxy", "NO_PROXY"}) ::setenv(name, "127.0.0.1", 1);
    // Without a port there is nothing to talk to. A fatal failure in SetUp keeps the test body
    // from running.
    ASSERT_NE(server.port(), 0);
  }
  std::string Body(const DownloadResult& r) { return {r.body.begin(), r.body.end()}; }

  // The hops form a chain: hop0, hop1, hop2, hop3, version.json. The starting point sets the
  // number of redirects, three from hop1 and four from hop0.
  LocalServer server{{
      {"/version.json", HttpOk(R"({"version": 3})")},
      {"/big", HttpOk(std::string(5000, 'x'))},
      {"/big-unannounced", HttpOk(std::string(5000, 'x'), /*announceLength=*/false)},
      {"/error", "HTTP/1.1 500 Oops\r\nContent-Length: 4\r\n\r\nsad!"},
      {"/to-file", HttpRedirect("file:///etc/passwd")},
      {"/to-ftp", HttpRedirect("ftp://127.0.0.1/x")},
      {"/hop1", HttpRedirect("/hop2")},
      {"/hop2", HttpRedirect("/hop3")},
      {"/hop3", HttpRedirect("/version.json")},
      {"/hop0", HttpRedirect("/hop1")},
      {"/stall", LocalServer::Stall()},
  }};
};

TEST_F(DownloadFromLocalServer, FetchesABodyWithItsStatus) {
  const DownloadResult r = Download(server.Url("/version.json"), 1000, 5s);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(Body(r), R"({"version": 3})");
  EXPECT_TRUE(r.error.empty());
}

TEST_F(DownloadFromLocalServer, NonSuccessStatusIsNotOkButKeepsTheBody) {
  const DownloadResult r = Download(server.Url("/error"), 1000, 5s);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.status, 500);
  EXPECT_EQ(Body(r), "sad!");
  EXPECT_NE(r.error.find("500"), std::string::npos);
}

// An announced length can give the size away from the headers; without one, only counting the
// bytes as they arrive can. Either way the body must end up empty, not cut to the first 1000
// bytes.
TEST_F(DownloadFromLocalServer, StopsPastTheSizeCapAnnouncedOrNot) {
  for (const char* path : {"/big", "/big-unannounced"}) {
    const DownloadResult r = Download(server.Url(path), 1000, 5s);
    EXPECT_FALSE(r.ok) << path;
    EXPECT_TRUE(r.body.empty()) << path;
    EXPECT_NE(r.error.find("more than 1000 bytes"), std::string::npos) << path << ": " << r.error;
  }
  EXPECT_TRUE(Download(server.Url("/big"), 5000, 5s).ok);  // exactly the cap fits
}

TEST_F(DownloadFromLocalServer, FollowsAtMostThreeRedirectsAndOnlyToWebAddresses) {
  const DownloadResult three = Download(server.Url("/hop1"), 1000, 5s);
  EXPECT_TRUE(three.ok) << three.error;
  EXPECT_EQ(Body(three), R"({"version": 3})");

  EXPECT_FALSE(Download(server.Url("/hop0"), 1000, 5s).ok);  // four hops
  for (const char* path : {"/to-file", "/to-ftp"}) {
    // The large cap rules out size as the cause, so the failure comes from where the redirect
    // points.
    const DownloadResult r = Download(server.Url(path), 100000, 5s);
    EXPECT_FALSE(r.ok) << path;
    EXPECT_TRUE(r.body.empty()) << path;
  }
}

TEST_F(DownloadFromLocalServer, GivesUpWhenTheServerStalls) {
  // The server never completes its answer, so the one-second limit is what ends the call.
  const DownloadResult r = Download(server.Url("/stall"), 1000, 1s);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
}

}  // namespace
}  // namespace eng
