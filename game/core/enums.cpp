/*
 * Turns the game's enumeration values into their text names, and item names back into values. Most
 * overloads hand a name table to one shared lookup, which falls back to the number for a value
 * outside the table. The tables are indexed by value, so their order must follow the enumerations.
 */
#include "game/core/enums.h"

#include <array>
#include <string_view>

namespace nail {
namespace {

// The table's length sets the valid range. For the seven nail types, 3 gives "SQUARE" while 7 and
// -1 give "7" and "-1".
template <size_t N>
std::string NameOf(int value, const std::array<std::string_view, N>& names) {
  if (value >= 0 && value < static_cast<int>(N)) return std::string(names[static_cast<size_t>(value)]);
  return std::to_string(value);
}

}  // namespace

std::string ToString(DecorType v) {
  static constexpr std::array<std::string_view, 5> n{"COLOR", "EMULSION", "PATTERN", "STICKER", "EASER"};
  return NameOf(static_cast<int>(v), n);
}
std::string ToString(PlayMode v) {
  static constexpr std::array<std::string_view, 3> n{"NailDecorator", "HandDecorator", "TakePicture"};
  return NameOf(static_cast<int>(v), n);
}
std::string ToString(HandType v) {
  static constexpr std::array<std::string_view, 7> n{"YELLOW", "WHITE",  "BROWN", "FRECKLY",
                                                     "INJURY", "BROKEN", "BLACK"};
  return NameOf(static_cast<int>(v), n);
}
std::string ToString(NailType v) {
  static constexpr std::array<std::string_view, 7> n{"OVAL", "SQUOVAL", "ROUND", "SQUARE", "MONG4", "MONG5", "MONG6"};
  return NameOf(static_cast<int>(v), n);
}
std::string ToString(Finger::Type v) {
  static constexpr std::array<std::string_view, 5> n{"THUMB", "INDEX", "MIDDLE", "RING", "BABY"};
  return NameOf(static_cast<int>(v), n);
}
std::string ToString(ItemType v) {
  static constexpr std::array<std::string_view, 10> n{
      "Color", "Emulsion", "Pattern",       "Sticker",         "Ring",
      "Tatoo", "Braclet",  "WorkshopColor", "WorkshopSticker", "WorkshopNail"};
  return NameOf(static_cast<int>(v), n);
}
// Compares with each name in turn, so spelling and case must match exactly. On failure the output
// keeps its earlier value, and a number such as "4" is not accepted.
bool ItemTypeFromString(std::string_view name, ItemType& out) {
  // The last enumerator is the loop's limit; an item type added after it would not be found until
  // this changes.
  for (int v = 0; v <= static_cast<int>(ItemType::WorkshopNail); ++v)
    if (ToString(static_cast<ItemType>(v)) == name) {
      out = static_cast<ItemType>(v);
      return true;
    }
  return false;
}
// "Bracelet" here and "Braclet" among the item types are different strings, so the two cannot
// stand in for each other as keys.
std::string ToString(HandDecorType v) {
  static constexpr std::array<std::string_view, 3> n{"Ring", "Bracelet", "Tatoo"};
  return NameOf(static_cast<int>(v), n);
}
std::string ToString(WorkshopToolType v) {
  static constexpr std::array<std::string_view, 4> n{"Nail", "Paint", "Sticket", "Easer"};
  return NameOf(static_cast<int>(v), n);
}
// Names count from 1 while values count from 0: value 0 is "TYPE_1", 19 is "TYPE_20", and 20 falls
// outside and gives "20".
std::string ToString(WorkshopNailType v) {
  int i = static_cast<int>(v);
  if (i >= 0 && i < 20) return "TYPE_" + std::to_string(i + 1);
  return std::to_string(i);
}

}  // namespace nail
