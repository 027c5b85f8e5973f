#pragma once
// Hands "this mixer channel finished" notices from SDL_mixer's audio thread to
// the main thread. The mixer calls its finished-callback with its audio lock
// held, so the callback must not block or allocate: a raise is two atomic
// stores, and notices for the same channel merge until the main thread drains.
// A merged notice loses nothing, because the reader asks the mixer whether
// the channel is still playing instead of trusting the notice itself.
#include <array>
#include <atomic>

namespace eng {

class ChannelSignals {
 public:
  static constexpr int kCapacity = 256;

  // Any thread, never blocks. Channels outside 0..kCapacity-1 are ignored.
  void Raise(int channel) noexcept {
    if (channel < 0 || channel >= kCapacity) return;
    raised_[channel].store(true, std::memory_order_release);
    any_.store(true, std::memory_order_release);
  }

  // Main thread only. Calls f(channel) once for every channel below `count`
  // raised since the last drain, in channel order, and clears it. A raise
  // that races with a drain is seen by this drain or the next one.
  template <class F>
  void Drain(int count, F&& f) {
    if (!any_.exchange(false, std::memory_order_acq_rel)) return;
    if (count > kCapacity) count = kCapacity;
    for (int ch = 0; ch < count; ++ch)
      if (raised_[ch].exchange(false, std::memory_order_acq_rel)) f(ch);
  }

  // Main thread only: forgets every pending notice.
  void Clear() noexcept {
    any_.store(false, std::memory_order_relaxed);
    for (auto& flag : raised_) flag.store(false, std::memory_order_relaxed);
  }

 private:
  std::array<std::atomic<bool>, kCapacity> raised_{};
  std::atomic<bool> any_{false};
};

}  // namespace eng
