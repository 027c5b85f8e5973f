/*
 * Translates the game's enums, numbers and names into resource store paths, loads the sprites
 * found there, and lists the pictures saved in the data folder. The Part and Folder helpers each
 * give one piece of a path, the Path methods join the pieces, and the Get methods hand the result
 * to the store. Paths carry no file extension. No sprite is kept here, so each Get call asks the
 * store again. The gallery listing is separate: it reads real files and takes only names that are
 * a number plus the small-picture suffix.
 */
#include "game/core/resource_loader.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "engine/platform/resource_store.h"

namespace nail {

namespace {

constexpr const char* kSmallSuffix = "_small.png";

}  // namespace

// The piece starts with a slash, so callers append it straight to a folder name. The return after
// the switch catches a value outside the enum, such as one cast from a bad number.
std::string ResourceLoader::HandPart(HandType handType) {
  switch (handType) {
    case HandType::YELLOW: return "/t1";
    case HandType::WHITE: return "/t2";
    case HandType::BROWN: return "/t3";
    case HandType::FRECKLY: return "/t4";
    case HandType::INJURY: return "/t1";  // the wounds are objects of their own
    case HandType::BROKEN: return "/t6";
    case HandType::BLACK: return "/t7";
  }
  return "/t1";
}

std::string ResourceLoader::FingerPart(Finger::Type fingerType) {
  // The four long fingers share one picture per shape.
  return fingerType == Finger::Type::THUMB ? "/thumb" : "/middle";
}

std::string ResourceLoader::ShapePart(NailType nailType) {
  switch (nailType) {
    case NailType::OVAL: return "/oval";
    case NailType::SQUOVAL: return "/squoval";
    case NailType::ROUND: return "/round";
    case NailType::SQUARE: return "/square";
    case NailType::MONG4: return "/mong4";
    case NailType::MONG5: return "/mong5";
    case NailType::MONG6: return "/mong6";
  }
  return "/oval";
}

// Built on ShapePart so that a shape's shadow and nail pictures keep the same base name: OVAL
// gives "/oval_sd".
std::string ResourceLoader::ShadowPart(NailType nailType) { return ShapePart(nailType) + "_sd"; }

// Slashes on both sides let the caller add the bare picture name. isPattern matters for PATTERN
// alone, and EASER, which has no folder here, falls through to the colour one.
std::string ResourceLoader::PaintFolder(DecorType type, bool isPattern) {
  switch (type) {
    case DecorType::COLOR: return "/color/";
    case DecorType::EMULSION: return "/emulsion/";
    case DecorType::PATTERN: return isPattern ? "/pattern/vnt/" : "/pattern/mask/";
    case DecorType::STICKER: return "/sticker/";
    case DecorType::EASER: break;
  }
  return "/color/";
}

std::string ResourceLoader::DecorFolder(HandDecorType type) {
  switch (type) {
    case HandDecorType::Ring: return "/ring/";
    case HandDecorType::Bracelet: return "/bracelet/";
    case HandDecorType::Tatoo: return "/tatoo/";
  }
  return "/tatoo/";
}

std::string ResourceLoader::HandSpritePath(HandType handType) { return "Sprites/hand" + HandPart(handType); }

// A thumb with the OVAL shape and isMask set gives "Sprites/nail/thumb/oval_mask"; any other
// finger gives "Sprites/nail/middle/oval_mask".
std::string ResourceLoader::NailSpritePath(NailType nailType, Finger::Type fingerType, bool isMask) {
  return "Sprites/nail" + FingerPart(fingerType) + ShapePart(nailType) + (isMask ? "_mask" : "");
}

// The folders differ from those of the nails: a thumb reads "Sprites/nail/shadow/thumb/oval_sd",
// but the other fingers read "Sprites/nail/shadow/oval_sd", with no "/middle" in between.
std::string ResourceLoader::ShadowSpritePath(NailType nailType, Finger::Type fingerType) {
  return std::string("Sprites/nail/shadow") + (fingerType == Finger::Type::THUMB ? "/thumb" : "") +
         ShadowPart(nailType);
}

// Background 4 shares picture dem1; other numbers go into the name unchecked, so 3 gives dem3.
std::string ResourceLoader::PilowPath(int backgroundNumber) {
  return "Sprites/decor/background/dem" + std::to_string(backgroundNumber == 4 ? 1 : backgroundNumber);
}

eng::SpritePtr ResourceLoader::GetHandSprite(HandType handType) {
  return eng::Resources::LoadSprite(HandSpritePath(handType));
}

eng::SpritePtr ResourceLoader::GetNailSprite(NailType nailType, Finger::Type fingerType, bool isMask) {
  return eng::Resources::LoadSprite(NailSpritePath(nailType, fingerType, isMask));
}

eng::SpritePtr ResourceLoader::GetShadowSprite(NailType nailType, Finger::Type fingerType) {
  return eng::Resources::LoadSprite(ShadowSpritePath(nailType, fingerType));
}

eng::SpritePtr ResourceLoader::GetNailDecoratorBackground(int backgroundNumber) {
  return eng::Resources::LoadSprite("Sprites/nail/background/bg" + std::to_string(backgroundNumber));
}

eng::SpritePtr ResourceLoader::GetHandDecoratorBackground(int backgroundNumber) {
  return eng::Resources::LoadSprite("Sprites/decor/background/bg" + std::to_string(backgroundNumber));
}

eng::SpritePtr ResourceLoader::GetPilow(int backgroundNumber) {
  return eng::Resources::LoadSprite(PilowPath(backgroundNumber));
}

// The name is appended as it is, so "1_hong1" with COLOR loads "Sprites/paint/color/1_hong1".
eng::SpritePtr ResourceLoader::GetPaintSprite(const std::string& name, DecorType type, bool isPattern) {
  std::string path = "Sprites/paint" + PaintFolder(type, isPattern) + name;
  eng::log::info("Load hand sprite at: {}", path);
  return eng::Resources::LoadSprite(path);
}

eng::SpritePtr ResourceLoader::GetHandDecorSprite(const std::string& choosenSpriteName,
                                                  HandDecorType currentDecorType) {
  return eng::Resources::LoadSprite("Sprites/decor" + DecorFolder(currentDecorType) + choosenSpriteName);
}

eng::SpritePtr ResourceLoader::GetFaceSprite(const std::string& name) {
  std::string path = "Sprites/Workshop/face/" + name;
  eng::log::info("Load hand sprite at: {}", path);
  return eng::Resources::LoadSprite(path);
}

std::vector<eng::SpritePtr> ResourceLoader::GetPuzzleSprites(int type) {
  return eng::Resources::LoadAllSprites("Sprites/minigames/puzzle/cut/type" + std::to_string(type));
}

std::string ResourceLoader::GetWorkshopNailName(WorkshopNailType workshopNailType) {
  int v = static_cast<int>(workshopNailType);
  // Picture numbers start at 1 and enum values at 0: value 0 gives mong1 and 19 gives mong20.
  // Anything outside that range falls back to mong1.
  return "mong" + std::to_string(v >= 0 && v <= 19 ? v + 1 : 1);
}

eng::SpritePtr ResourceLoader::GetWorkshopNailSprite(WorkshopNailType workshopNailType) {
  return eng::Resources::LoadSprite("Sprites/Workshop/mong/" + GetWorkshopNailName(workshopNailType));
}

eng::SpritePtr ResourceLoader::GetWorkshopNailMask(WorkshopNailType workshopNailType) {
  return eng::Resources::LoadSprite("Sprites/Workshop/mong/" + GetWorkshopNailName(workshopNailType) + "_stroke");
}

eng::SpritePtr ResourceLoader::GetWorkshopNailFrontShadow(WorkshopNailType workshopNailType) {
  return eng::Resources::LoadSprite("Sprites/Workshop/mong/" + GetWorkshopNailName(workshopNailType) + "_b");
}

// Takes a picture name rather than the enum, in the form GetWorkshopNailName returns: "mong3"
// loads "mong3_sd".
eng::SpritePtr ResourceLoader::GetWorkshopNailBackgroundShadow(const std::string& spriteName) {
  return eng::Resources::LoadSprite("Sprites/Workshop/mong/" + spriteName + "_sd");
}

std::vector<GalleryFile> ResourceLoader::GetFiles() { return GetFilesIn(eng::DataFolder::Path()); }

// Takes the folder as a parameter so the same listing and order can be had for a folder other than
// the data folder.
std::vector<GalleryFile> ResourceLoader::GetFilesIn(const std::filesystem::path& folder) {
  std::vector<GalleryFile> files;
  for (const auto& path : eng::ListFilesWithSuffix(folder, kSmallSuffix)) {
    std::string name = path.filename().string();
    // Depends on each listed name ending in the suffix; a shorter name would make the unsigned
    // subtraction wrap. "123_small.png" leaves "123".
    std::string lead = name.substr(0, name.size() - std::char_traits<char>::length(kSmallSuffix));
    // The game names pictures by a tick count: digits only, nothing else.
    std::int64_t number = 0;
    // Tested apart from the conversion because from_chars accepts a leading minus, so "-5" would
    // otherwise pass.
    bool digits = !lead.empty() && std::all_of(lead.begin(), lead.end(), [](char c) { return c >= '0' && c <= '9'; });
    auto [end, ec] = std::from_chars(lead.data(), lead.data() + lead.size(), number);
    // ec also reports a number too large for 64 signed bits, so such a file is skipped instead of
    // being sorted under a wrong value.
    if (!digits || ec != std::errc() || end != lead.data() + lead.size()) {
      eng::log::warn("Gallery: skipping {}, which is not a picture saved by the game", name);
      continue;
    }
    files.push_back({path, std::move(name), number});
  }
  // Newest (largest number) first; equal numbers ("007" and "7") by name so
  // the order never depends on the folder listing.
  std::sort(files.begin(), files.end(), [](const GalleryFile& a, const GalleryFile& b) {
    // Names run downwards as well: "7_small.png" comes before "007_small.png", because '7' is
    // greater than '0'.
    return a.number != b.number ? a.number > b.number : a.name > b.name;
  });
  return files;
}

}  // namespace nail
