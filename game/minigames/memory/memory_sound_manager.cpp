/*
 * Builds the memory game's sound player object from one table that ties each audio source member
 * to a name, a clip and its settings.
 */
#include "game/minigames/memory/memory_sound_manager.h"

namespace nail {

eng::GameObject* MemorySoundManager::Create(eng::Transform* parent) {
  using M = MemorySoundManager;
  // Four of the seven members come from the base class; the touch, correct and wrong sources are
  // this class's own. The background row is the one whose flag is true.
  return sound_player::Create<M>("MemorySoundManager",
                                 {
                                     {&M::winEfxSource, "winEfxSource", "mg_win", false, 0.8f},
                                     {&M::failEfxSource, "failEfxSource", "mg_fail", false, 0.8f},
                                     {&M::touchItemEfxSource, "touchItemEfxSource", "mg_touch", false, 0.8f},
                                     {&M::correctSource, "correctSource", "mg_correct", false, 0.8f},
                                     {&M::wrongSource, "wrongSource", "mg_wrong", false, 0.7f},
                                     {&M::backgroundSource, "backgroundSource", "memory_music", true, 0.4f},
                                     {&M::buttonClickSource, "buttonClickSource", "click", false, 0.9f},
                                 },
                                 parent);
}

}  // namespace nail
