#pragma once
// The layout every bottle flip scene shares: its camera (10 units tall), the
// room, floor and walls, the bottle with its body, the countdown, hearts,
// hint hand and shadow, fireworks, and the result panel with home and replay.
// Each scene adds its own target. World units: the floor's top is at
// y = -3.6 and the walls at x = +-2.75, so the same throw flies the same on
// every screen; wider screens just show more of the room.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace eng {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace nail {

class BottleFlip;

namespace bottle_stage {

inline constexpr float kFloorY = -3.6f;
inline constexpr float kWallX = 2.75f;
inline constexpr eng::Vec2 kBottleStart{-1.9f, kFloorY + 0.55f};

// A world sprite from Minigames/bottleflip/<art>.
eng::SpriteRenderer* Picture(eng::Transform* parent, const std::string& name, const std::string& art, eng::Vec2 at,
                             int order = 0, float scale = 1);
// A static box body (furniture, steps) with its own name.
eng::Rigidbody2D* SolidBox(eng::Transform* parent, const std::string& name, eng::Vec2 centre, eng::Vec2 size,
                           float friction = 0.8f);

// Builds the shared scene around `game` (already added to the bottle by the
// caller through MakeBottle) and wires its fields. Returns the world root
// that scene objects and objects made in play go under.
eng::GameObject* MakeWorld(const std::string& sceneName);
// The bottle object with its sprite, colliders and body, at the start.
eng::GameObject* MakeBottle(eng::Transform* world);
// Everything else; `shadowAt` is where the hint's shadow first stands.
void Furnish(BottleFlip& game, eng::Transform* world, eng::Vec2 shadowAt);
// The halo, built hidden (a template for the plain game and the skateboard,
// the scene's one object for the stairs).
eng::GameObject* MakeHalo(eng::Transform* parent);

}  // namespace bottle_stage
}  // namespace nail
