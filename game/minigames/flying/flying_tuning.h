#pragma once
// The flying game's tuning, in world units (one unit is 100 reference
// pixels) and seconds. Measured by the seeded flights in the tests: a child
// who taps whenever the flyer sinks below the gap's middle, a quarter of a
// second late, wins most flights; tapping at random wins almost none.
namespace nail::flying {

inline constexpr float kBirdX = -1.5f, kBirdY = 0.5f;
inline constexpr float kBirdRadius = 0.3f;
inline constexpr float kUpForce = 200;        // one touch: 4 units a second upwards
inline constexpr float kGravityScale = 0.8f;  // times 9.81 downwards
inline constexpr float kScrollSpeed = -1.5f;
inline constexpr float kGap = 3.4f;                      // between the two tips
inline constexpr float kGapMin = -2.0f, kGapMax = 2.2f;  // the gap's middle
inline constexpr float kColumnWidth = 0.8f;
inline constexpr float kTriggerX = 0.6f;
inline constexpr float kGroundTop = -4.7f;
inline constexpr float kCeiling = 4.9f;
inline constexpr float kVisibleHalfWidth = 4.3f;

}  // namespace nail::flying
