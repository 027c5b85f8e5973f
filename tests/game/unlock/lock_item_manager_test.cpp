// The locked-item store: the first-run lists, their stored form, unlocking
// by whole names, damaged lists, and agreement with the shipped catalog.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resource_store.h"
#include "game/core/item_catalog.h"
#include "game/unlock/lock_item_manager.h"
#include "support/game_fixture.h"

namespace {

using nail::ItemType;
using nail::LockItemManager;

// Every test gets its own preferences file in a new folder, so InitLockedItems() always meets a
// first run and no list carries over.
class LockItemManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = test::MakeTempDir("locks");
    eng::Preferences::Open(dir / "prefs.json");
  }
  void TearDown() override {
    // Closed before the folder goes, so that the store no longer works on a file that is being
    // deleted.
    eng::Preferences::Close();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

TEST_F(LockItemManagerTest, FirstRunWritesTheTenListsOnce) {
  LockItemManager::InitLockedItems();
  // This flag marks the lists as written. Later runs go by it and leave the lists alone, which
  // keeps unlocked items unlocked.
  EXPECT_EQ(eng::Preferences::GetInt("initial_locked_item", 0), 1);
  struct Case {
    ItemType type;
    size_t count;
    const char* first;
    const char* last;
  };
  // The count cannot be worked out from the ends alone. Emulsion runs from 10 to 37, which gives
  // its 28, but Pattern has 55 entries although 9 to 60 holds only 52 numbers, because suffixed
  // names such as "12m" count too.
  const Case cases[] = {
      {ItemType::Color, 48, "1_hong2", "8_color8_emulsion"},
      {ItemType::Emulsion, 28, "10", "37"},
      {ItemType::Pattern, 55, "9", "60"},
      {ItemType::Sticker, 38, "10", "47"},
      {ItemType::Ring, 54, "0_44", "35"},
      {ItemType::Tatoo, 17, "9", "25"},
      {ItemType::Braclet, 67, "0_62", "53"},
      {ItemType::WorkshopColor, 40, "1_hong2", "7_den5_emulsion"},
      {ItemType::WorkshopSticker, 26, "face10", "35"},
      {ItemType::WorkshopNail, 11, "mong10", "mong20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(nail::ToString(c.type));
    auto list = LockItemManager::GetLockedItems(c.type);
    ASSERT_EQ(list.size(), c.count);
    EXPECT_EQ(list.front(), c.first);
    EXPECT_EQ(list.back(), c.last);
  }
  EXPECT_EQ(eng::Preferences::GetString("Tatoo_locked_item_list_key", ""),
            R"(["9","10","11","12","13","14","15","16","17","18","19","20","21","22","23","24","25"])");
  // Unlocks survive a later run.
  LockItemManager::UnlockedItem(ItemType::Tatoo, "9");
  LockItemManager::InitLockedItems();
  EXPECT_EQ(LockItemManager::GetLockedItems(ItemType::Tatoo).front(), "10");
}

TEST_F(LockItemManagerTest, UnlockingComparesWholeNamesAndIsIdempotent) {
  LockItemManager::InitLockedItems();
  LockItemManager::UpdateItemToUnlock(ItemType::Pattern, "12m");
  LockItemManager::UnlockCurrentItem();
  // The second call finds nothing left to remove: 55 patterns less one stay at 54. "12" must
  // survive, since it is only a part of "12m".
  LockItemManager::UnlockCurrentItem();
  auto list = LockItemManager::GetLockedItems(ItemType::Pattern);
  EXPECT_EQ(list.size(), 54u);
  EXPECT_EQ(std::count(list.begin(), list.end(), "12"), 1);
  EXPECT_EQ(std::count(list.begin(), list.end(), "12m"), 0);
  EXPECT_EQ(eng::Preferences::GetString("item_to_unlock_name_key", ""), "12m") << "the pending item stays";
  // A list that is not JSON reads as empty and is left as it is.
  eng::Preferences::SetString("Ring_locked_item_list_key", "[\"0_44\",");
  eng::log::StartCapture();
  EXPECT_TRUE(LockItemManager::GetLockedItems(ItemType::Ring).empty());
  eng::log::StopCapture();
  // The first-run flag is already set, so the damaged text is not overwritten with a new list.
  LockItemManager::InitLockedItems();
  EXPECT_EQ(eng::Preferences::GetString("Ring_locked_item_list_key", ""), "[\"0_44\",") << "never repaired";
}

// Every locked name is an item a picker shows, and the catalog's free items
// are exactly the ones not on the lists.
TEST(LockedListsAndCatalog, Agree) {
  ASSERT_TRUE(eng::Resources::Mount(NS_RESOURCE_DIR));
  nail::ItemCatalog::ResetForTesting();
  const auto& catalog = nail::ItemCatalog::Get();
  // Relies on the enum running from 0 without gaps and ending with WorkshopNail; a type added
  // after it would not be covered.
  for (int v = 0; v <= static_cast<int>(ItemType::WorkshopNail); ++v) {
    auto type = static_cast<ItemType>(v);
    SCOPED_TRACE(nail::ToString(type));
    // Several families may share a lock type, so their items are gathered first; a locked name has
    // to appear in at least one of them.
    std::set<std::string> shown;
    for (const auto& f : catalog.families())
      if (f.lockType == type) shown.insert(f.items.begin(), f.items.end());
    const auto& locked = LockItemManager::InitialLockedItems(type);
    for (const auto& name : locked) EXPECT_TRUE(shown.count(name)) << name;
    const std::set<std::string> lockedSet(locked.begin(), locked.end());
    for (const auto& f : catalog.families()) {
      if (f.lockType != type) continue;
      // Built in the order of the family's items, so the comparison also fails if the catalog
      // lists its free items in another order.
      std::vector<std::string> expectFree;
      for (const auto& i : f.items)
        if (!lockedSet.count(i)) expectFree.push_back(i);
      EXPECT_EQ(f.free, expectFree) << f.name;
    }
  }
}

}  // namespace
