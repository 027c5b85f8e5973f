#include "game/minigames/bottleflip/bottle_flip_scenes.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/minigames/bottleflip/bottle_flip.h"
#include "game/minigames/bottleflip/bottle_flip_stage.h"
#include "game/minigames/bottleflip/bottle_flip_variants.h"
#include "game/minigames/bottleflip/obstacle_initializer.h"

namespace nail {

namespace {

using namespace bottle_stage;

// Furniture of the plain game, one per target: where its top stands (the
// shadow's place), how wide it is, and whether it stands on the floor or
// hangs on the wall. Positions are relative to the target object.
struct Furniture {
  const char* art;
  float x, top, width;
  bool standing;
};

constexpr float kTargetY = -1.0f;  // the target object's origin: the height test
constexpr Furniture kFurniture[] = {
    {"shelf_pink", 0.78f, 1.86f, 1.5f, false},  {"cupboard", 0.78f, 1.86f, 1.5f, true},
    {"shelf_cloud", 0.77f, 2.26f, 1.3f, false}, {"dresser", 0.72f, 1.12f, 1.6f, true},
    {"table", 0.55f, 0.5f, 1.8f, true},         {"shelf_mint", 0.23f, 2.3f, 1.1f, false},
};

eng::GameObject* MakeFurniture(const Furniture& f, eng::Transform* parent) {
  eng::GameObject* root = eng::CreateObject(f.art, parent);
  root->transform().SetLocalPosition({0, 0, 0});
  const float bottom = f.standing ? kFloorY : f.top - 0.22f;
  const float height = f.top - bottom;
  Picture(&root->transform(), f.art + std::string("Picture"), f.art, {f.x, bottom + height / 2}, 2);
  if (std::string(f.art) == "table") {
    // The top and the legs are solid; a bottle can roll under the table.
    SolidBox(&root->transform(), "tableTop", {f.x, f.top - 0.1f}, {f.width, 0.2f});
    SolidBox(&root->transform(), "tableLegL", {f.x - f.width / 2 + 0.15f, (kFloorY + f.top) / 2}, {0.16f, height});
    SolidBox(&root->transform(), "tableLegR", {f.x + f.width / 2 - 0.15f, (kFloorY + f.top) / 2}, {0.16f, height});
  } else {
    SolidBox(&root->transform(), std::string(f.art) + "Body", {f.x, bottom + height / 2}, {f.width, height});
  }
  return root;
}

void BuildFlipBottle() {
  eng::GameObject* world = MakeWorld("flipbottle");
  eng::Transform* w = &world->transform();
  eng::GameObject* target = eng::CreateObject("obstacle", w);
  target->transform().SetPosition({0, kTargetY, 0});
  auto* chooser = target->AddComponent<ObstacleInitializer>();
  for (const Furniture& f : kFurniture)
    chooser->obstaclePfs.push_back([&f](eng::Transform* parent) { return MakeFurniture(f, parent); });
  eng::GameObject* bottle = MakeBottle(w);
  auto* game = bottle->AddComponent<BottleFlip>();
  game->sceneName = "flipbottle";
  game->obstacle = target;
  game->halloEffect = [](eng::Transform* parent) { return MakeHalo(parent); };
  Furnish(*game, w, {0.78f, 1.86f});
  chooser->bottleShadow = game->bottleShadow;
}

// Four steps up to the right; standing on the top one (above y = 0.9) wins.
constexpr int kSteps = 4;
constexpr float kStepLeft = -1.2f, kStepWidth = 0.98f, kStepRise = 1.1f;

void BuildFlipBottleStair() {
  eng::GameObject* world = MakeWorld("flipbottlestair");
  eng::Transform* w = &world->transform();
  // The reference of the step test: just above a bottle standing on the floor.
  eng::GameObject* target = eng::CreateObject("obstacle", w);
  target->transform().SetPosition({0, kFloorY + 0.6f, 0});
  for (int k = 0; k < kSteps; ++k) {
    const float left = kStepLeft + kStepWidth * k, top = kFloorY + kStepRise * (k + 1);
    const eng::Vec2 centre{(left + kWallX) / 2, (kFloorY + top) / 2};
    const std::string name = "step" + std::to_string(k + 1);
    SolidBox(w, name, centre, {kWallX - left, top - kFloorY});
    Picture(w, name + "Picture", name, {left + 0.49f, (kFloorY + top) / 2}, 2 + k);
  }
  eng::GameObject* bottle = MakeBottle(w);
  auto* game = bottle->AddComponent<BottleFlipStair>();
  game->sceneName = "flipbottlestair";
  game->obstacle = target;
  game->halloEffect = MakeHalo(w);
  Furnish(*game, w, {kStepLeft + 0.49f, kFloorY + kStepRise});
}

void BuildFlipBottleSkateBoard() {
  eng::GameObject* world = MakeWorld("flipbottleskateboard");
  eng::Transform* w = &world->transform();
  // The board rolls on two wheels; its origin is the deck's centre.
  eng::SpriteRenderer* deck = Picture(w, "obstacle", "skateboard", {1.28f, -3.02f}, 3);
  eng::GameObject* board = &deck->gameObject();
  auto* plank = board->AddComponent<eng::BoxCollider2D>();
  plank->size = {1.7f, 0.12f};
  plank->friction = 0.9f;
  for (float x : {-0.5f, 0.5f}) {
    auto* wheel = board->AddComponent<eng::CircleCollider2D>();
    wheel->radius = 0.15f;
    wheel->offset = {x, -0.43f};
    wheel->friction = 0.9f;
  }
  auto* truck = board->AddComponent<eng::BoxCollider2D>();
  truck->size = {1.1f, 0.2f};
  truck->offset = {0, -0.2f};
  auto* body = board->AddComponent<eng::Rigidbody2D>();
  body->mass = 5;
  body->linearDrag = 0.5f;
  body->angularDrag = 2;
  eng::GameObject* bottle = MakeBottle(w);
  auto* game = bottle->AddComponent<BottleFlipSkateBoard>();
  game->sceneName = "flipbottleskateboard";
  game->obstacle = board;
  game->halloEffect = [](eng::Transform* parent) { return MakeHalo(parent); };
  Furnish(*game, w, {1.28f, -2.96f});
}

}  // namespace

void RegisterBottleFlipScenes() {
  eng::SceneManager::Register("flipbottle", BuildFlipBottle);
  eng::SceneManager::Register("flipbottlestair", BuildFlipBottleStair);
  eng::SceneManager::Register("flipbottleskateboard", BuildFlipBottleSkateBoard);
}

}  // namespace nail
