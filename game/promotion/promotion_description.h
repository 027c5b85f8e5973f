#pragma once
// Reading the wall's description (moregames.json): one section per device
// language, English as the fallback. Text from the network goes through
// here, so any bytes at all give a result and log lines, never a crash.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/promotion/item_promotional_wall.h"

namespace nail::promotion {

struct WallContent {
  bool ok = false;                              // a section was found
  std::string language;                         // the section used
  std::vector<ItemPromotionalWall> items;       // in file order
  std::optional<ItemPromotionalWall> moreGame;  // only when it has a "name"
  int numberOfShownItems = 0;                   // 0 when not an integer
};

// The section named `language`, else "English" ("The language: X was not
// found. English is now default."), else nothing ("Invalid JSON file").
// Entries missing a name, icon or link are kept with "Problem with one of
// the elements."; members that are not objects are skipped. Pure apart from
// the log; any thread.
WallContent ReadDescription(std::string_view text, const std::string& language);

// True for an icon name that is one plain file name ("pets.png"): no folders,
// no "..", no leading dot, so a description can never point the wall at a
// file outside its package.
bool IsPlainFileName(std::string_view name);

}  // namespace nail::promotion
