#pragma once
// The wall of the maker's other games: one entry per game of the
// description, each an icon with an optional "new" or "hot" badge; a tap
// asks a grown-up (ParentalGate) and then opens the game's store page.
// Shows the built-in package until a downloaded one is installed.
//
// Sits on the scroll view's content object "PromotionalWall"; its entries are
// its children, named after their games. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "game/promotion/item_promotional_wall.h"

namespace nail {

class PromotionalWall : public eng::Component {
 public:
  // The latest wall created.
  static inline eng::Ref<PromotionalWall> instance;
  // One entry under the given parent: a button with the icon image child
  // "LogoImg", whose child "TypeImg" is the hidden badge image.
  std::function<eng::GameObject*(eng::Transform*)> item;
  std::string defaultMoreGamesPath = "CrossPromotion/defaultMoreGames";
  static inline const std::string moreGamesFolderPath = "/CrossPromotion/moreGames";
  std::string resourcePath;
  std::string moreGameConfigFile = "/moregames.json";
  bool isLoadDefault = false;

  // Rebuilds the wall from the installed package (or the built-in one).
  void LoadWall();
  // Replaces the entries: `numberOfShownItem` distinct random ones when it
  // is between 0 and the count (exclusive), else all in order.
  void AddAllElements(std::vector<ItemPromotionalWall> list, int numberOfShownItem);
  void AddElement(const ItemPromotionalWall& entry);
  void _returnIcon(const std::string& iconName, const std::string& type, eng::GameObject* itemTemp);
  // A sprite over the whole picture, pivot lower left, 100 pixels per unit;
  // nullptr when the picture is missing.
  eng::SpritePtr createSprite(const std::string& imgName);
  eng::TexturePtr LoadPNG(const std::string& imgName);
  bool checkIfInternet() const;

  // The entries' names in wall order (tests, logs).
  std::vector<std::string> EntryNames() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace nail
