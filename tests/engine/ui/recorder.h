/*
 * Components that turn pointer and mouse callbacks into "name:event" lines in a shared Log, so a
 * test can compare the exact order of events across several objects.
 */
#pragma once
// Test doubles that write down the pointer callbacks they get.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/event_system.h"

namespace uitest {

struct Log {
  std::vector<std::string> lines;
  void Add(const std::string& who, const char* what) { lines.push_back(who + ":" + what); }
};

// The log is borrowed, not owned: it must not be null and must outlive the component, as the
// callbacks use it unchecked. Mouse callbacks get words of their own, which keeps them apart from
// the pointer ones.
struct PressRecorder : eng::Component {
  explicit PressRecorder(Log* l) : log(l) {}
  Log* log;
  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const eng::PointerEventData&) override { log->Add(name(), "down"); }
  void OnPointerUp(const eng::PointerEventData&) override { log->Add(name(), "up"); }
  void OnPointerClick(const eng::PointerEventData&) override { log->Add(name(), "click"); }
  void OnBeginDrag(const eng::PointerEventData&) override { log->Add(name(), "begin"); }
  void OnDrag(const eng::PointerEventData&) override { log->Add(name(), "drag"); }
  void OnEndDrag(const eng::PointerEventData&) override { log->Add(name(), "end"); }
  void OnMouseDown() override { log->Add(name(), "mouseDown"); }
  void OnMouseDrag() override { log->Add(name(), "mouseDrag"); }
  void OnMouseUp() override { log->Add(name(), "mouseUp"); }
};

struct DragRecorder : PressRecorder, eng::DragHandler {
  using PressRecorder::PressRecorder;
  std::vector<eng::Vec2> dragPositions;
  void OnDrag(const eng::PointerEventData& e) override {
    // The base call keeps the "drag" line in the log, so there is one line for each stored
    // position.
    PressRecorder::OnDrag(e);
    dragPositions.push_back(e.position);
  }
};

}  // namespace uitest
