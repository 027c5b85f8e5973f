// The nail plate outlines, shared by the nail pictures, their paint masks and
// shadows (gen_nails.cpp) and by the hand, which draws the bare nail bed under
// where each nail sits and computes the nail places (gen_hands.cpp).
//
// Everything here is in nail-frame pixels: the 310 x 718 frame of the nail
// picture, y down, 100 px per hand unit at nail scale 1. Every shape shares
// the same lower part (cuticle, sides and the bed up to the fingertip), so a
// nail of any shape fits the same place on the finger; only the free edge
// past the fingertip differs.
#pragma once

#include <string>
#include <string_view>

namespace baker::hand {

enum class NailFinger { Thumb, Middle };  // "middle" serves all four long fingers

inline constexpr int kNailW = 310, kNailH = 718;
inline constexpr double kNailCx = kNailW / 2.0, kNailCy = kNailH / 2.0;
inline constexpr double kCuticleY = 690;   // lowest point of the plate
inline constexpr double kPlateHalfW = 144;  // widest half-width (11 px side margin)

// How the nail sits on a finger: the plate is this share of the finger's
// width, and the fingertip is a round cap of this radius (share of the width).
inline constexpr double kPlateShare = 0.62;
inline constexpr double kTipTaper = 0.45;
// The fingertip cap radius in frame pixels: the same for every finger, since
// both the nail scale and the finger tip follow the finger's width.
inline constexpr double kTipRadiusPx = kTipTaper * 2 * kPlateHalfW / kPlateShare;

// Where the finger's tip (its furthest point) lies in the frame.
double apex_y(NailFinger f);
// The bed ends a little short of the fingertip in a dome that follows it.
inline constexpr double kBedInset = 14;

// Nail scale for a finger of this width (hand units).
inline double nail_scale(double finger_width) { return kPlateShare * finger_width / (2 * kPlateHalfW / 100.0); }

// The closed plate outline as SVG path data. Throws for an unknown shape.
std::string nail_outline(std::string_view shape, NailFinger f);
// The region of the frame that lies on the finger (fingertip dome and all
// below it), as path data; the plate clipped by it is the nail bed.
std::string bed_region(NailFinger f);
// Topmost point of the plate (y), for placing highlights.
double plate_top(std::string_view shape, NailFinger f);

}  // namespace baker::hand
