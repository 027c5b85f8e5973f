#pragma once
// Builds the hand's object tree: the picture (with the wounds of the injured
// hand), five nails each with a shadow and a canvas object, and, for the
// decorator's hand, the five nail buttons and the Hand behaviour.
#include <array>

#include "engine/core/game_object.h"
#include "game/core/enums.h"

namespace nail {

struct HandParts {
  eng::GameObject* root = nullptr;
  eng::GameObject* picture = nullptr;
  std::array<eng::GameObject*, 5> nails{};  // thumb .. baby
  std::array<eng::GameObject*, 5> canvases{};
  std::array<eng::GameObject*, 5> buttons{};  // decorator hand only
};

// The hand that travels through the decorators: tagged "Hand", with a Hand
// behaviour, nails tagged "ThumbFingerNail" … "BabyFingerNail" and buttons
// "ThumbNailBtn" … "BabyNailBtn". Starts where the opening tween begins.
HandParts CreateDecoratedHand();

// The nail chooser's display hand: tagged "Hand", nails tagged "Thumb",
// "Index", "Middle", "Ring", "Baby"; no buttons, no behaviour. Placed at the
// whole-hand position and scale.
HandParts CreateDisplayHand();

// "Thumb", "Index", ... as the chooser tags its nails.
const char* DisplayNailTag(Finger::Type finger);
const char* NailButtonName(Finger::Type finger);

}  // namespace nail
