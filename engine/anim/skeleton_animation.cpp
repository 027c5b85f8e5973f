/*
 * Drives bone objects from an AnimationState. Update binds the bones on first use and advances the
 * state, then ApplyPose gathers one pose per bone and writes it relative to the rest pose that
 * Bind captured. SetSkin binds too, so whichever runs first fixes that reference. CreateSkeleton
 * makes the bone objects before it adds the component.
 */
#include "engine/anim/skeleton_animation.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace eng {

SkeletonAnimation::SkeletonAnimation(SkeletonDataPtr data) : state_(std::move(data)) {}

// Binding again takes each bone's current pose as the new rest and forgets which channels were
// driven, so a call in mid-animation would make the animated pose the reference.
void SkeletonAnimation::Bind() {
  bound_ = true;
  bones_.clear();
  for (const std::string& name : data().BoneNames()) {
    Transform* t = transform().Find(name);
    if (!t) {
      log::warn("Skeleton on '{}': no bone '{}' under it", gameObject().name(), name);
      continue;
    }
    Bone b;
    b.name = name;
    b.transform = t;
    b.rest = RestPose::Capture(t->gameObject());
    bones_.push_back(std::move(b));
  }
}

SkeletonAnimation::Bone* SkeletonAnimation::Lookup(const std::string& name) {
  for (Bone& b : bones_)
    if (b.name == name) return &b;
  return nullptr;
}

// Doesn't bind by itself: nullptr until Bind, SetSkin or the first Update has run.
GameObject* SkeletonAnimation::FindBone(const std::string& name) const {
  for (const Bone& b : bones_)
    if (b.name == name && b.transform) return &b.transform->gameObject();
  return nullptr;
}

bool SkeletonAnimation::SetSkin(const std::string& name) {
  const SkeletonSkin* skin = data().FindSkin(name);
  if (!skin) {
    log::warn("Skeleton on '{}': no skin '{}'", gameObject().name(), name);
    return false;
  }
  if (!bound_) Bind();
  skin_ = name;
  for (const auto& [boneName, sprite] : skin->sprites) {
    Bone* b = Lookup(boneName);
    if (!b || !b->transform) continue;
    GameObject& go = b->transform->gameObject();
    if (auto* sr = go.GetComponent<SpriteRenderer>())
      sr->SetSprite(sprite);
    else if (auto* img = go.GetComponent<Image>())
      img->SetSprite(sprite);
  }
  return true;
}

void SkeletonAnimation::Update() {
  if (!bound_) Bind();
  const World* w = World::current();
  state_.Update(w ? w->time().deltaTime * timeScale : 0.0);
  ApplyPose();
}

void SkeletonAnimation::ApplyPose() {
  for (Bone& b : bones_) b.pose = {};
  // Later tracks overwrite the channels they key, lower ones fill the rest.
  state_.ForEachPlaying([&](const TrackEntry& e) {
    float t = e.animationTime();
    for (const BoneTimeline& tl : e.animation().bones) {
      Bone* b = Lookup(tl.bone);
      if (!b) continue;
      PoseValues v = tl.tracks.Sample(t);
      PoseValues& p = b->pose;
      if (v.channels & kPosePosition) p.offset = v.offset;
      if (v.channels & kPoseRotation) p.rotation = v.rotation;
      if (v.channels & kPoseScale) p.scale = v.scale;
      if (v.channels & kPoseAlpha) p.alpha = v.alpha;
      p.channels |= v.channels;
    }
  });
  for (Bone& b : bones_) {
    if (!b.transform) continue;
    GameObject& go = b.transform->gameObject();
    b.rest.Write(go, b.pose);
    // Bits driven last frame but not now: position and rotation (3) before and position (1) now
    // leave 3 & ~1 = 2, so rotation goes back to rest once. Without this it would stay at its last
    // animated value.
    if (unsigned stale = b.drivenLast & ~b.pose.channels) b.rest.Restore(go, stale);
    b.drivenLast = b.pose.channels;
  }
}

GameObject* CreateSkeleton(SkeletonDataPtr data, Transform* parent, std::string name) {
  GameObject* root = CreateObject(std::move(name), parent);
  for (const BoneSetup& b : data->bones) {
    Transform* under = &root->transform();
    // The parent is looked up among objects already made, so it must precede its children in the
    // data; otherwise the bone hangs under the root.
    if (!b.parent.empty()) {
      if (Transform* p = root->transform().Find(b.parent))
        under = p;
      else
        log::warn("CreateSkeleton: bone '{}' names no earlier parent '{}'", b.name, b.parent);
    }
    GameObject* bone = CreateObject(b.name, under);
    bone->transform().SetLocalPosition(b.position);
    bone->transform().SetLocalEulerAngles({0, 0, b.rotation});
    bone->transform().SetLocalScale(b.scale);
    bone->AddComponent<SpriteRenderer>()->SetSortingOrder(b.order);
  }
  // Looked up before `data` is moved into the component, which leaves it null.
  bool hasDefault = data->FindSkin("default") != nullptr;
  auto* anim = root->AddComponent<SkeletonAnimation>(std::move(data));
  // Binds now, with the setup values as rest; without a default skin the first Update captures the
  // bones as they stand then.
  if (hasDefault) anim->SetSkin("default");
  return root;
}

}  // namespace eng
