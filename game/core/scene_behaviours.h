#pragma once
// Small behaviours the scenes carry.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"

namespace eng {
class Camera;
class ParticleSystem;
class Canvas;
}  // namespace eng

namespace nail {

// Scene-surviving singletons with no behaviour of their own.
class GameManager : public eng::Component {
 public:
  static inline eng::Ref<GameManager> instance;
  void InitGame() {}

 protected:
  void Awake() override;
};

class CameraController : public eng::Component {
 public:
  static inline eng::Ref<CameraController> instance;

 protected:
  void Awake() override;
};

class BackgroundController : public eng::Component {
 public:
  static inline eng::Ref<BackgroundController> instance;

 protected:
  void Awake() override;
};

// A developer's frame-time overlay, only placed with --fps.
class DisplayFPS : public eng::Component {
 public:
  static inline eng::Ref<DisplayFPS> instance;
  float deltaTime = 0;  // smoothed frame time in seconds
  // "{ms:0.0} ms ({fps:0.} fps)"
  static std::string Format(float smoothedDelta);

 protected:
  void Awake() override;
  void Update() override;
};

// A sparkle where the child taps empty space on the home screen.
class HomeParticleManager : public eng::Component {
 public:
  eng::Ref<eng::Camera> homeCamera;
  eng::Ref<eng::ParticleSystem> particles;

 protected:
  void Update() override;
};

// Puts one of the first two sprites of its list, at random, on its first two children.
class RandomizeBackground : public eng::Component {
 public:
  std::vector<eng::SpritePtr> sprites;

 protected:
  void Start() override;
};

// Binds its canvas to the surviving main camera when the scene starts.
class UpdateRenderCamera : public eng::Component {
 protected:
  void Start() override;
};

// Glides after a target: a 2 s tween that re-aims when the target moves.
class Follow : public eng::Component {
 public:
  eng::Ref<eng::GameObject> target;

 protected:
  void Start() override;
  void Update() override;

 private:
  eng::tween::TweenerHandle tween_;
  eng::Vec3 last_;
};

// Sets the animator bool "Scale" from controls.
class NewBehaviourScript : public eng::Component {
 public:
  void Scale();
  void Idle();
};

}  // namespace nail
