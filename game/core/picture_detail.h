#pragma once
// How much of each shipped picture's detail this screen can show. The art is
// made for the biggest screens (UI art at twice the 730 x 1334 reference
// layout, backdrops 1536 x 2732); on a smaller screen the big pictures that
// are never drawn larger than their natural size are decoded at that size,
// as a game picks its art by the device's screen.
#include "engine/platform/resource_store.h"

namespace nail {

// The decode scale (1: own size) of `entry` on a screenWidth x screenHeight
// screen. Only big pictures (2 MiB decoded or more) in the folders measured
// to draw them at most at their natural size shrink: full-screen backdrops
// to the size that covers the screen, the other big pictures to their size
// in the reference layout on this screen. Everything that is zoomed,
// painted, read back or drawn bigger keeps every pixel.
float PictureDetail(const eng::Resources::Entry& entry, int screenWidth, int screenHeight);

// Sets PictureDetail as the store's policy, for the screen's size when each
// picture is first loaded.
void UsePictureDetailForScreen();

}  // namespace nail
