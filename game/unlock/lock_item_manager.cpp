/*
 * Stores, for each item type, a JSON array of the names still locked, plus one pending type and
 * name, in the preferences store. The first instance to wake seeds those arrays once from the
 * built-in lists; after that an unlock reads a list, removes a name and writes it back. A
 * mini-game win goes through UnlockCurrentItem, which reads what UpdateItemToUnlock stored. No
 * list is cached, so pickers notice an unlock by reading again.
 */
#include "game/unlock/lock_item_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "game/core/singleton.h"

namespace nail {

eng::Ref<LockItemManager> LockItemManager::instance;

void LockItemManager::Awake() {
  // A duplicate stops here, so only the instance that took the slot seeds the lists.
  if (!BecomeSingleton(instance, this)) return;
  InitLockedItems();
}

void LockItemManager::OnDestroy() { ReleaseSingleton(instance, this); }

std::vector<std::string> LockItemManager::GetLockedItems(ItemType type) {
  std::string text = eng::Preferences::GetString(KeyOf(type), "");
  if (text.empty()) return {};
  // The last argument turns exceptions off: bad text comes back as a discarded value, which the
  // check below catches.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  std::vector<std::string> out;
  if (doc.is_discarded() || !doc.is_array()) {
    eng::log::warn("Locked list '{}' is damaged; treating it as empty", KeyOf(type));
    return out;
  }
  for (const auto& v : doc)
    if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

namespace {

std::vector<std::string> Numbers(int from, int to, const std::string& prefix = "") {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Plain names first, then the same names with the suffix, so the result is twice as long: 24
// colours give 48 entries.
std::vector<std::string> WithGlitter(const std::vector<std::string>& colours) {
  std::vector<std::string> out = colours;
  for (const auto& c : colours) out.push_back(c + "_emulsion");
  return out;
}

// The order matters: the list at index 7 takes only the first 20 entries, up to "7_den5", and so
// leaves out the four that begin with "8_".
const std::vector<std::string> kLockedColours = {
    "1_hong2",  "1_hong4", "1_hong6", "2_do1",   "2_do3",    "2_do5",    "3_green2", "3_green4",
    "3_green6", "4_nau2",  "4_nau4",  "5_vang1", "5_vang3",  "5_vang5",  "6_blue1",  "6_blue3",
    "6_blue5",  "7_den1",  "7_den3",  "7_den5",  "8_color2", "8_color4", "8_color6", "8_color8"};

}  // namespace

const std::vector<std::string>& LockItemManager::InitialLockedItems(ItemType type) {
  // Indexed by the numeric value of ItemType, so the order here must follow the enum. Numbers
  // includes both ends: Numbers(10, 37) gives 28 names, "10" to "37".
  static const std::vector<std::string> lists[10] = {
      WithGlitter(kLockedColours),
      Numbers(10, 37),
      Join({"9", "10", "11", "12", "12m", "13", "13m", "15", "15m", "16", "16m"}, Numbers(17, 60)),
      Numbers(10, 47),
      Join(Numbers(44, 62, "0_"), Numbers(1, 35)),
      Numbers(9, 25),
      Join(Numbers(62, 75, "0_"), Numbers(1, 53)),
      WithGlitter({kLockedColours.begin(), kLockedColours.begin() + 20}),
      Join({"face10"}, Numbers(11, 35)),
      Numbers(10, 20, "mong"),
  };
  static const std::vector<std::string> none;
  int i = static_cast<int>(type);
  // A value outside the table gets the empty list instead of reading past the array.
  return i >= 0 && i < 10 ? lists[i] : none;
}

void LockItemManager::InitLockedItems() {
  if (eng::Preferences::GetInt(INITIAL_LOCKED_ITEM_KEY, 0) != 0) return;
  for (int v = 0; v <= static_cast<int>(ItemType::WorkshopNail); ++v) {
    auto type = static_cast<ItemType>(v);
    eng::Preferences::SetString(KeyOf(type), ToJson(InitialLockedItems(type)));
  }
  // Set after the lists, so a first run cut short before this point writes them all again next
  // time.
  eng::Preferences::SetInt(INITIAL_LOCKED_ITEM_KEY, 1);
}

std::string LockItemManager::ToJson(const std::vector<std::string>& names) { return nlohmann::json(names).dump(); }

void LockItemManager::UnlockedItem(ItemType type, const std::string& name) {
  auto list = GetLockedItems(type);
  // A name that isn't in the list changes nothing, so unlocking the same item twice does no harm.
  if (auto it = std::find(list.begin(), list.end(), name); it != list.end()) list.erase(it);
  eng::Preferences::SetString(KeyOf(type), ToJson(list));
  eng::log::info("Unlocked {} '{}'", ToString(type), name);
}

void LockItemManager::UpdateItemToUnlock(ItemType type, const std::string& name) {
  eng::Preferences::SetString(ITEM_TO_UNLOCK_TYPE_KEY, ToString(type));
  eng::Preferences::SetString(ITEM_TO_UNLOCK_NAME_KEY, name);
}

void LockItemManager::UnlockCurrentItem() {
  if (!eng::Preferences::HasKey(ITEM_TO_UNLOCK_TYPE_KEY)) return;
  std::string typeName = eng::Preferences::GetString(ITEM_TO_UNLOCK_TYPE_KEY, "");
  ItemType type{};
  if (ItemTypeFromString(typeName, type)) {
    // The pending keys stay stored after the unlock: TakeFreedCells still reads the name to find
    // the cells whose locks should fly off.
    UnlockedItem(type, eng::Preferences::GetString(ITEM_TO_UNLOCK_NAME_KEY, ""));
    return;
  }
  eng::log::warn("Pending item type '{}' is unknown; nothing unlocked", typeName);
}

}  // namespace nail
