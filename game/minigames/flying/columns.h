#pragma once
// The obstacle pairs: a pool of pairs re-used from right to left, each with
// a trigger in its gap that scores once per pass, moved at the game's
// scroll speed until the result is decided.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/contacts.h"
#include "engine/render/texture.h"

namespace eng {
class Rigidbody2D;
}

namespace nail {

// The gap's trigger of one pair.
class Column : public eng::Component, public eng::ContactReceiver2D {
 public:
  bool isCollided() const { return isCollided_; }
  void SetCollided(bool v) { isCollided_ = v; }
  void OnTriggerEnter2D(eng::Collider2D* other) override;

 private:
  bool isCollided_ = false;
};

class ColumnPool : public eng::Component {
 public:
  std::vector<eng::SpritePtr> nailSprites;
  int columnPoolSize = 3;
  eng::Template columnTemplate;
  float spawnRate = 3.5f;
  float columnMin = -1, columnMax = 3.5f;
  eng::Ref<eng::GameObject> columnContainer;
  std::vector<eng::Ref<eng::GameObject>> columns;
  eng::Vec2 objectPoolPosition{-15, -25};
  float timeSinceLastSpawned = 3;
  float spawnXPosition = 5;
  int currentColumn = 0;

 protected:
  void Start() override;
  void Update() override;
};

// Constant leftward motion at the game's scroll speed; stops at the result.
class ScrollingObject : public eng::Component {
 public:
  eng::Ref<eng::Rigidbody2D> rb2d;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace nail
