// Seeded games of memory through the real scene, headless: a child who
// remembers every card seen turned over wins nearly always, tapping at
// random seldom does.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/ui/image.h"
#include "memory_players.h"
#include "mini_game_fixture.h"

namespace {

using nail::MemorySceneManager;

// PlayOne keeps a map from each card to the picture it showed, and asks the policy for a card
// whenever a tap is possible. A card's name stands for its picture, so equal names make a pair.
// The map starts empty in each game.
class MemorySimTest : public test::MiniGameFixture {
 protected:
  // Picks the next card to tap, or nullptr to wait.
  using Policy = std::function<eng::GameObject*(MemorySceneManager&, const std::vector<eng::GameObject*>& turnable,
                                                std::map<eng::GameObject*, std::string>& seen)>;

  // Plays one game and adds it to `byPairs`, which holds wins and games for each number of pairs.
  bool PlayOne(const Policy& pick, std::map<int, std::pair<int, int>>& byPairs) {
    EXPECT_TRUE(Open("memory", [] { return eng::FindObjectOfType<MemorySceneManager>() != nullptr; }));
    Frames(1);
    MemorySceneManager* m = eng::FindObjectOfType<MemorySceneManager>();
    std::map<eng::GameObject*, std::string> seen;
    double wait = 0;
    // 50 s at 60 frames a second; the longest game, with six pairs, times out after 38 s.
    for (int frame = 0; frame < 50 * 60; ++frame) {
      if (m->result.resultPanel->activeInHierarchy()) {
        const bool won = test::ShowsWin(*m);
        auto& [wins, games] = byPairs[m->count];
        wins += won;
        ++games;
        return won;
      }
      // Faces are seen while a card shows them, the first two seconds'
      // look at the whole board too.
      if (remembersPreview || frame > 2 * 60)
        for (const auto& c : m->cards)
          if (nail::FlipCard* f = test::Flip(c.get()); f && f->isFaceUp && !f->isAnimating()) seen[c.get()] = c->name();
      wait -= 1.0 / 60;
      // No taps in the first 150 frames, 2.5 s, because touches do nothing while the board is
      // being previewed.
      if (wait > 0 || m->isProcessing || frame < 150) {
        Frames(1);
        continue;
      }
      // A null card means the policy has nothing to tap; it is asked again a frame later.
      eng::GameObject* card = pick(*m, test::TurnableCards(*m), seen);
      if (!card) {
        Frames(1);
        continue;
      }
      test::TapCard(*app, card);
      wait = 0.3;  // a child's next tap
    }
    ADD_FAILURE() << "the game never ended";
    return false;
  }

  int Wins(int n, const Policy& pick) {
    std::map<int, std::pair<int, int>> byPairs;
    int wins = 0;
    for (int i = 0; i < n; ++i) wins += PlayOne(pick, byPairs);
    for (const auto& [pairs, wg] : byPairs) std::printf("  %d pairs: %d of %d won\n", pairs, wg.first, wg.second);
    return wins;
  }
  // Each test gets its own fixture, so each starts from the same seed, whichever tests ran before.
  std::mt19937 rng{9};
  // When false, only faces that show after the first two seconds are remembered.
  bool remembersPreview = true;
  eng::GameObject* Any(const std::vector<eng::GameObject*>& v) {
    // Without this check size() - 1 would wrap round to a huge index.
    if (v.empty()) return nullptr;
    return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(rng)];
  }
};

TEST_F(MemorySimTest, AChildWhoRemembersEveryCardSeenWinsNearlyAlways) {
  const int wins = Wins(200,
                        [this](MemorySceneManager& m, const std::vector<eng::GameObject*>& turnable,
                               std::map<eng::GameObject*, std::string>& seen) -> eng::GameObject* {
                          // Cards whose picture has not been seen yet; turning one of these
                          // teaches the most.
                          std::vector<eng::GameObject*> unknown;
                          for (eng::GameObject* c : turnable)
                            if (!seen.count(c) && c != m.firstOpen.get()) unknown.push_back(c);
                          // One card is open: take its partner if that has been seen, otherwise
                          // try an unknown card.
                          if (eng::GameObject* first = m.firstOpen.get()) {
                            for (eng::GameObject* c : turnable)
                              if (c != first && seen.count(c) && seen[c] == first->name()) return c;
                            return unknown.empty() ? Any(turnable) : Any(unknown);
                          }
                          // No card is open: start with a pair known in full. If A and B both
                          // showed the same picture, A is returned now, and the branch above finds
                          // B on the next call.
                          for (eng::GameObject* a : turnable)
                            for (eng::GameObject* b : turnable)
                              if (a != b && seen.count(a) && seen.count(b) && seen[a] == seen[b]) return a;
                          return unknown.empty() ? Any(turnable) : Any(unknown);
                        });
  std::printf("remembering child: %d of 200 games won\n", wins);
  // At least 95 % of the games.
  EXPECT_GE(wins, 190);
}

TEST_F(MemorySimTest, TappingAtRandomSeldomWins) {
  const int wins = Wins(200,
                        [this](MemorySceneManager& m, const std::vector<eng::GameObject*>& turnable,
                               std::map<eng::GameObject*, std::string>&) -> eng::GameObject* {
                          // The open card is left out, because touching it again does nothing and
                          // would waste a tap.
                          std::vector<eng::GameObject*> others;
                          for (eng::GameObject* c : turnable)
                            if (c != m.firstOpen.get()) others.push_back(c);
                          return Any(others);
                        });
  std::printf("random tapper: %d of 200 games won\n", wins);
  // At most 40 %: small boards can be won by luck.
  EXPECT_LE(wins, 80);
}

}  // namespace
