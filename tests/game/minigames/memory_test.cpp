// The memory game's rules as a child meets them: the board and the time for
// each number of pairs, the touches that do nothing, pictures dealt in
// pairs, and a last pair found in the last second.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/ui/image.h"
#include "game/core/enums.h"
#include "game/unlock/lock_item_manager.h"
#include "memory_players.h"
#include "mini_game_fixture.h"

namespace {

using nail::MemorySceneManager;

// Deal opens the scene until the wanted number of pairs comes up, and the tests then act on cards
// through taps and read their state from FlipCard. Every deal replaces the scene, so managers and
// cards from an earlier one must not be used again.
class MemoryTest : public test::MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    nail::LockItemManager::InitLockedItems();
  }
  // A fresh deal; with pairs > 0, deals again until it has that many.
  MemorySceneManager* Deal(int pairs = 0) {
    // The scene picks the number of pairs itself, so the only way to get a certain one is to try
    // again. After 60 misses the test is marked as failed and null comes back.
    for (int i = 0; i < 60; ++i) {
      EXPECT_TRUE(Open("memory", [] { return eng::FindObjectOfType<MemorySceneManager>() != nullptr; }));
      Frames(1);
      auto* m = eng::FindObjectOfType<MemorySceneManager>();
      if (pairs == 0 || m->count == pairs) return m;
    }
    ADD_FAILURE() << "no deal with " << pairs << " pairs";
    return nullptr;
  }
  // The two cards of each picture.
  static std::map<std::string, std::vector<eng::GameObject*>> ByPicture(const MemorySceneManager& m) {
    // The map is sorted by name, so begin() and the entries after it are different pictures.
    std::map<std::string, std::vector<eng::GameObject*>> out;
    for (const auto& c : m.cards) out[c->name()].push_back(c.get());
    return out;
  }
  void Tap(eng::GameObject* card) { test::TapCard(*app, card); }
  static bool Turning(eng::GameObject* card) { return test::Flip(card)->isAnimating(); }
  static bool FaceUp(eng::GameObject* card) { return test::Flip(card)->isFaceUp; }
};

TEST_F(MemoryTest, BoardAndCountdownByNumberOfPairs) {
  struct Case {
    int pairs, rows, columns;
    std::vector<int> empty;
    int seconds;
  };
  // `empty` numbers the cells row by row from 0. Five pairs on 3 x 4 cells leave out 5 and 6, the
  // two in the middle of the second row: 12 - 2 = 10 cards. Four pairs on 3 x 3 leave out the
  // centre, 4, for 8 cards.
  const Case cases[] = {
      {2, 2, 2, {}, 5}, {3, 2, 3, {}, 15}, {4, 3, 3, {4}, 20}, {5, 3, 4, {5, 6}, 25}, {6, 3, 4, {}, 35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pairs);
    MemorySceneManager* m = Deal(c.pairs);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->rowCount, c.rows);
    EXPECT_EQ(m->columnCount, c.columns);
    EXPECT_EQ(m->skipIndexs, c.empty);
    ASSERT_EQ(m->cards.size(), static_cast<size_t>(2 * c.pairs));
    Seconds(1.2);  // dealt into place
    // Positions are rounded to hundredths, so that tiny float differences do not keep a card from
    // matching its cell.
    std::set<std::pair<int, int>> cells;
    for (int i = 0; i < c.rows; ++i)
      for (int j = 0; j < c.columns; ++j)
        if (std::find(c.empty.begin(), c.empty.end(), i * c.columns + j) == c.empty.end()) {
          const eng::Vec3 p = m->CellPosition(i, j);
          cells.insert({static_cast<int>(std::lround(p.x * 100)), static_cast<int>(std::lround(p.y * 100))});
        }
    for (const auto& card : m->cards) {
      const eng::Vec3 p = card->transform().position();
      EXPECT_EQ(cells.count({static_cast<int>(std::lround(p.x * 100)), static_cast<int>(std::lround(p.y * 100))}), 1u)
          << card->name() << " is on a cell of its own";
      // A cell is used up by its card, so a second card in the same place fails the check above.
      cells.erase({static_cast<int>(std::lround(p.x * 100)), static_cast<int>(std::lround(p.y * 100))});
    }
    EXPECT_EQ(m->currCountdownValue, c.seconds);
    // Untouched: c.seconds shows for three seconds, then counts down to 0.
    Seconds(c.seconds + 3 - 1.2 - 0.1);
    // For two pairs the time is 5 + 3 = 8 s. The waits add up to 1.2 + 6.7 = 7.9 s here and to 8.1
    // s at the next check.
    EXPECT_FALSE(m->result.resultPanel->activeInHierarchy());
    Seconds(0.2);
    EXPECT_TRUE(m->result.resultPanel->activeInHierarchy()) << "time out " << c.seconds + 3 << " s after the start";
    EXPECT_FALSE(test::ShowsWin(*m));
  }
}

