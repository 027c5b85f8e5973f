/*
 * Fills the wall with one child object per game. LoadWall picks the installed or the built-in
 * package, has the description read and passes the entries to AddAllElements, which clears the old
 * children and calls AddElement for each new one. Pictures come through _returnIcon, createSprite
 * and LoadPNG, which depend on the isLoadDefault and resourcePath that LoadWall set before. The
 * `item` template has to be set before Start runs, or the wall stays empty.
 */
#include "game/promotion/promotional_wall.h"

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_language.h"
#include "engine/platform/files.h"
#include "engine/platform/reachability.h"
#include "engine/platform/resource_store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/parental_gate.h"
#include "game/promotion/promotion_description.h"
#include "game/promotion/promotion_package.h"

namespace nail {
namespace {

namespace fs = std::filesystem;

// Built-in sprites are looked up without their extension: "pets.png" becomes "pets". A bare ".png"
// stays whole instead of becoming an empty name.
std::string WithoutPng(const std::string& name) {
  return name.size() > 4 && name.ends_with(".png") ? name.substr(0, name.size() - 4) : name;
}

eng::Image* ImageAt(eng::Transform* t) { return t ? t->gameObject().GetComponent<eng::Image>() : nullptr; }

}  // namespace

void PromotionalWall::Awake() { instance = this; }

void PromotionalWall::Start() { LoadWall(); }

void PromotionalWall::OnDestroy() {
  // A newer wall may have taken over `instance` already, and the end of an older one must not
  // clear it.
  if (instance.get() == this) instance = {};
}

void PromotionalWall::LoadWall() {
  const fs::path data = eng::DataFolder::Path();
  // substr(1) drops the leading slash. A path that starts with one is absolute, and joining it
  // would throw away the data folder in front.
  const fs::path config = data / moreGamesFolderPath.substr(1) / moreGameConfigFile.substr(1);
  std::string text;
  auto bytes = eng::ReadFileBytes(config);
  if (bytes) {
    // Set before any entry is made, since LoadPNG chooses its source by this flag for every
    // picture.
    isLoadDefault = false;
    resourcePath = (data / moreGamesFolderPath.substr(1)).string();
    text.assign(bytes->begin(), bytes->end());
  } else {
    isLoadDefault = true;
    const std::string file = moreGameConfigFile.substr(1);
    // The resource name has no extension: "moregames.json" is loaded as "moregames". A missing
    // resource gives empty text, which ends as content that is not ok.
    text = eng::Resources::LoadText(defaultMoreGamesPath + "/" + file.substr(0, file.rfind(".json"))).value_or("");
  }
  const promotion::WallContent content = promotion::ReadDescription(text, eng::DeviceLanguageName());
  if (!content.ok) {
    AddAllElements({}, 0);  // an empty wall, not a stale one
    return;
  }
  AddAllElements(content.items, content.numberOfShownItems);
  // Added after the others and outside the random choice, so it comes last and shows whatever
  // numberOfShownItems says.
  if (content.moreGame) AddElement(*content.moreGame);
}

// The list is taken by value because the random choice removes entries from it.
void PromotionalWall::AddAllElements(std::vector<ItemPromotionalWall> list, int numberOfShownItem) {
  auto& children = transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    // Gone from layout and search at once; freed at the end of the frame.
    (*it)->gameObject().SetActive(false);
    eng::Destroy(&(*it)->gameObject());
  }
  // With ten entries, 3 shows three random ones; 0, -1, 10 or 50 show all ten in order.
  if (numberOfShownItem > 0 && numberOfShownItem < static_cast<int>(list.size())) {
    for (int i = 0; i < numberOfShownItem; ++i) {
      const int pick = eng::Random::Range(0, static_cast<int>(list.size()));
      AddElement(list[std::size_t(pick)]);
      // Taking the picked entry out keeps it from being drawn twice.
      list.erase(list.begin() + pick);
    }
  } else {
    for (const auto& entry : list) AddElement(entry);
  }
}

void PromotionalWall::AddElement(const ItemPromotionalWall& entry) {
  if (!item) return;
  eng::GameObject* copy = item(&transform());
  if (!copy) return;
  copy->SetName(entry.Name);
  if (auto* rt = copy->GetComponent<eng::RectTransform>()) rt->SetAnchoredPosition({0, 0});
  copy->transform().SetLocalScale({1, 1, 1});
  if (eng::Transform* label = copy->transform().Find("NameText")) {
    if (auto* text = label->gameObject().GetComponent<eng::Text>()) text->text = entry.Name;
  }
  if (auto* button = copy->GetComponent<eng::Button>()) {
    eng::Ref<PromotionalWall> self(this);
    // The link is copied because `entry` is only a reference and the tap comes long after this
    // call. The wall is held through a Ref and tested at the tap, as it may be gone by then.
    button->onClick.AddListener([self, link = entry.DownloadAndroid] {
      if (self) OpenLinkForGrownUps(&self->transform(), link);
    });
  }
  _returnIcon(entry.IconAndroid, entry.Type, copy);
}

// A picture that cannot be loaded is no error here: the icon keeps its placeholder and the badge
// stays hidden.
void PromotionalWall::_returnIcon(const std::string& iconName, const std::string& type, eng::GameObject* itemTemp) {
  eng::Transform* logo = itemTemp->transform().Find("LogoImg");
  if (eng::Image* icon = ImageAt(logo)) {
    if (auto sprite = createSprite(iconName)) icon->SetSprite(sprite);
  }
  // The type becomes a file name below ("new.png" or "hot.png"), so other values end here and show
  // no badge.
  if (type != "new" && type != "hot") return;
  eng::Transform* badge = logo ? logo->Find("TypeImg") : nullptr;
  if (eng::Image* img = ImageAt(badge)) {
    if (auto sprite = createSprite(type + ".png")) {
      img->SetSprite(sprite);
      // Shown only once its picture is set, so that an empty badge never appears on the icon.
      badge->gameObject().SetActive(true);
    }
  }
}

eng::SpritePtr PromotionalWall::createSprite(const std::string& imgName) {
  eng::TexturePtr texture = LoadPNG(imgName);
  if (!texture) return nullptr;
  return eng::Sprite::Create(texture, {0, 0}, 100, imgName);
}

eng::TexturePtr PromotionalWall::LoadPNG(const std::string& imgName) {
  if (imgName.empty()) return nullptr;
  // The name comes from the description and is about to become part of a path, so it is tested
  // before either source is used.
  if (!promotion::IsPlainFileName(imgName)) {
    eng::log::warn("Refused picture name '{}': the wall reads plain file names only", imgName);
    return nullptr;
  }
  if (isLoadDefault) {
    eng::SpritePtr s = eng::Resources::LoadSprite(defaultMoreGamesPath + "/" + WithoutPng(imgName));
    return s ? s->texture : nullptr;
  }
  const fs::path file = fs::path(resourcePath) / imgName;
  if (!fs::exists(file)) return nullptr;
  eng::log::info("Loading texture file: {}", file.string());
  return promotion::LoadPicture(file);
}

bool PromotionalWall::checkIfInternet() const { return eng::IsInternetReachable(); }

std::vector<std::string> PromotionalWall::EntryNames() const {
  std::vector<std::string> names;
  for (eng::Transform* child : transform().children()) {
    // Replaced entries remain children until the end of the frame; without this test their names
    // would be listed next to the new ones.
    if (!child->gameObject().IsDestroying() && child->gameObject().activeSelf())
      names.push_back(child->gameObject().name());
  }
  return names;
}

}  // namespace nail
