#pragma once
// The game's shared vocabulary. The value names are also text: they appear in
// preference keys, analytics event names and log lines, so they are spelled
// exactly as stored (EASER, Tatoo, Braclet and Sticket included).
#include <string>
#include <string_view>

namespace nail {

enum class DecorType : int { COLOR = 0, EMULSION = 1, PATTERN = 2, STICKER = 3, EASER = 4 };
enum class PlayMode : int { NailDecorator = 0, HandDecorator = 1, TakePicture = 2 };
enum class HandType : int { YELLOW = 0, WHITE = 1, BROWN = 2, FRECKLY = 3, INJURY = 4, BROKEN = 5, BLACK = 6 };
enum class NailType : int { OVAL = 0, SQUOVAL = 1, ROUND = 2, SQUARE = 3, MONG4 = 4, MONG5 = 5, MONG6 = 6 };
enum class ItemType : int {
  Color = 0,
  Emulsion = 1,
  Pattern = 2,
  Sticker = 3,
  Ring = 4,
  Tatoo = 5,
  Braclet = 6,
  WorkshopColor = 7,
  WorkshopSticker = 8,
  WorkshopNail = 9
};
enum class HandDecorType : int { Ring = 0, Bracelet = 1, Tatoo = 2 };
enum class WorkshopToolType : int { Nail = 0, Paint = 1, Sticket = 2, Easer = 3 };
enum class WorkshopNailType : int {
  TYPE_1 = 0,
  TYPE_2,
  TYPE_3,
  TYPE_4,
  TYPE_5,
  TYPE_6,
  TYPE_7,
  TYPE_8,
  TYPE_9,
  TYPE_10,
  TYPE_11,
  TYPE_12,
  TYPE_13,
  TYPE_14,
  TYPE_15,
  TYPE_16,
  TYPE_17,
  TYPE_18,
  TYPE_19,
  TYPE_20
};

// The finger type lives with the finger model.
struct Finger {
  enum class Type : int { THUMB = 0, INDEX = 1, MIDDLE = 2, RING = 3, BABY = 4 };

  // How to bring one finger into focus: where the hand first moves to, the
  // turn that makes the finger upright, and where it ends at full size.
  struct Config {
    float firstMoveX = 0, firstMoveY = 0;
    float rotate = 0;  // degrees about the view axis
    float secondMoveX = 0, secondMoveY = 0;
    Type fingerType = Type::THUMB;
  };
};

// Value names as text. A value outside the enumeration is written as its
// number, the way a stored enumeration prints when it has no name.
std::string ToString(DecorType v);
std::string ToString(PlayMode v);
std::string ToString(HandType v);
std::string ToString(NailType v);
std::string ToString(Finger::Type v);
std::string ToString(ItemType v);
std::string ToString(HandDecorType v);
std::string ToString(WorkshopToolType v);
std::string ToString(WorkshopNailType v);

// The value named `name` (as ToString writes it); false when there is none.
bool ItemTypeFromString(std::string_view name, ItemType& out);

}  // namespace nail
