#pragma once
// Turns the game's choices and item names into picture paths in the resource
// store and loads them, and lists the gallery's saved pictures. Stateless:
// every function is static. A path with nothing behind it gives nullptr (an
// empty list for the puzzle pieces); callers show that as they get it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "game/core/enums.h"

namespace nail {

// One saved picture of the gallery: its thumbnail file and the number both of
// its files are named by (larger is newer).
struct GalleryFile {
  std::filesystem::path path;  // ".../<number>_small.png"
  std::string name;            // "<number>_small.png"
  std::int64_t number = 0;
};

class ResourceLoader {
 public:
  // Path pieces. Values outside an enumeration fall back to the first row
  // of its table ("/t1", "/middle", "/oval", "/color/", "/tatoo/", "mong1").
  static std::string HandPart(HandType handType);
  static std::string FingerPart(Finger::Type fingerType);
  static std::string ShapePart(NailType nailType);
  static std::string ShadowPart(NailType nailType);
  static std::string PaintFolder(DecorType type, bool isPattern);
  static std::string DecorFolder(HandDecorType type);

  // Full paths, as the loaders below use them.
  static std::string HandSpritePath(HandType handType);
  static std::string NailSpritePath(NailType nailType, Finger::Type fingerType, bool isMask);
  static std::string ShadowSpritePath(NailType nailType, Finger::Type fingerType);
  static std::string PilowPath(int backgroundNumber);

  static eng::SpritePtr GetHandSprite(HandType handType);
  static eng::SpritePtr GetNailSprite(NailType nailType, Finger::Type fingerType, bool isMask);
  static eng::SpritePtr GetShadowSprite(NailType nailType, Finger::Type fingerType);
  static eng::SpritePtr GetNailDecoratorBackground(int backgroundNumber);
  static eng::SpritePtr GetHandDecoratorBackground(int backgroundNumber);
  // The cushion under the hand; background 4 has no cushion of its own and
  // uses the first.
  static eng::SpritePtr GetPilow(int backgroundNumber);
  // Logs "Load hand sprite at: <path>".
  static eng::SpritePtr GetPaintSprite(const std::string& name, DecorType type, bool isPattern);
  static eng::SpritePtr GetHandDecorSprite(const std::string& choosenSpriteName, HandDecorType currentDecorType);
  // Logs "Load hand sprite at: <path>".
  static eng::SpritePtr GetFaceSprite(const std::string& name);
  // Every piece of one puzzle picture, sorted by path.
  static std::vector<eng::SpritePtr> GetPuzzleSprites(int type);

  static std::string GetWorkshopNailName(WorkshopNailType workshopNailType);
  static eng::SpritePtr GetWorkshopNailSprite(WorkshopNailType workshopNailType);
  static eng::SpritePtr GetWorkshopNailMask(WorkshopNailType workshopNailType);
  static eng::SpritePtr GetWorkshopNailFrontShadow(WorkshopNailType workshopNailType);
  // `spriteName` is the workshop nail name ("mong3").
  static eng::SpritePtr GetWorkshopNailBackgroundShadow(const std::string& spriteName);

  // The gallery's thumbnails ("<number>_small.png" directly in the data
  // folder), newest first. A file whose leading part is not a whole number
  // was not saved by the game: it is left out with a log line.
  static std::vector<GalleryFile> GetFiles();
  // The same for any folder (tests, tools).
  static std::vector<GalleryFile> GetFilesIn(const std::filesystem::path& folder);
};

}  // namespace nail
