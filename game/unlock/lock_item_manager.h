#pragma once
// Which items are still locked, per item type, and the one item the player
// last asked to unlock. Everything lives in the preferences store; these are
// static helpers over it. The picker side arrives with the decorator screens.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/enums.h"

namespace nail {

// Also a behaviour of the decorating scenes: the first one made becomes
// `instance` and writes the first-run lists; a second destroys itself.
class LockItemManager : public eng::Component {
 public:
  static eng::Ref<LockItemManager> instance;
  void Awake() override;
  void OnDestroy() override;

  static constexpr const char* LOCKED_ITEM_LIST_KEY = "_locked_item_list_key";
  static constexpr const char* INITIAL_LOCKED_ITEM_KEY = "initial_locked_item";
  static constexpr const char* ITEM_TO_UNLOCK_TYPE_KEY = "item_to_unlock_type_key";
  static constexpr const char* ITEM_TO_UNLOCK_NAME_KEY = "item_to_unlock_name_key";

  static std::string KeyOf(ItemType type) { return ToString(type) + LOCKED_ITEM_LIST_KEY; }
  // The stored list, read afresh; a damaged one reads as empty (log line) and
  // is left on disk as it is.
  static std::vector<std::string> GetLockedItems(ItemType type);
  static void UnlockedItem(ItemType type, const std::string& name);
  static void UpdateItemToUnlock(ItemType type, const std::string& name);
  // Frees the pending item; nothing when none was stored.
  static void UnlockCurrentItem();
  // The compact form lists are stored in: ["a","b"].
  static std::string ToJson(const std::vector<std::string>& names);

  // The items of a type that start locked, in stored order.
  static const std::vector<std::string>& InitialLockedItems(ItemType type);
  // On the first run (the integer "initial_locked_item" is 0) writes the ten
  // initial lists, then marks them written. Later runs never rewrite them,
  // so unlocks last.
  static void InitLockedItems();
};

}  // namespace nail
