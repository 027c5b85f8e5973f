#pragma once
// A small HTTP server on 127.0.0.1 at a free port, started and stopped by
// the test that owns it: canned replies by path, a reply that stalls, one
// that trickles in slowly. Enough to drive the downloads offline through
// caps, redirects, time limits and broken packages.
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace test {

class LoopbackServer {
 public:
  struct Reply {
    // A reply is its bytes, so a text stands for one.
    Reply(std::string raw = {}) : raw(std::move(raw)) {}  // NOLINT(google-explicit-constructor)
    Reply(const char* raw) : raw(raw) {}                  // NOLINT(google-explicit-constructor)
    std::string raw;                                      // status line, headers and body, sent as they are
    bool stall = false;                                   // send nothing until the server stops
    std::size_t chunk = 0;                                // with pause: send this many bytes at a time
    std::chrono::milliseconds pause{0};
  };
  static Reply Stall();
  static Reply Slow(std::string raw, std::size_t chunk, std::chrono::milliseconds pause);

  explicit LoopbackServer(std::map<std::string, Reply> replies = {});
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // Replaces the reply at `path` (any thread).
  void Set(const std::string& path, Reply reply);
  // "http://127.0.0.1:PORT" and that followed by `path`.
  std::string Base() const;
  std::string Url(const std::string& path) const { return Base() + path; }
  int port() const { return port_; }
  // How many requests asked for `path`.
  int Hits(const std::string& path) const;

 private:
  void Serve();
  void Answer(int client, const Reply& reply);

  mutable std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::map<std::string, int> hits_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A 200 answer with `body`; the length announced or not.
std::string HttpOk(const std::string& body, bool announceLength = true);
std::string HttpRedirect(const std::string& to);

}  // namespace test
