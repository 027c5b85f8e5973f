#include "engine/platform/web_download.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <thread>

#include "temp_folder.h"

namespace eng {
namespace {

using namespace std::chrono_literals;

TEST(Download, RefusesEverythingButWebAddressesWithoutTouchingTheNetwork) {
  const char* refused[] = {"ftp://example.com/promo.zip", "file:///etc/passwd",
                           "gopher://example.com", "https://", "example.com/promo.zip",
                           "https://example.com/a b", ""};
  for (const char* url : refused) {
    const DownloadResult r = Download(url, 1000, 5s);
    EXPECT_FALSE(r.ok) << url;
    EXPECT_EQ(r.status, 0) << url;
    EXPECT_NE(r.error.find("refused"), std::string::npos) << url << ": " << r.error;
  }
}

TEST(Download, ALocalFileCannotBeFetchedEvenInPart) {
  testing::TempFolder dir;
  testing::WriteText(dir / "big.bin", std::string(10000, 'x'));
  const DownloadResult r = Download("file://" + (dir / "big.bin").string(), 100, 5s);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.body.empty());  // not the first 100 bytes either
  EXPECT_NE(r.error.find("refused"), std::string::npos) << r.error;
}

// A one-thread HTTP server on 127.0.0.1 answering canned responses by path;
// enough to drive curl through caps, redirects and time limits offline.
class LocalServer {
 public:
  explicit LocalServer(std::map<std::string, std::string> responses)
      : responses_(std::move(responses)) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), len) == 0 &&
        ::listen(listen_, 8) == 0 &&
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
      port_ = ntohs(addr.sin_port);
    }
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalServer() {
    stop_ = true;
    ::shutdown(listen_, SHUT_RDWR);  // wakes accept()
    thread_.join();
    ::close(listen_);
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  int port() const { return port_; }

  // Answers with nothing until the server stops: a stalled download.
  static inline const std::string kStall = "<stall>";

 private:
  void Serve() {
    while (!stop_) {
      int client = ::accept(listen_, nullptr, nullptr);
      if (client < 0) return;
      std::string request;
      char buf[4096];
      while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, std::size_t(n));
      }
      const auto start = request.find(' ') + 1;
      const std::string path = request.substr(start, request.find(' ', start) - start);
      auto it = responses_.find(path);
      const std::string response =
          it != responses_.end() ? it->second : "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
      if (response == kStall) {
        while (!stop_) std::this_thread::sleep_for(10ms);
      } else {
        ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
      }
      ::close(client);
    }
  }

  std::map<std::string, std::string> responses_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

std::string Ok(const std::string& body, bool announceLength = true) {
  return "HTTP/1.1 200 OK\r\nConnection: close\r\n" +
         (announceLength ? "Content-Length: " + std::to_string(body.size()) + "\r\n" : "") +
         "\r\n" + body;
}

std::string Redirect(const std::string& to) {
  return "HTTP/1.1 302 Found\r\nLocation: " + to + "\r\nContent-Length: 0\r\n\r\n";
}

class DownloadFromLocalServer : public ::testing::Test {
 protected:
  void SetUp() override {
    // A proxy from the environment must not swallow loopback requests.
    for (const char* name : {"no_proxy", "NO_PROXY"}) ::setenv(name, "127.0.0.1", 1);
    ASSERT_NE(server.port(), 0);
  }
  std::string Body(const DownloadResult& r) { return {r.body.begin(), r.body.end()}; }

  LocalServer server{{
      {"/version.json", Ok(R"({"version": 3})")},
      {"/big", Ok(std::string(5000, 'x'))},
      {"/big-unannounced", Ok(std::string(5000, 'x'), /*announceLength=*/false)},
      {"/error", "HTTP/1.1 500 Oops\r\nContent-Length: 4\r\n\r\nsad!"},
      {"/to-file", Redirect("file:///etc/passwd")},
      {"/to-ftp", Redirect("ftp://127.0.0.1/x")},
      {"/hop1", Redirect("/hop2")},
      {"/hop2", Redirect("/hop3")},
      {"/hop3", Redirect("/version.json")},
      {"/hop0", Redirect("/hop1")},
      {"/stall", LocalServer::kStall},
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
    const DownloadResult r = Download(server.Url(path), 100000, 5s);
    EXPECT_FALSE(r.ok) << path;
    EXPECT_TRUE(r.body.empty()) << path;
  }
}

TEST_F(DownloadFromLocalServer, GivesUpWhenTheServerStalls) {
  const DownloadResult r = Download(server.Url("/stall"), 1000, 1s);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
}

}  // namespace
}  // namespace eng
