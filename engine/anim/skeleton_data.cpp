/*
 * Builds skeleton data and looks things up in it by name. The builder keeps a current animation
 * and a current skin, which the key and Attach calls fill, and Build moves the result into a
 * shared const object. Lookups are linear and return the first match as a pointer into the data,
 * so it lives no longer than the data does.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

const SkeletonClip* SkeletonData::FindAnimation(const std::string& name) const {
  for (const auto& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

const SkeletonSkin* SkeletonData::FindSkin(const std::string& name) const {
  for (const auto& s : skins)
    if (s.name == name) return &s;
  return nullptr;
}

// Includes bones that only tracks or skins mention, so SkeletonAnimation::Bind also looks for
// bones that have no setup.
std::vector<std::string> SkeletonData::BoneNames() const {
  std::vector<std::string> out;
  auto add = [&](const std::string& n) {
    if (!n.empty() && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  };
  for (const auto& b : bones) add(b.name);
  for (const auto& a : animations)
    for (const auto& t : a.bones) add(t.bone);
  for (const auto& s : skins)
    for (const auto& [bone, sprite] : s.sprites) add(bone);
  return out;
}

// Names aren't checked for duplicates. List a parent before its children, as CreateSkeleton makes
// the bones in this order.
SkeletonBuilder& SkeletonBuilder::Bone(std::string name, Vec3 position, std::string parent, int order) {
  BoneSetup b;
  b.name = std::move(name);
  b.parent = std::move(parent);
  b.position = position;
  b.order = order;
  data_.bones.push_back(std::move(b));
  return *this;
}

SkeletonBuilder& SkeletonBuilder::Animation(std::string name, float duration) {
  auto it = std::find_if(data_.animations.begin(), data_.animations.end(),
                         [&](const SkeletonClip& c) { return c.name == name; });
  if (it == data_.animations.end()) {
    data_.animations.push_back({std::move(name), 0, {}});
    explicitDuration_.push_back(false);
    it = data_.animations.end() - 1;
  }
  // explicitDuration_ runs parallel to the animations. Continuing a clip with duration 0 keeps an
  // earlier one: Animation("win", 2) and later Animation("win") stays at 2 s.
  size_t i = static_cast<size_t>(it - data_.animations.begin());
  if (duration > 0) {
    it->duration = duration;
    explicitDuration_[i] = true;
  }
  clip_ = &*it;  // re-taken on every call, so growth of the vector is harmless
  return *this;
}

// The pointer holds until another bone is added to the clip, so callers use it at once. Keying the
// same channel of a bone twice replaces the whole track.
BoneTimeline* SkeletonBuilder::Timeline(const std::string& bone) {
  if (!clip_) {
    log::warn("SkeletonBuilder: keys for '{}' before any Animation()", bone);
    return nullptr;
  }
  for (auto& t : clip_->bones)
    if (t.bone == bone) return &t;
  clip_->bones.push_back({bone, {}});
  return &clip_->bones.back();
}

SkeletonBuilder& SkeletonBuilder::Move(const std::string& bone, Vec3Track keys) {
  if (auto* t = Timeline(bone)) t->tracks.position = std::move(keys);
  return *this;
}

SkeletonBuilder& SkeletonBuilder::Rotate(const std::string& bone, FloatTrack keys) {
  if (auto* t = Timeline(bone)) t->tracks.rotation = std::move(keys);
  return *this;
}

SkeletonBuilder& SkeletonBuilder::Scale(const std::string& bone, Vec3Track keys) {
  if (auto* t = Timeline(bone)) t->tracks.scale = std::move(keys);
  return *this;
}

SkeletonBuilder& SkeletonBuilder::Fade(const std::string& bone, FloatTrack keys) {
  if (auto* t = Timeline(bone)) t->tracks.alpha = std::move(keys);
  return *this;
}

SkeletonBuilder& SkeletonBuilder::Skin(std::string name) {
  auto it = std::find_if(data_.skins.begin(), data_.skins.end(), [&](const SkeletonSkin& s) { return s.name == name; });
  if (it == data_.skins.end()) {
    data_.skins.push_back({std::move(name), {}});
    it = data_.skins.end() - 1;
  }
  skin_ = &*it;
  return *this;
}

SkeletonBuilder& SkeletonBuilder::Attach(const std::string& bone, SpritePtr sprite) {
  if (!skin_) {
    log::warn("SkeletonBuilder: sprite for '{}' before any Skin()", bone);
    return *this;
  }
  // A repeated bone gets the new sprite in its old place, so a skin holds one entry per bone.
  for (auto& [b, s] : skin_->sprites)
    if (b == bone) {
      s = std::move(sprite);
      return *this;
    }
  skin_->sprites.emplace_back(bone, std::move(sprite));
  return *this;
}

SkeletonDataPtr SkeletonBuilder::Build() {
  for (size_t i = 0; i < data_.animations.size(); ++i) {
    SkeletonClip& c = data_.animations[i];
    // A given duration stands even if keys run past it; otherwise the longest timeline decides, so
    // bones ending at 1.5 s and 2 s give 2 s.
    if (explicitDuration_[i]) continue;
    for (const auto& t : c.bones) c.duration = std::max(c.duration, t.tracks.endTime());
  }
  // The move below hands over the vectors' storage, so these would point into the finished const
  // data; null makes a stray key or Attach call log instead.
  clip_ = nullptr;
  skin_ = nullptr;
  explicitDuration_.clear();
  auto out = std::make_shared<const SkeletonData>(std::move(data_));
  data_ = {};
  return out;
}

}  // namespace eng
