/*
 * Reads the nail places from JSON on first use, keeps them for later calls, and turns them into
 * the moves that bring one finger into focus. The table is taken whole or not at all: one bad
 * finger makes Get fall back to the built-in layout for all five.
 */
#include "game/hand/hand_layout.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/json_fields.h"
#include "engine/platform/resource_store.h"

namespace nail {

namespace {

// The order must match the numeric values of Finger::Type, since finger() uses those values as
// indexes into the array Parse fills.
constexpr const char* kFingerNames[5] = {"thumb", "index", "middle", "ring", "baby"};

HandLayout BuiltIn() {
  HandLayout l;
  l.fingers = {FingerLayout{{-9.6f, 4.3f}, 48, 1.05f}, FingerLayout{{-6.4f, 18.5f}, 8, 0.95f},
               FingerLayout{{-0.8f, 21.3f}, 1, 1.0f}, FingerLayout{{4.8f, 18.7f}, -6, 0.93f},
               FingerLayout{{9.8f, 13.7f}, -15, 0.8f}};
  return l;
}

std::unique_ptr<HandLayout>& loaded() {
  static std::unique_ptr<HandLayout> l;
  return l;
}

std::optional<HandLayout> Parse(const std::string& text) {
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  const auto f = doc.find("fingers");
  if (f == doc.end() || !f->is_object()) return std::nullopt;
  HandLayout l;
  for (int i = 0; i < 5; ++i) {
    const auto finger = f->find(kFingerNames[i]);
    if (finger == f->end() || !finger->is_object()) return std::nullopt;
    const auto nail = finger->find("nail");
    if (nail == finger->end() || !nail->is_object()) return std::nullopt;
    const auto c = nail->find("centre");
    if (c == nail->end() || !c->is_array() || c->size() != 2) return std::nullopt;
    // NaN stands for "not a number in the file"; 0 would not do, being a valid coordinate. Angle
    // and scale are optional and default to 0 and 1.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const eng::Vec2 centre{eng::JsonAs((*c)[0], nan), eng::JsonAs((*c)[1], nan)};
    if (std::isnan(centre.x) || std::isnan(centre.y)) return std::nullopt;
    l.fingers[static_cast<size_t>(i)] = {centre, eng::JsonField(*nail, "angle", 0.0f),
                                         eng::JsonField(*nail, "scale", 1.0f)};
  }
  return l;
}

}  // namespace

const HandLayout& HandLayout::Get() {
  auto& l = loaded();
  if (!l) {
    std::optional<HandLayout> parsed;
    if (auto text = eng::Resources::LoadText("Data/hand")) parsed = Parse(*text);
    if (!parsed) eng::log::error("Hand layout Data/hand is missing or damaged; using built-in nail places");
    l = std::make_unique<HandLayout>(parsed ? *parsed : BuiltIn());
  }
  return *l;
}

// References returned earlier by Get() dangle after this, and the next Get() reads the table
// again.
void HandLayout::ResetForTesting() { loaded().reset(); }

const FingerLayout& HandLayout::finger(Finger::Type f) const {
  int i = static_cast<int>(f);
  // A value outside 0..4 gets the middle finger's layout.
  return fingers[static_cast<size_t>(i >= 0 && i < 5 ? i : 2)];
}

Finger::Config HandLayout::FocusConfig(Finger::Type f) const {
  const FingerLayout& n = finger(f);
  Finger::Config c;
  c.fingerType = f;
  // First slide sideways at full-hand size so the finger is over the middle.
  c.firstMoveX = kFullHandPosition.x - n.nailCentre.x * kFullHandScale;
  // A nail at y 14 keeps the hand at its full-hand height. The built-in middle nail at 21.3 lowers
  // it by 7.3 * 0.135, from 2.76 to about 1.77.
  c.firstMoveY = kFullHandPosition.y - (n.nailCentre.y - 14.0f) * kFullHandScale;
  // Then turn the finger upright and grow until the nail sits at the focus point.
  c.rotate = -n.nailAngle;
  // The hand turns about its origin, so the nail's centre is rotated the same way and subtracted
  // from the focus point; this holds because the hand ends at scale 1. The built-in thumb, (-9.6,
  // 4.3) at 48 degrees, turns by -48 to about (-3.23, 10.01), so the hand moves to about (3.23,
  // -8.46).
  const float r = c.rotate * 3.14159265f / 180.0f;
  const float x = n.nailCentre.x * std::cos(r) - n.nailCentre.y * std::sin(r);
  const float y = n.nailCentre.x * std::sin(r) + n.nailCentre.y * std::cos(r);
  c.secondMoveX = kFocusPoint.x - x;
  c.secondMoveY = kFocusPoint.y - y;
  return c;
}

}  // namespace nail
