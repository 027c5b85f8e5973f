// The three games' sound players: the music switch silences only the loop,
// and a replayed game has exactly one player, the new one.
#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "engine/ui/selectable.h"
#include "game/minigames/flying/flappy_bird_sound_manager.h"
#include "game/minigames/flying/game_controller.h"
#include "game/minigames/memory/memory_sound_manager.h"
#include "game/minigames/puzzle/puzzle_game_manager.h"
#include "game/minigames/puzzle/puzzle_sound_manager.h"
#include "memory_players.h"
#include "mini_game_fixture.h"

namespace {

// The tests walk one table of games, so each rule is checked on all three. A row holds names and
// small functions instead of pointers, because every opening or replay builds new objects and a
// stored pointer would go stale.
class SoundPlayersTest : public test::MiniGameFixture {
 protected:
  struct Game {
    const char* scene;
    const char* loop;
    const char* effect;  // heard a few seconds in: a tap on the screen's middle, or the deal
    std::function<eng::Component*()> player;
    std::function<int()> players;
    std::function<const nail::mini_game::Result*()> result;
  };
  // P needs a static instance handle and Controller a result member. The lambdas capture nothing
  // and look the objects up on each call, so they follow a scene change; result gives null while
  // no controller exists.
  template <class P, class Controller>
  static Game Make(const char* scene, const char* loop, const char* effect) {
    return {scene,
            loop,
            effect,
            [] { return P::instance.get(); },
            [] { return static_cast<int>(eng::FindObjectsOfType<P>().size()); },
            []() -> const nail::mini_game::Result* {
              auto* c = eng::FindObjectOfType<Controller>();
              return c ? &c->result : nullptr;
            }};
  }
  const std::vector<Game> games{
      Make<nail::MemorySoundManager, nail::MemorySceneManager>("memory", "memory_music", "mg_touch"),
      Make<nail::PuzzleSoundManager, nail::PuzzleGameManager>("puzzle", "puzzle_music", "mg_appear"),
      Make<nail::FlappyBirdSoundManager, nail::GameController>("FlappyBird", "flappy_music", "flappy_flap")};
  void OpenAndTouch(const Game& g) {
    ASSERT_TRUE(Open(g.scene, [&] { return g.player() != nullptr; }));
    Seconds(3);  // the memory cards are face down by now
    // Only the memory game has this manager, and its touch sound needs a tap on a real card. The
    // other two get a tap at a fixed point.
    if (auto* m = eng::FindObjectOfType<nail::MemorySceneManager>())
      test::TapCard(*app, m->cards.front().get());
    else
      Tap("365,667");
    Frames(2);
  }
};

TEST_F(SoundPlayersTest, MusicOffKeepsTheLoopSilentButNotTheEffects) {
  for (bool musicOn : {true, false}) {
    // Set before the scene opens, so the new player finds the setting in place when it starts.
    eng::Preferences::SetString("isMusicOn", musicOn ? "True" : "False");
    for (const Game& g : games) {
      SCOPED_TRACE(testing::Message() << g.scene << (musicOn ? " music on" : " music off"));
      // The play log keeps growing over all the games and both passes, so only the difference from
      // these counts belongs to this opening.
      const int loops = Plays(g.loop), effects = Plays(g.effect);
      OpenAndTouch(g);
      EXPECT_EQ(Plays(g.loop) - loops, musicOn ? 1 : 0);
      // At least one rather than exactly one, as an effect may be heard several times in a few
      // seconds.
      EXPECT_GE(Plays(g.effect) - effects, 1);
    }
  }
  eng::Preferences::SetString("isMusicOn", "True");
  eng::Preferences::SetString("isSoundOn", "False");
  for (const Game& g : games) {
    SCOPED_TRACE(g.scene);
    const int loops = Plays(g.loop), effects = Plays(g.effect);
    OpenAndTouch(g);
    EXPECT_EQ(Plays(g.loop) - loops, 1);
    EXPECT_EQ(Plays(g.effect) - effects, 0) << "sound off silences the effects only";
  }
}

TEST_F(SoundPlayersTest, AReplayLeavesExactlyOnePlayerTheNewOne) {
  for (const Game& g : games) {
    SCOPED_TRACE(g.scene);
    ASSERT_TRUE(Open(g.scene, [&] { return g.player() != nullptr; }));
    eng::Ref<eng::Component> old(g.player());  // a handle: reads empty once that player is gone
    ASSERT_NE(g.result(), nullptr);
    // Calls the button's listeners directly, so the game need not be played to its end first.
    g.result()->replayBtn->onClick.Invoke();  // as the result panel's button does
    // Waits up to 300 frames for both halves of the change: the old player gone and a new one
    // present. Testing for a player alone would stop at once on the old one. A close button that
    // appears meanwhile is tapped.
    for (int i = 0; i < 300 && (old || !g.player()); ++i) {
      if (Active("adCloseBtn")) Tap("@adCloseBtn");
      Frames(1);
    }
    ASSERT_NE(g.player(), nullptr);
    EXPECT_FALSE(old) << "the old player went with its scene";
    // Counts the objects themselves, since the single instance handle could not reveal a second
    // player left behind.
    EXPECT_EQ(g.players(), 1);
    EXPECT_NE(eng::SceneManager::GetSceneByName(g.scene), nullptr);
  }
}

}  // namespace