TEST_F(MemoryTest, NoPictureIsDealtOnMoreThanTwoCards) {
  for (int deal = 0; deal < 25; ++deal) {
    MemorySceneManager* m = Deal();
    for (const auto& [picture, cards] : ByPicture(*m)) EXPECT_EQ(cards.size(), 2u) << picture;
  }
}

TEST_F(MemoryTest, TouchesThatDoNothing) {
  // Four pairs give three different pictures for a, b and c, with a2 as the partner of a.
  MemorySceneManager* m = Deal(4);
  auto pictures = ByPicture(*m);
  eng::GameObject* a = pictures.begin()->second[0];
  eng::GameObject* a2 = pictures.begin()->second[1];
  eng::GameObject* b = std::next(pictures.begin())->second[0];
  eng::GameObject* c = std::next(pictures.begin(), 2)->second[0];

  Seconds(1);
  Tap(a);
  EXPECT_FALSE(Turning(a)) << "during the preview";
  EXPECT_FALSE(m->firstOpen);
  Seconds(1.6);  // all face down
  ASSERT_FALSE(FaceUp(a));

  Tap(a);
  EXPECT_TRUE(Turning(a));
  // The turn must be over before the second tap, or Turning would still report the first one.
  Seconds(0.7);
  Tap(a);
  EXPECT_FALSE(Turning(a)) << "the first card of a turn again";
  EXPECT_TRUE(FaceUp(a));

  Tap(b);  // a mismatch
  Seconds(0.3);
  Tap(c);
  EXPECT_FALSE(Turning(c)) << "while a mismatch waits to turn back";
  // 0.3 + 0.8 = 1.1 s after the touch on b: the one-second wait is over and the turn back has just
  // begun.
  Seconds(0.8);
  EXPECT_TRUE(Turning(a) && Turning(b)) << "both turn back a second after the second touch";
  Tap(c);
  EXPECT_TRUE(Turning(c)) << "touches count again while they turn";
  // Lets a finish turning down, and c up, so that a2 is a real second card.
  Seconds(0.7);
  Tap(a2);  // c and a2 do not match either
  // One second of waiting and 0.7 s for the turn back.
  Seconds(1.7);
  EXPECT_FALSE(FaceUp(a) || FaceUp(b) || FaceUp(c) || FaceUp(a2));

  Tap(a);
  Seconds(0.3);
  Tap(a2);  // a match stays open
  // Longer than the second after which a mismatch would turn back.
  Seconds(1.2);
  EXPECT_TRUE(FaceUp(a) && FaceUp(a2));
  Tap(a);
  EXPECT_FALSE(Turning(a)) << "a found card";
  // Only the found pair is listed; the mismatched cards left no trace.
  EXPECT_EQ(m->openedCards.size(), 2u);
}

TEST_F(MemoryTest, TheLastPairFoundInTheLastSecondWins) {
  MemorySceneManager* m = Deal(2);
  // The prize has to be named before the win that unlocks it.
  nail::LockItemManager::UpdateItemToUnlock(nail::ItemType::Pattern, "9");
  auto pictures = ByPicture(*m);
  auto first = pictures.begin()->second, last = std::next(pictures.begin())->second;
  Seconds(2.6);
  Tap(first[0]);
  Seconds(0.3);
  Tap(first[1]);
  // Zero still leaves about a second to play, and the last two taps fall within it.
  ASSERT_TRUE(RunUntil([&] { return m->currCountdownValue == 0; }, 6));
  Seconds(0.3);
  // Counted before the last pair, so a loss reported by the countdown would show as one more.
  const int sighs = Plays("mg_fail");
  Tap(last[0]);
  Seconds(0.2);
  Tap(last[1]);
  EXPECT_TRUE(m->gameOver) << "the countdown stops at the match";
  // By now the countdown would have run out, so a timer still running would have shown a loss. 0.9
  // s and 1.1 s lie on either side of the one-second pulse.
  Seconds(0.9);
  EXPECT_FALSE(m->result.resultPanel->activeInHierarchy()) << "the result waits for the pulse";
  Seconds(0.2);
  EXPECT_TRUE(test::ShowsWin(*m));
  EXPECT_EQ(Plays("mg_fail"), sighs) << "the countdown reports nothing";
  auto locked = nail::LockItemManager::GetLockedItems(nail::ItemType::Pattern);
  // The win took the prize off the locked list.
  EXPECT_EQ(std::count(locked.begin(), locked.end(), "9"), 0);
}

}  // namespace
