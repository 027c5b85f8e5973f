#pragma once
// Position, rotation and scale of an object, and its place in the hierarchy.
// Every GameObject has exactly one, created with it. Children are ordered;
// the order is the drawing order of UI elements.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class Transform final : public Component {
 public:
  // Local values (relative to the parent).
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  // World values.
  Vec3 position() const;
  void SetPosition(Vec3 p);
  Quat rotation() const;
  void SetRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
  // Scale along the object's own axes in world space (sign kept for mirrors).
  Vec3 lossyScale() const;

  const Mat4& localToWorld() const;
  Mat4 worldToLocal() const { return localToWorld().Inverse(); }
  Vec3 TransformPoint(Vec3 p) const { return localToWorld().MultiplyPoint(p); }
  Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocal().MultiplyPoint(p); }

  // Hierarchy. SetParent keeps the world position when worldPositionStays.
  // An object moved under a parent of another scene moves to that scene.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  Transform* root();
  bool IsChildOf(const Transform* other) const;
  // Direct or indirect child with this name (active or not), or nullptr.
  Transform* Find(const std::string& name) const;

  // Incremented on every change of this transform or an ancestor; lets
  // renderers cache work that depends on the world matrix.
  unsigned long version() const;

 private:
  friend class GameObject;
  friend class World;
  void MarkDirty();
  void DetachFromParent();
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Mat4 world_;
  mutable bool dirty_ = true;
  unsigned long version_ = 1;
};

}  // namespace eng
