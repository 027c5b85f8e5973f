#pragma once
// Poses: what the animator and the skeleton stand-in write onto an object.
// Every value is relative to the object's rest pose (captured once, when the
// animation first runs), so a button laid out at scale 0.8 pulses around 0.8
// and a bone keeps its place in the layout. Plain values; writing needs the
// main thread like any change to an object.
#include "engine/anim/keyframes.h"
#include "engine/core/game_object.h"

namespace eng {

// Which parts of a pose are driven, as bits.
enum PoseChannel : unsigned {
  kPoseNone = 0,
  kPosePosition = 1u << 0,
  kPoseRotation = 1u << 1,
  kPoseScale = 1u << 2,
  kPoseAlpha = 1u << 3,
};

// A pose relative to rest; only the channels named in `channels` mean anything.
struct PoseValues {
  Vec3 offset;          // added to the rest local position
  float rotation = 0;   // degrees about z, added to the rest rotation
  Vec3 scale{1, 1, 1};  // multiplies the rest local scale per axis
  float alpha = 1;      // multiplies the rest alpha of every Colorable
  unsigned channels = kPoseNone;

  // Moves from `from` towards `to` by t (0..1) on the channels `to` drives;
  // a channel `from` lacks starts at its rest value.
  static PoseValues Blend(const PoseValues& from, const PoseValues& to, float t);
};

// Keyframe tracks for the four channels; an empty track drives nothing.
struct PoseTracks {
  Vec3Track position;
  FloatTrack rotation;
  Vec3Track scale;
  FloatTrack alpha;

  unsigned channels() const;
  float endTime() const;
  PoseValues Sample(float time) const;
};

// The pose an object had before anything animated it.
struct RestPose {
  Vec3 position;
  Vec3 euler;
  Vec3 scale{1, 1, 1};
  float alpha = 1;  // of the first Colorable component, 1 without one

  static RestPose Capture(const GameObject& go);
  // Writes the driven channels of `pose` onto `go`, leaving the rest alone.
  void Write(GameObject& go, const PoseValues& pose) const;
  // Puts the given channels back to rest.
  void Restore(GameObject& go, unsigned channels) const;
};

}  // namespace eng
