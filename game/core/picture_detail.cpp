#include "game/core/picture_detail.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/render/graphics.h"
#include "engine/ui/reference_space.h"

namespace nail {
namespace {

// Folders whose big pictures are drawn on screen at their natural size at
// most (measured over every screen): the interface's panels and backdrops,
// the decorators' backdrops. Not the hands, nails, stickers or paints (the
// zoom magnifies them, painting reads them), nor the mini-games'.
constexpr std::array<std::string_view, 3> kScaledFolders{"UI/", "Sprites/nail/background/", "Sprites/decor/background/"};

constexpr int kBackdropWidth = 1536, kBackdropHeight = 2732;
constexpr long kBigPixels = 512L * 1024;  // 2 MiB of RGBA

}  // namespace

float PictureDetail(const eng::Resources::Entry& entry, int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0 || entry.width <= 0 || entry.height <= 0 || entry.pixelsPerUnit <= 0)
    return 1.0f;
  if (static_cast<long>(entry.width) * entry.height < kBigPixels) return 1.0f;
  if (std::none_of(kScaledFolders.begin(), kScaledFolders.end(),
                   [&](std::string_view f) { return std::string_view(entry.path).starts_with(f); }))
    return 1.0f;
  const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  // A backdrop covers the screen, cropping the longer side.
  if (entry.width == kBackdropWidth && entry.height == kBackdropHeight)
    return std::min(1.0f, std::max(w / kBackdropWidth, h / kBackdropHeight));
  // Screen pixels per reference pixel, as the layout scales; a picture shows
  // pixelsPerUnit / 100 of its pixels per reference pixel.
  const float screenScale = std::min(w / eng::kReferenceWidth, h / eng::kReferenceHeight);
  return std::min(1.0f, screenScale * 100.0f / entry.pixelsPerUnit);
}

void UsePictureDetailForScreen() {
  eng::Resources::SetPictureScale(
      [](const eng::Resources::Entry& e) { return PictureDetail(e, eng::Screen::width(), eng::Screen::height()); });
}

}  // namespace nail
