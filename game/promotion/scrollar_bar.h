#pragma once
// The wall's scroll bar: a knob on a track that follows the list's scroll
// position. Its size (the knob's share of the track) is set to 0 when it is
// created, so the knob keeps its smallest, round size however long the list.
// Main thread only.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class RectTransform;
class ScrollRect;
}  // namespace eng

namespace nail {

class ScrollarBar : public eng::Component {
 public:
  eng::Ref<eng::ScrollRect> scrollRect;
  eng::Ref<eng::RectTransform> handle;  // the knob, a child of this object's rect
  float size = 1;                       // 0..1 of the track; the knob is never shorter than it is wide

 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace nail
