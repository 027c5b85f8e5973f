/*
 * Turns raw pointer samples into state that holds still for a frame. FeedPointer notes presses and
 * releases as they arrive, BeginFrame publishes them for that frame, and a second latch keeps them
 * for physics steps until EndFixedStep. All functions share one static State without a lock.
 */
#include "engine/core/input.h"

namespace eng::Input {
namespace {
struct State {
  Vec2 fedPosition;
  bool fedHeld = false;
  bool pendingDown = false, pendingUp = false;
  Vec2 position, lastPosition;
  bool held = false, down = false, up = false;
  bool multiTouch = false;
  bool stepDown = false, stepUp = false;
  Vec2 stepDownPosition, stepUpPosition;
};
State& s() {
  static State st;
  return st;
}
}  // namespace

void FeedPointer(Vec2 position, bool held) {
  State& st = s();
  // Compared with the last fed sample, not the last frame: a press and release between frames set
  // both flags, and the frame then reads down and up true but held false.
  if (held && !st.fedHeld) st.pendingDown = true;
  if (!held && st.fedHeld) st.pendingUp = true;
  st.fedPosition = position;
  st.fedHeld = held;
}

void BeginFrame() {
  State& st = s();
  st.lastPosition = st.position;
  st.position = st.fedPosition;
  st.down = st.pendingDown;
  st.up = st.pendingUp;
  st.held = st.fedHeld;
  st.pendingDown = st.pendingUp = false;
  if (st.down) {
    st.stepDown = true;
    // A second press before any step has run overwrites this, so the step sees the later position.
    st.stepDownPosition = st.position;
  }
  if (st.up) {
    st.stepUp = true;
    st.stepUpPosition = st.position;
  }
}

bool GetPointerDownForStep() { return s().stepDown; }
bool GetPointerUpForStep() { return s().stepUp; }
Vec2 pointerDownPositionForStep() { return s().stepDownPosition; }
Vec2 pointerUpPositionForStep() { return s().stepUpPosition; }
void EndFixedStep() { s().stepDown = s().stepUp = false; }

Vec2 pointerPosition() { return s().position; }
Vec2 pointerDelta() { return s().position - s().lastPosition; }
bool GetPointer() { return s().held; }
bool GetPointerDown() { return s().down; }
bool GetPointerUp() { return s().up; }
void SetMultiTouchEnabled(bool enabled) { s().multiTouch = enabled; }
bool multiTouchEnabled() { return s().multiTouch; }
void Reset() { s() = State{}; }

}  // namespace eng::Input
