/*
 * Keeps a tree of transforms whose local position, rotation and scale are the stored truth, with
 * the world matrix cached and rebuilt on demand. Setters change local values and call MarkDirty,
 * which spreads down the children; localToWorld then climbs to the parent and clears the flag on
 * the way back. World setters convert into the parent's space first. SetParent also keeps the
 * owning scene and the active state in step with the new parent.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace eng {

// Descendants' matrices include this one, so they go stale too. It descends even when already
// dirty, so version_ rises on every change.
void Transform::MarkDirty() {
  dirty_ = true;
  ++version_;
  for (Transform* c : children_) c->MarkDirty();
}

unsigned long Transform::version() const { return version_; }

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(Quat q) {
  localRotation_ = q.Normalized();
  MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkDirty();
}

const Mat4& Transform::localToWorld() const {
  if (dirty_) {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->localToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

Vec3 Transform::position() const { return localToWorld().t; }

void Transform::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

Quat Transform::rotation() const {
  return parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(Quat q) { SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q); }

// Multiplies scales axis by axis and ignores rotation, so it is approximate when a turned child
// sits under uneven scale.
Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) {
    Vec3 ps = p->localScale_;
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->IsChildOf(this))) return;  // no cycles
  // World values and the active state must be read before the link changes, as they depend on the
  // old parent.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();
  bool wasActive = gameObject().activeInHierarchy();
  DetachFromParent();
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    Scene* target = parent->gameObject().scene();
    if (target != gameObject().scene()) gameObject().MoveToScene(target);
  }
  if (worldPositionStays) {
    if (parent) {
      localPosition_ = parent->InverseTransformPoint(worldPos);
      localRotation_ = (parent->rotation().Inverse() * worldRot).Normalized();
      Vec3 ps = parent->lossyScale();
      // A parent axis scaled to 0 cannot restore the world size, so the local scale becomes 0
      // rather than infinite.
      auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
      localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    } else {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = worldScale;
    }
  }
  MarkDirty();
  bool nowActive = gameObject().activeInHierarchy();
  if (wasActive != nowActive) gameObject().PropagateActivation(nowActive);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    auto roots = gameObject().scene()->GetRootGameObjects();
    for (size_t i = 0; i < roots.size(); ++i)
      if (&roots[i]->transform() == this) return static_cast<int>(i);
    return 0;
  }
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // The limit is the size after removal: in [A, B, C], moving A to 1 gives [B, A, C], and 3 is cut
  // to 2, the end.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

Transform* Transform::Find(const std::string& name) const {
  // Depth first: a match deep under the first child wins over a direct second child.
  for (Transform* c : children_) {
    if (c->gameObject().name() == name) return c;
    if (Transform* deeper = c->Find(name)) return deeper;
  }
  return nullptr;
}

}  // namespace eng
