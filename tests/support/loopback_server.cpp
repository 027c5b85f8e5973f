/*
 * A small HTTP server on the loopback address that answers by path with prepared raw replies, one
 * connection at a time. The constructor opens the socket and starts the thread running Serve,
 * which reads a request, counts the hit and passes the reply to Answer. The replies and hit counts
 * are shared with the test's thread under mutex_, and stop_ lets the destructor end the loops.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace test {

using namespace std::chrono_literals;

LoopbackServer::Reply LoopbackServer::Stall() {
  Reply r;
  r.stall = true;
  return r;
}

LoopbackServer::Reply LoopbackServer::Slow(std::string raw, std::size_t chunk, std::chrono::milliseconds pause) {
  Reply r(std::move(raw));
  // Answer takes a chunk of 0 as "send all at once", so a slow reply needs at least 1.
  r.chunk = std::max<std::size_t>(chunk, 1);
  r.pause = pause;
  return r;
}

LoopbackServer::LoopbackServer(std::map<std::string, Reply> replies) : replies_(std::move(replies)) {
  listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  // The port was left at 0, so the system picks a free one and getsockname reads it back.
  if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), len) == 0 && ::listen(listen_, 16) == 0 &&
      ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
    port_ = ntohs(addr.sin_port);
  }
  thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
  // Set before the shutdown and the join, so that a stalled or slow answer ends too. The socket is
  // closed only after the thread that uses it has finished.
  stop_ = true;
  ::shutdown(listen_, SHUT_RDWR);  // wakes accept()
  thread_.join();
  ::close(listen_);
}

void LoopbackServer::Set(const std::string& path, Reply reply) {
  std::lock_guard lock(mutex_);
  replies_[path] = std::move(reply);
}

std::string LoopbackServer::Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

int LoopbackServer::Hits(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = hits_.find(path);
  return it == hits_.end() ? 0 : it->second;
}

void LoopbackServer::Serve() {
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
    // "GET /a HTTP/1.1" gives start 4 and the path "/a". Without a space, npos + 1 wraps to 0 and
    // the whole text is taken as the path.
    const auto start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    Reply reply("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    {
      // The lock covers only the count and the copy of the reply, so Set and Hits need not wait
      // for a slow or stalled answer.
      std::lock_guard lock(mutex_);
      ++hits_[path];
      if (auto it = replies_.find(path); it != replies_.end()) reply = it->second;
    }
    Answer(client, reply);
    ::close(client);
  }
}

void LoopbackServer::Answer(int client, const Reply& reply) {
  if (reply.stall) {
    while (!stop_) std::this_thread::sleep_for(10ms);
    return;
  }
  if (reply.chunk == 0) {
    ::send(client, reply.raw.data(), reply.raw.size(), MSG_NOSIGNAL);
    return;
  }
  // Ten bytes in chunks of 4 go out as 4, 4 and 2.
  for (std::size_t at = 0; at < reply.raw.size() && !stop_; at += reply.chunk) {
    const std::size_t n = std::min(reply.chunk, reply.raw.size() - at);
    if (::send(client, reply.raw.data() + at, n, MSG_NOSIGNAL) < 0) return;  // the client gave up
    std::this_thread::sleep_for(reply.pause);
  }
}

// Without the length, the client learns where the body ends only from the closing connection.
std::string HttpOk(const std::string& body, bool announceLength) {
  return "HTTP/1.1 200 OK\r\nConnection: close\r\n" +
         (announceLength ? "Content-Length: " + std::to_string(body.size()) + "\r\n" : "") + "\r\n" + body;
}

std::string HttpRedirect(const std::string& to) {
  return "HTTP/1.1 302 Found\r\nLocation: " + to + "\r\nContent-Length: 0\r\n\r\n";
}

}  // namespace test
