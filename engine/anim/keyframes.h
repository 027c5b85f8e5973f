#pragma once
// Keyframe tracks: a value given at a few times and read at any time in
// between. Shared by animator states (keyed in normalised time, 0..1) and
// skeleton animations (keyed in seconds); the track does not care which.
// Plain values, no ownership; safe to share between threads once built.
#include <algorithm>
#include <vector>

#include "engine/core/math.h"

namespace eng {

// How the value travels from the previous key into this one.
enum class Interp {
  Linear,
  Smooth,  // smoothstep: eases out of the previous key and into this one
  Step,    // holds the previous value, jumps on arrival
};

template <class T>
struct Keyframe {
  float time = 0;
  T value{};
  Interp interp = Interp::Linear;
};

namespace detail {
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 Mix(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
inline float Shape(Interp i, float t) {
  switch (i) {
    case Interp::Smooth: return t * t * (3 - 2 * t);
    case Interp::Step: return t >= 1 ? 1.0f : 0.0f;
    case Interp::Linear: break;
  }
  return t;
}
}  // namespace detail

template <class T>
class Track {
 public:
  Track() = default;
  Track(std::initializer_list<Keyframe<T>> keys) {
    for (const auto& k : keys) Key(k.time, k.value, k.interp);
  }

  // Adds a key; keys may come in any order (a later key at the same time
  // replaces the earlier one). Returns the track for chaining.
  Track& Key(float time, T value, Interp interp = Interp::Linear) {
    auto it =
        std::lower_bound(keys_.begin(), keys_.end(), time, [](const Keyframe<T>& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == time)
      *it = {time, value, interp};
    else
      keys_.insert(it, {time, value, interp});
    return *this;
  }

  bool empty() const { return keys_.empty(); }
  const std::vector<Keyframe<T>>& keys() const { return keys_; }
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  // The value at `time`; before the first key and after the last the end
  // keys hold. An empty track reads as `fallback`.
  T Sample(float time, T fallback = T{}) const {
    if (keys_.empty()) return fallback;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe<T>& k) { return t < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float f = span > 0 ? (time - prev->time) / span : 1.0f;
    return detail::Mix(prev->value, next->value, detail::Shape(next->interp, f));
  }

 private:
  std::vector<Keyframe<T>> keys_;  // sorted by time
};

using FloatTrack = Track<float>;
using Vec3Track = Track<Vec3>;

}  // namespace eng
