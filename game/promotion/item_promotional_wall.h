#pragma once
// One game on the promotion wall, as the description file gives it.
#include <string>

namespace nail {

struct ItemPromotionalWall {
  std::string Name;             // the game's name; its entry object is named after it
  std::string Type;             // "new" or "hot" shows that badge; anything else none
  std::string Description;      // not filled by the wall
  std::string Android;          // not filled by the wall
  std::string IconAndroid;      // the icon's file name in the package, with ".png"
  std::string DownloadAndroid;  // the store or web link a grown-up opens
};

}  // namespace nail
