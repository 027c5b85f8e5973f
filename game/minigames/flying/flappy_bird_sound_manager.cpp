/*
 * Declares the flying game's sounds as a table and lets the shared builder turn each row into an
 * audio source on the player object.
 */
#include "game/minigames/flying/flappy_bird_sound_manager.h"

namespace nail {

// A source field without a row here stays empty, and its play calls do nothing. Only the
// background row loops; the effects play through once per call.
eng::GameObject* FlappyBirdSoundManager::Create(eng::Transform* parent) {
  using F = FlappyBirdSoundManager;
  return sound_player::Create<F>("FlappyBirdSoundManager",
                                 {
                                     {&F::winEfxSource, "winEfxSource", "mg_win", false, 0.8f},
                                     {&F::failEfxSource, "failEfxSource", "mg_fail", false, 0.8f},
                                     {&F::backgroundSource, "backgroundSource", "flappy_music", true, 0.4f},
                                     {&F::screenTouchSource, "screenTouchSource", "flappy_flap", false, 0.6f},
                                     {&F::passColumnSource, "passColumnSource", "flappy_pass", false, 0.7f},
                                     {&F::crashSource, "crashSource", "flappy_crash", false, 0.8f},
                                     {&F::buttonClickSource, "buttonClickSource", "click", false, 0.9f},
                                 },
                                 parent);
}

}  // namespace nail
