// The puzzle's rules as a child meets them: where a dropped piece goes, a
// placed piece staying put, the last piece placed before the countdown runs,
// the eight-piece countdown; and seeded games through the real scene.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "engine/app/object_locator.h"
#include "engine/core/pointer_event.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/minigames/puzzle/dragable_ui_object.h"
#include "game/minigames/puzzle/puzzle_game_manager.h"
#include "mini_game_fixture.h"

namespace {

using nail::DragableUIObject;
using nail::PuzzleGameManager;

// Each test opens the puzzle scene through Deal, waits with WaitForDeal until the tray is full or
// steps the deal itself, then reads the manager's public fields. Pieces start as children of
// scrollerContent and become children of holder once placed, so the parent tells which state a
// piece is in. The manager pointer belongs to the scene opened last; a new Deal replaces that
// scene, so pointers from an earlier one must not be kept.
class PuzzleTest : public test::MiniGameFixture {
 protected:
  // The number of pieces changes from one opening to the next, so the scene is reopened, up to 80
  // times, until the wanted number comes up. With 0 the first picture is taken. When no try
  // matches, the test is marked as failed and the result is null.
  PuzzleGameManager* Deal(int pieces = 0) {
    for (int i = 0; i < 80; ++i) {
      EXPECT_TRUE(Open("puzzle", [] { return PuzzleGameManager::instance.get() != nullptr; }));
      Frames(1);
      PuzzleGameManager* m = PuzzleGameManager::instance.get();
      if (pieces == 0 || m->numberOfPieces == pieces) return m;
    }
    ADD_FAILURE() << "no picture of " << pieces << " pieces";
    return nullptr;
  }
  // Keeps the order of the tray's children, so front() is the piece with the lowest sibling index.
  // Children without the piece component are skipped. The list is a copy, so pieces may be moved
  // out of the tray while a caller walks it.
  static std::vector<DragableUIObject*> InTray(const PuzzleGameManager& m) {
    std::vector<DragableUIObject*> out;
    for (eng::Transform* t : m.scrollerContent->transform().children())
      if (auto* d = t->gameObject().GetComponent<DragableUIObject>()) out.push_back(d);
    return out;
  }
  // The result panel also opens when time runs out, so its being active proves nothing alone; the
  // sprite on the background panel's first child tells a win from a loss.
  bool Won(const PuzzleGameManager& m) const {
    auto* img = m.result.backgroundPanel->transform().GetChild(0)->gameObject().GetComponent<eng::Image>();
    return m.result.resultPanel->activeInHierarchy() && img->sprite() == m.result.congratulationSprite;
  }
  // Waits until every piece is in the tray.
  void WaitForDeal(PuzzleGameManager* m) {
    ASSERT_TRUE(RunUntil([&] { return static_cast<int>(InTray(*m).size()) == m->numberOfPieces; }, 6));
  }
};

TEST_F(PuzzleTest, APieceDroppedBelowFiftyUnitsSnapsAndFartherGoesBackToTheFront) {
  struct Case {
    eng::Vec2 off;
    bool snaps;
  };
  // The limit is a straight-line distance and 50 itself is too far: {30, 40} is exactly 50 away
  // (900 + 1600 = 2500) and goes back, though neither axis alone reaches 50.
  const Case cases[] = {{{49.9f, 0}, true}, {{0, -49.9f}, true}, {{50, 0}, false}, {{30, 40}, false}, {{0, 0}, true}};
  PuzzleGameManager* m = Deal();
  WaitForDeal(m);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.off.x << "," << c.off.y);
    // Read again for each case, since a snapped piece has left the tray and a returned one has
    // changed its order.
    auto tray = InTray(*m);
    ASSERT_FALSE(tray.empty());
    // The last piece is preferred because a return to index 0 is then a real move; the first piece
    // is there already.
    DragableUIObject* piece = tray.back()->transform().position().x < 3 ? tray.back() : tray.front();
    const int placed = m->numberOfFinishedPieces;
    const int wrong = Plays("mg_wrong");
    test::DragScreen(*app, eng::ScreenCentreOf(piece->gameObject()),
                     test::ScreenOf(*m->holder, {piece->correctPos().x + c.off.x, piece->correctPos().y + c.off.y, 0}));
    if (c.snaps) {
      EXPECT_EQ(piece->transform().parent(), &m->holder->transform());
      const eng::Vec3 at = piece->transform().localPosition();
      EXPECT_NEAR(at.x, piece->correctPos().x, 1e-3);
      EXPECT_NEAR(at.y, piece->correctPos().y, 1e-3);
      EXPECT_EQ(m->numberOfFinishedPieces, placed + 1);
      EXPECT_FALSE(piece->isDraggable);
    } else {
      EXPECT_EQ(piece->transform().parent(), &m->scrollerContent->transform());
      EXPECT_EQ(piece->transform().GetSiblingIndex(), 0) << "the front of the tray";
      EXPECT_EQ(m->numberOfFinishedPieces, placed);
      EXPECT_EQ(Plays("mg_wrong"), wrong + 1);
    }
  }
}

