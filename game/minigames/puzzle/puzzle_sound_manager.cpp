/*
 * Builds the puzzle's sound player object from one table that ties each audio source member to a
 * name, a clip and its settings.
 */
#include "game/minigames/puzzle/puzzle_sound_manager.h"

namespace nail {

eng::GameObject* PuzzleSoundManager::Create(eng::Transform* parent) {
  using P = PuzzleSoundManager;
  // Four of the eight members are the class's own (touch, correct, wrong and appear) and the rest
  // are inherited. A new source needs a row here as well as a member, or this call knows nothing
  // of it.
  return sound_player::Create<P>("PuzzleSoundManager",
                                 {
                                     {&P::winEfxSource, "winEfxSource", "mg_win", false, 0.8f},
                                     {&P::failEfxSource, "failEfxSource", "mg_fail", false, 0.8f},
                                     {&P::touchItemEfxSource, "touchItemEfxSource", "mg_touch", false, 0.8f},
                                     {&P::backgroundSource, "backgroundSource", "puzzle_music", true, 0.4f},
                                     {&P::correctSource, "correctSource", "mg_correct", false, 0.8f},
                                     {&P::wrongSource, "wrongSource", "mg_wrong", false, 0.7f},
                                     {&P::buttonClickSource, "buttonClickSource", "click", false, 0.9f},
                                     {&P::appearSource, "appearSource", "mg_appear", false, 0.7f},
                                 },
                                 parent);
}

}  // namespace nail
