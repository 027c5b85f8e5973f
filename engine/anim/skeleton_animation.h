#pragma once
// SkeletonAnimation: plays SkeletonData animations on an object's bones,
// the child objects named like the data's bones (each usually with a
// SpriteRenderer or a UI Image). Bones are found and their poses taken as
// the reference when first needed (first Update or SetSkin), so scene code
// may build the bones after adding the component.
//
//   auto* sk = eng::CreateSkeleton(data, parent, "loading");
//   auto* anim = sk->GetComponent<eng::SkeletonAnimation>();
//   anim->state().SetAnimation(0, "win", false);
//   anim->state().AddAnimation(0, "idle", true)->onStart = [](eng::TrackEntry&) { ... };
//
// Time is the world's deltaTime times timeScale, advanced in Update; bone
// channels no animation drives any more return to their bound pose. Holds
// the data shared and the bones by handle; main thread only.
#include <string>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/core/component.h"

namespace eng {

class SkeletonAnimation final : public Component {
 public:
  explicit SkeletonAnimation(SkeletonDataPtr data);

  AnimationState& state() { return state_; }
  const AnimationState& state() const { return state_; }
  const SkeletonData& data() const { return state_.data(); }

  // Swaps the sprite of every bone the skin names; other bones keep theirs.
  // False (nothing changes) for an unknown skin.
  bool SetSkin(const std::string& name);
  const std::string& skin() const { return skin_; }

  float timeScale = 1;

  // Finds the bones now (done by itself on first use); bones missing under
  // the object are logged once and skipped.
  void Bind();
  // A bound bone's object, or nullptr.
  GameObject* FindBone(const std::string& name) const;

 protected:
  void Update() override;

 private:
  struct Bone {
    std::string name;
    Ref<Transform> transform;
    RestPose rest;
    unsigned drivenLast = kPoseNone;
    PoseValues pose;  // gathered this frame
  };
  void ApplyPose();
  Bone* Lookup(const std::string& name);

  AnimationState state_;
  std::vector<Bone> bones_;
  std::string skin_;
  bool bound_ = false;
};

// Builds a skeleton from the data's bone setups: a root object under
// `parent`, a child per bone with a SpriteRenderer (sorting order from the
// setup), and a SkeletonAnimation showing skin "default" when there is one.
// Returns the root, owned by its scene like any object.
GameObject* CreateSkeleton(SkeletonDataPtr data, Transform* parent = nullptr, std::string name = "Skeleton");

}  // namespace eng
