#include "game/unlock/lock_item_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"

namespace nail {

std::vector<std::string> LockItemManager::GetLockedItems(ItemType type) {
  std::string text = eng::Preferences::GetString(KeyOf(type), "");
  if (text.empty()) return {};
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

std::string LockItemManager::ToJson(const std::vector<std::string>& names) {
  return nlohmann::json(names).dump();
}

void LockItemManager::UnlockedItem(ItemType type, const std::string& name) {
  auto list = GetLockedItems(type);
  if (auto it = std::find(list.begin(), list.end(), name); it != list.end()) list.erase(it);
  eng::Preferences::SetString(KeyOf(type), ToJson(list));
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
    UnlockedItem(type, eng::Preferences::GetString(ITEM_TO_UNLOCK_NAME_KEY, ""));
    return;
  }
  eng::log::warn("Pending item type '{}' is unknown; nothing unlocked", typeName);
}

}  // namespace nail
