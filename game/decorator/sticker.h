#pragma once
// A sticker on a nail: dragged by finger, grown, shrunk, turned and deleted
// with the shared sticker panel, whose five buttons always act on the
// sticker touched or placed last. It stops reacting outside the decorator.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {
class Animator;
class Button;
}  // namespace eng

namespace nail {

class Sticker : public eng::Component {
 public:
  static constexpr float maxScale = 2.0f, minScale = 0.3f;

  void OnPlusBtnClickHandler();
  void OnMinusButtonClickHandler();
  void OnLeftRotateButtonClickHandler();
  void OnRightRotateButtonClickHandler();
  void OnDeleteButtonClickHandler();
  void ResetToOriginalSize();
  // Binds the five panel buttons (found by tag) to this sticker only.
  void UpdateListener();
  bool resetToOriginalSize() const { return resetToOriginalSize_; }

  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 private:
  void Handle();  // click sound, idle animation off, scale reset once
  eng::Vec3 offset_;
  eng::Ref<eng::Animator> animator_;
  bool resetToOriginalSize_ = false;
  bool isFading_ = false;
};

// Follows the finger, keeping the grip point; no checks, no sounds.
class Draggable : public eng::Component {
 public:
  void OnMouseDown() override;
  void OnMouseDrag() override;

 private:
  eng::Vec3 offset_;
};

// The touch flash of a placed item: it dims and comes back over 1 s; `done`
// runs when it ends (not if the item goes first).
void BlinkOnTouch(eng::GameObject& item, std::function<void()> done);

// The pointer's world point at depth 10 from the main camera.
eng::Vec3 PointerWorldPoint();

}  // namespace nail
