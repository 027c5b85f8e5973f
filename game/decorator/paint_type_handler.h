#pragma once
// The brush types: three buttons (thin, bold, spray) and a dial that can be
// turned by finger and snaps to the type it points at.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_system.h"

namespace eng {
class RectTransform;
}

namespace nail {

class BaseScene;

class PaintTypeHandler : public eng::Component {
 public:
  eng::Ref<eng::RectTransform> rotationImg;  // the dial

  void OnEruptBrushButtonClickListener();
  void OnBoldBrushButtonClickListener();
  void OnThinBrushButtonClickListener();

  void Start() override;

 private:
  eng::Ref<BaseScene> base_scene_;
};

// Turns the dial with the finger; on release it snaps to a brush type.
class DragableRotation : public eng::Component, public eng::DragHandler {
 public:
  float baseAngle = 0, ang = 0;

  // The brush type and dial angle a release at `angle` degrees leads to.
  struct Snap {
    int drawType;  // DrawType value
    int brushSize;
    float dialAngle;
  };
  static Snap SnapFor(float angle);

  bool HandlesPointer() const override { return true; }
  void OnBeginDrag(const eng::PointerEventData& e) override;
  void OnDrag(const eng::PointerEventData& e) override;
  void OnEndDrag(const eng::PointerEventData& e) override;
};

// Tweens the dial to `degrees` the short way.
void TurnDial(eng::RectTransform* dial, float degrees, double seconds);

}  // namespace nail