TEST_F(PuzzleTest, APlacedPieceStaysPut) {
  PuzzleGameManager* m = Deal();
  WaitForDeal(m);
  ASSERT_TRUE(test::DragPuzzlePiece(*app, {0, 0}));
  DragableUIObject* placed = nullptr;
  // The holder may have children that are not pieces, so they are filtered by component; with one
  // piece placed there is one match.
  for (eng::Transform* t : m->holder->transform().children())
    if (auto* d = t->gameObject().GetComponent<DragableUIObject>()) placed = d;
  ASSERT_NE(placed, nullptr);
  const eng::Vec3 at = placed->transform().localPosition();
  const eng::Vec2 from = eng::ScreenCentreOf(placed->gameObject());
  test::DragScreen(*app, from, from + eng::Vec2{0, -400});
  // Compared exactly, with no tolerance, because a placed piece must not move at all.
  EXPECT_EQ(placed->transform().localPosition(), at);
  EXPECT_EQ(m->numberOfFinishedPieces, 1);
}

TEST_F(PuzzleTest, TheLastPiecePlacedBeforeTheCountdownStartsStillWins) {
  PuzzleGameManager* m = Deal(5);
  const int sighs = Plays("mg_fail");
  // Each piece goes onto its place in the frame it reaches the tray.
  std::set<DragableUIObject*> done;
  while (static_cast<int>(done.size()) < m->numberOfPieces) {
    Frames(1);
    for (DragableUIObject* d : InTray(*m)) {
      // A piece is handled once only, the first time it is seen in the tray.
      if (!done.insert(d).second) continue;
      eng::PointerEventData e;
      e.position = test::ScreenOf(*m->holder, {d->correctPos().x, d->correctPos().y, 0});
      // The drag handlers are called directly, because a drag fed through the pointer would take
      // frames of its own and the deal would run on meanwhile.
      d->OnBeginDrag(e);
      d->OnEndDrag(e);
    }
    ASSERT_FALSE(m->currCountdownValue > 0 && m->gameOver && done.size() < 5u);
  }
  EXPECT_EQ(m->currCountdownValue, 0) << "the countdown has not started";
  Seconds(1.2);
  EXPECT_TRUE(Won(*m));
  // A value still equal to the timeout shows that the countdown did start but never ticked down.
  EXPECT_EQ(m->currCountdownValue, m->timeout) << "it starts after the deal and ends at once";
  Seconds(20);
  EXPECT_EQ(Plays("mg_fail"), sighs) << "no result of its own";
}

TEST_F(PuzzleTest, EightPiecesGiveTwentyFiveSecondsFromTheEndOfTheDeal) {
  PuzzleGameManager* m = Deal(8);
  WaitForDeal(m);
  Seconds(0.1);  // the deal ends a tenth of a second after the last piece
  EXPECT_EQ(m->timeout, 25);
  // Brackets the end of the game: still running 25.85 s after the deal, over at 26.15 s. That is
  // one second more than the timeout of 25.
  Seconds(26.0 - 0.15);
  EXPECT_FALSE(m->gameOver);
  Seconds(0.3);
  EXPECT_TRUE(m->gameOver) << "time out 26 s after the deal";
  Seconds(1.0);
  EXPECT_TRUE(m->result.resultPanel->activeInHierarchy());
  EXPECT_FALSE(Won(*m));
  EXPECT_FALSE(m->mainCanvas->activeSelf()) << "the game screen hides under the result";
}

TEST_F(PuzzleTest, DraggingEveryPieceWithinTwentyUnitsOfItsPlaceWinsEveryGame) {
  std::mt19937 rng(4);
  std::uniform_real_distribution<float> angle(0, 6.2831853f), radius(0, 20);
  std::map<int, int> cuts;
  int wins = 0;
  for (int game = 0; game < 200; ++game) {
    PuzzleGameManager* m = Deal();
    ++cuts[m->numberOfPieces];
    // Each piece gets its own offset of at most 20 units in a random direction, well inside the
    // 50-unit limit, so every drop should snap. The fixed seed repeats the same sequence of
    // offsets on each run.
    test::SolvePuzzle(*app, [&](int) {
      const float a = angle(rng), r = radius(rng);
      return eng::Vec2{r * std::cos(a), r * std::sin(a)};
    });
    wins += RunUntil([&] { return Won(*m); }, 3);
  }
  std::printf("careful child: %d of 200 puzzles won; cuts 5: %d, 6: %d, 8: %d\n", wins, cuts[5], cuts[6], cuts[8]);
  EXPECT_EQ(wins, 200);
  // Without this, 200 wins could all come from one cut and say nothing about the others.
  for (int pieces : {5, 6, 8}) EXPECT_GT(cuts[pieces], 0) << pieces;
}

}  // namespace
