#pragma once
// What the hand announces to the screen it is on as it zooms onto a finger
// and back: the screen's panels listen (the nail decorator's tool bar, the
// hand decorator's tool button); a screen without them hears nothing. The
// paint canvases sit below the hand and are called directly.
#include "engine/core/signal.h"
#include "game/core/enums.h"

namespace nail::stage {

void SetActivePaintFinger(Finger::Type finger);
void SetPaintable(bool paintable);

// Heard by the decorating screens; connect with the listener as owner.
inline eng::Signal<> aFingerBtnsShown;      // the finger buttons of a zoomed finger
inline eng::Signal<> aFingerUIShown;        // a finger is in focus
inline eng::Signal<> fullHandUIShown;       // the whole hand is back
inline eng::Signal<bool> paintToolEnabled;  // the paint tool may (true) or may not be used
inline eng::Signal<> paintToolGuideAsked;   // the first zoom: point at the paint tool
inline eng::Signal<> decorToolEnabled;      // the hand decorator's tool may be used

inline void ShowAFingerBtns() { aFingerBtnsShown.Raise(); }
inline void ShowAFingerUI() { aFingerUIShown.Raise(); }
inline void ShowFullHandUI() { fullHandUIShown.Raise(); }
inline void EnablePaintToolButton() { paintToolEnabled.Raise(true); }
inline void DisablePaintToolButton() { paintToolEnabled.Raise(false); }
inline void ShowPaintToolGuide() { paintToolGuideAsked.Raise(); }
inline void EnableDecorToolButton() { decorToolEnabled.Raise(); }

}  // namespace nail::stage
