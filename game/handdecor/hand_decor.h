#pragma once
// A ring, bracelet or tattoo placed on the hand: dragged by finger, grown,
// shrunk and turned with the shared five-button panel (bound to the item
// placed or touched last), deleted. It only reacts in the hand decorator.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {
class Animator;
}

namespace nail {

class HandDecor : public eng::Component {
 public:
  static constexpr float maxScale = 12, minScale = 2, workingSize = 6.7f;

  void UpdateListener();
  void ResetToOriginalSize();
  void OnPlusBtnClickHandler();
  void OnMinusButtonClickHandler();
  void OnLeftRotateButtonClickHandler();
  void OnRightRotateButtonClickHandler();
  void OnDeleteButtonClickHandler();
  static bool IsPointerOverUIObject();
  bool resetToOriginalSize() const { return resetToOriginalSize_; }

  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;

 private:
  void Handle();
  eng::Vec3 offset_;
  eng::Ref<eng::Animator> animator_;
  bool resetToOriginalSize_ = false;
  bool isFading_ = false;
};

}  // namespace nail
