#pragma once
// What a pointer callback is told. Screen positions are in pixels with the
// origin at the bottom left, y up.
#include "engine/core/math.h"

namespace eng {

class GameObject;

struct PointerEventData {
  Vec2 position;       // where the pointer is now
  Vec2 pressPosition;  // where it went down
  Vec2 delta;          // movement since the last event
  bool dragging = false;
  GameObject* pressTarget = nullptr;  // object that received the press, if any
};

}  // namespace eng
