#pragma once
// A subscription that ends itself: whoever holds a Connection stays
// subscribed until it is dropped, moved over or disconnected. Events and
// signals hand one out from Connect; a connection that outlives its event
// (the event was destroyed first) disconnects as a no-op.
#include <functional>
#include <utility>

namespace eng {

class [[nodiscard]] Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  ~Connection() { Disconnect(); }
  Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      disconnect_ = std::exchange(other.disconnect_, {});
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Disconnect() {
    if (auto d = std::exchange(disconnect_, {})) d();
  }
  // True until Disconnect (or a move away); says nothing of the event's life.
  bool connected() const { return static_cast<bool>(disconnect_); }

 private:
  std::function<void()> disconnect_;
};

}  // namespace eng
