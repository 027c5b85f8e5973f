#pragma once
// The five-button panel shared by the items a child places (stickers on a
// nail, rings and the like on the hand): grow, shrink, turn left, turn right,
// delete. The buttons are found by their tags and act on one item at a time.
#include <array>
#include <functional>

namespace nail {

inline constexpr const char* kItemPanelTags[5] = {"StickerPlusBtn", "StickerMinusBtn", "StickerLeftRotateBtn",
                                                  "StickerRightRotateBtn", "StickerDeleteBtn"};

// Replaces every listener of the five buttons with these, in tag order.
void BindItemPanel(const std::array<std::function<void()>, 5>& handlers);

}  // namespace nail
