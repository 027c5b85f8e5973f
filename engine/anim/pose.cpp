/*
 * Turns keyframe tracks into poses, and poses into transform and alpha changes on an object.
 * Sample reads the tracks at a given time and marks the channels that have keys; Write combines
 * those channels with the values Capture took. Capture has to come before the first Write, since
 * later it would read an already posed object.
 */
#include "engine/anim/pose.h"

#include "engine/core/colorable.h"

namespace eng {

// The result drives just the channels of `to`; what `from` alone drives is dropped. With scale 2
// in `to`, no scale in `from` and t 0.25, the blend starts at 1 and gives 1.25.
PoseValues PoseValues::Blend(const PoseValues& from, const PoseValues& to, float t) {
  PoseValues out = to;
  const PoseValues rest;
  auto pick = [&](unsigned ch) -> const PoseValues& { return (from.channels & ch) ? from : rest; };
  if (to.channels & kPosePosition) out.offset = Vec3::Lerp(pick(kPosePosition).offset, to.offset, t);
  if (to.channels & kPoseRotation) out.rotation = detail::Mix(pick(kPoseRotation).rotation, to.rotation, t);
  if (to.channels & kPoseScale) out.scale = Vec3::Lerp(pick(kPoseScale).scale, to.scale, t);
  if (to.channels & kPoseAlpha) out.alpha = detail::Mix(pick(kPoseAlpha).alpha, to.alpha, t);
  return out;
}

unsigned PoseTracks::channels() const {
  return (position.empty() ? 0u : kPosePosition) | (rotation.empty() ? 0u : kPoseRotation) |
         (scale.empty() ? 0u : kPoseScale) | (alpha.empty() ? 0u : kPoseAlpha);
}

float PoseTracks::endTime() const {
  return std::max({position.endTime(), rotation.endTime(), scale.endTime(), alpha.endTime()});
}

PoseValues PoseTracks::Sample(float time) const {
  PoseValues p;
  p.channels = channels();
  p.offset = position.Sample(time);
  p.rotation = rotation.Sample(time);
  p.scale = scale.Sample(time, {1, 1, 1});
  p.alpha = alpha.Sample(time, 1.0f);
  return p;
}

RestPose RestPose::Capture(const GameObject& go) {
  RestPose r;
  const Transform& t = go.transform();
  r.position = t.localPosition();
  r.euler = t.localEulerAngles();
  r.scale = t.localScale();
  if (auto* c = go.GetComponent<Colorable>()) r.alpha = c->alpha();
  return r;
}

// Works from the stored rest, not the current values, so writing each frame doesn't add up: rest z
// 10 with rotation 20 gives 30 every time.
void RestPose::Write(GameObject& go, const PoseValues& pose) const {
  Transform& t = go.transform();
  if (pose.channels & kPosePosition) t.SetLocalPosition(position + pose.offset);
  if (pose.channels & kPoseRotation) t.SetLocalEulerAngles({euler.x, euler.y, euler.z + pose.rotation});
  if (pose.channels & kPoseScale)
    t.SetLocalScale({scale.x * pose.scale.x, scale.y * pose.scale.y, scale.z * pose.scale.z});
  if (pose.channels & kPoseAlpha)
    for (Colorable* c : go.GetComponents<Colorable>()) c->SetAlpha(alpha * pose.alpha);
}

void RestPose::Restore(GameObject& go, unsigned channels) const {
  // A default pose is neutral (offset 0, factors 1), so Write gives back the captured values.
  PoseValues rest;
  rest.channels = channels;
  Write(go, rest);
}

}  // namespace eng
