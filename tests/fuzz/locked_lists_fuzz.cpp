// The locked lists and the pending item, as stored in the preferences: the
// first line is the pending item's type, the second its name, the rest the
// stored list of every type.
#include "engine/platform/preferences.h"
#include "fuzz_support.h"
#include "game/unlock/lock_item_manager.h"

using nail::ItemType;
using nail::LockItemManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Text(data, size);
  const auto first = text.find('\n');
  const auto second = first == std::string::npos ? std::string::npos : text.find('\n', first + 1);
  const std::string type = text.substr(0, first);
  const std::string name = first == std::string::npos ? "" : text.substr(first + 1, second - first - 1);
  const std::string list = second == std::string::npos ? text : text.substr(second + 1);
  eng::Preferences::Close();  // memory only
  for (int t = 0; t < 10; ++t) eng::Preferences::SetString(LockItemManager::KeyOf(static_cast<ItemType>(t)), list);
  eng::Preferences::SetString(LockItemManager::ITEM_TO_UNLOCK_TYPE_KEY, type);
  eng::Preferences::SetString(LockItemManager::ITEM_TO_UNLOCK_NAME_KEY, name);
  for (int t = 0; t < 10; ++t) {
    const auto before = LockItemManager::GetLockedItems(static_cast<ItemType>(t));
    LockItemManager::UnlockedItem(static_cast<ItemType>(t), name);
    if (LockItemManager::GetLockedItems(static_cast<ItemType>(t)).size() > before.size()) __builtin_trap();
  }
  LockItemManager::UnlockCurrentItem();
  eng::Preferences::DeleteAll();
  return 0;
}
