#pragma once
// What every mini-game does at its edges, so that the screen it was opened
// from comes back exactly as it was. A mini-game is a scene loaded
// additively over a decorating screen by the unlock panel.
#include <string>

namespace nail::mini_game {

// At its start: the main music stops (the game plays its own).
void Begin();
// The win result is showing: the pending item is freed. Call once per win.
void Won();
// Play again: through the mini-game's own BaseScene, which shows an
// interstitial when one is loaded and restarts the game after it (or at once
// when none is); without a BaseScene the scene is reloaded at once.
void Replay(const std::string& sceneName);
// Back or close: the main music again, the mini-game's scene unloaded, the
// hand back at its size and the screen underneath switched on again (the
// workshop instead of the decorator's UI when the workshop asked for the
// unlock), then unused assets released.
// While a mini-game covers the screen, the decorating screen's camera (which
// outlives its scene, following the hand) is switched off: it would draw the
// whole game a second time underneath, unseen. Return switches it back on.
void HideCameraUnderneath();
void Return(const std::string& sceneName);

}  // namespace nail::mini_game
