#pragma once
// Skeleton data: the shared, read-only description of a 2D "skeleton" made
// of bones (child objects found by name), its named animations (keyframe
// tracks per bone, in seconds, relative to each bone's pose when the
// skeleton is bound) and its skins (a sprite per bone). Built in code with
// SkeletonBuilder and shared by every SkeletonAnimation showing it:
//
//   auto data = eng::SkeletonBuilder()
//       .Bone("bottle", {0, 0, 0}).Bone("brush", {0.4f, 0.6f, 0}, "bottle", 1)
//       .Animation("loading", 2.0f)
//           .Rotate("bottle", {{0, 0}, {0.5f, -20, eng::Interp::Smooth}, {2, 0, eng::Interp::Smooth}})
//           .Fade("drop", {{0, 0}, {0.3f, 1}, {1.8f, 1}, {2, 0}})
//       .Skin("default").Attach("bottle", bottleSprite).Attach("brush", brushSprite)
//       .Build();
//
// Immutable once built; safe to share.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/pose.h"
#include "engine/render/texture.h"

namespace eng {

// Where a bone sits when CreateSkeleton makes it (bones made by a scene's
// own layout code need none).
struct BoneSetup {
  std::string name;
  std::string parent;  // "" is the skeleton's root object
  Vec3 position;
  float rotation = 0;  // degrees about z
  Vec3 scale{1, 1, 1};
  int order = 0;  // sorting order of the bone's sprite
};

struct BoneTimeline {
  std::string bone;
  PoseTracks tracks;  // keyed in seconds
};

struct SkeletonClip {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
};

struct SkeletonSkin {
  std::string name;
  std::vector<std::pair<std::string, SpritePtr>> sprites;  // bone -> sprite (null hides it)
};

struct SkeletonData {
  std::vector<BoneSetup> bones;
  std::vector<SkeletonClip> animations;
  std::vector<SkeletonSkin> skins;

  // nullptr when missing.
  const SkeletonClip* FindAnimation(const std::string& name) const;
  const SkeletonSkin* FindSkin(const std::string& name) const;
  // Every bone name the data mentions (setup, animations, skins), once each,
  // in first-mention order.
  std::vector<std::string> BoneNames() const;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

// Fills a SkeletonData step by step. Key calls go to the animation named by
// the last Animation call, Attach calls to the last Skin; out-of-place calls
// are logged and ignored. Not for sharing: build, then drop it.
class SkeletonBuilder {
 public:
  SkeletonBuilder& Bone(std::string name, Vec3 position = {}, std::string parent = {}, int order = 0);
  // Starts (or continues) an animation. A duration of 0 means "to the last key".
  SkeletonBuilder& Animation(std::string name, float duration = 0);
  // Offsets from the bone's bound position.
  SkeletonBuilder& Move(const std::string& bone, Vec3Track keys);
  // Degrees added to the bone's bound rotation.
  SkeletonBuilder& Rotate(const std::string& bone, FloatTrack keys);
  // Multiplies the bone's bound scale.
  SkeletonBuilder& Scale(const std::string& bone, Vec3Track keys);
  // Multiplies the alpha the bone's sprite had when bound.
  SkeletonBuilder& Fade(const std::string& bone, FloatTrack keys);
  SkeletonBuilder& Skin(std::string name);
  SkeletonBuilder& Attach(const std::string& bone, SpritePtr sprite);

  SkeletonDataPtr Build();

 private:
  BoneTimeline* Timeline(const std::string& bone);
  SkeletonData data_;
  SkeletonClip* clip_ = nullptr;
  SkeletonSkin* skin_ = nullptr;
  std::vector<bool> explicitDuration_;
};

}  // namespace eng
