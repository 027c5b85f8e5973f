/*
 * Recycles a fixed set of obstacle pairs, and scores the bird's passes through them. ColumnPool
 * parks its pairs off to the side, then moves one to the right edge at each interval;
 * ScrollingObject supplies leftward motion through the physics body, and Column reports to the
 * controller when the bird enters its trigger.
 */
#include "game/minigames/flying/columns.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/minigames/common/mini_game_kit.h"
#include "game/minigames/flying/bird.h"
#include "game/minigames/flying/game_controller.h"

namespace nail {

void Column::OnTriggerEnter2D(eng::Collider2D* other) {
  if (!other || !other->gameObject().GetComponent<Bird>() || isCollided_) return;
  // Latched until ColumnPool re-uses the pair, so re-entering the trigger cannot score twice.
  isCollided_ = true;
  if (auto* game = GameController::instance.get()) game->BirdScored();
}

void ColumnPool::Start() {
  if (!columnTemplate) return;
  for (int i = 0; i < columnPoolSize; ++i) {
    eng::GameObject* pair = eng::Instantiate(columnTemplate, columnContainer ? &columnContainer->transform() : nullptr);
    pair->transform().SetPosition({objectPoolPosition.x, objectPoolPosition.y, 0});
    mini_game::OnLayer(pair);
    columns.emplace_back(pair);
  }
}

void ColumnPool::Update() {
  GameController* game = GameController::instance.get();
  if (!game || !game->gameStart) return;
  timeSinceLastSpawned += static_cast<float>(eng::World::current()->time().deltaTime);
  // The timer starts at 3 against a rate of 3.5, so by default the first pair comes about half a
  // second after the game starts.
  if (game->gameOver || timeSinceLastSpawned < spawnRate || columns.empty()) return;
  timeSinceLastSpawned = 0;
  const float y = eng::Random::Range(columnMin, columnMax);
  eng::GameObject* pair = columns[static_cast<size_t>(currentColumn)].get();
  if (pair) {
    pair->transform().SetPosition({spawnXPosition, y, 0});
    // The first two children are the obstacles, and each one's own first child holds the picture;
    // the two pictures are drawn independently.
    for (int i = 0; i < 2 && i < pair->transform().childCount(); ++i) {
      eng::Transform* obstacle = pair->transform().GetChild(i);
      if (obstacle->childCount() == 0 || nailSprites.empty()) continue;
      if (auto* sr = obstacle->GetChild(0)->gameObject().GetComponent<eng::SpriteRenderer>())
        sr->SetSprite(nailSprites[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(nailSprites.size())))]);
    }
    if (auto* column = pair->GetComponent<Column>()) column->SetCollided(false);
  }
  // Goes 0, 1, 2, 0 with three pairs, so a pair is moved again after 3 * 3.5 = 10.5 s and must
  // have left the screen by then.
  currentColumn = (currentColumn + 1) % columnPoolSize;
}

void ScrollingObject::Start() {
  rb2d = gameObject().GetComponent<eng::Rigidbody2D>();
  GameController* game = GameController::instance.get();
  // Set once here, so the controller must already be registered; Update only ever stops the
  // motion.
  if (auto* rb = rb2d.get(); rb && game) rb->SetVelocity({game->scrollSpeed, 0});
}

void ScrollingObject::Update() {
  GameController* game = GameController::instance.get();
  if (auto* rb = rb2d.get(); rb && game && game->gameOver) rb->SetVelocity({0, 0});
}

}  // namespace nail
