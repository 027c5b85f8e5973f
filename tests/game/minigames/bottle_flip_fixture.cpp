/*
 * Drives a bottle flip scene for the tests, either with pointer input fed frame by frame or by
 * setting the rigid body down where a throw would end. A test calls OpenGame first, since it
 * records the scene name that Reopen and TargetSpot depend on. The game is looked up afresh
 * through game(), because a reopened scene brings a new object. The Stand helpers settle the
 * bottle before they set isJumping, so the next physics step judges a bottle at rest.
 */
#include "bottle_flip_fixture.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/core/input.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/minigames/bottleflip/bottle_flip.h"

namespace test {

bool BottleFlipFixture::OpenGame(const std::string& scene) {
  scene_ = scene;
  if (!WaitForScene("home")) return false;
  Frames(2);
  // As the unlock panel does: the screen underneath hides while the game runs.
  for (eng::GameObject* root : eng::SceneManager::GetActiveScene()->GetRootGameObjects()) root->SetActive(false);
  eng::SceneManager::LoadSceneAsync(scene, eng::LoadSceneMode::Additive);
  for (int i = 0; i < 30 && !game(); ++i) Frames(1);
  Frames(1);  // Start has run
  return game() != nullptr;
}

bool BottleFlipFixture::Reopen() {
  eng::SceneManager::UnloadSceneAsync(scene_);
  eng::SceneManager::LoadSceneAsync(scene_, eng::LoadSceneMode::Additive);
  // Polling at once could still find the old game, before its unload has taken hold.
  Frames(3);
  for (int i = 0; i < 30 && !game(); ++i) Frames(1);
  Frames(1);
  return game() != nullptr;
}

nail::BottleFlip* BottleFlipFixture::game() const {
  auto* g = eng::FindObjectOfType<nail::BottleFlip>();
  // A game being torn down can still be found, so it counts as none.
  return g && !g->IsDestroying() ? g : nullptr;
}

void BottleFlipFixture::Drag(eng::Vec2 from, eng::Vec2 to) {
  eng::Input::FeedPointer(from, true);
  Frames(1);
  for (int i = 1; i <= 4; ++i) {
    const float t = i / 4.0f;
    eng::Input::FeedPointer(from + (to - from) * t, true);
    Frames(1);
  }
  eng::Input::FeedPointer(to, false);
  Frames(1);
  // The release reaches the next physics step (this frame may run none).
  for (int i = 0; i < 3 && game() && !game()->isJumping && !game()->gameOver; ++i) Frames(1);
}

bool BottleFlipFixture::WaitForRest(double seconds) {
  nail::BottleFlip* g = game();
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    // True also means that the game is over or was not there, so callers check gameOver
    // themselves.
    if (!g || g->gameOver) return true;
    if (!g->isJumping) {
      Seconds(0.55);  // the reset after a lost attempt
      return true;
    }
    Frames(1);
  }
  return false;
}

void BottleFlipFixture::Settle(double seconds) {
  nail::BottleFlip* g = game();
  for (int i = 0; g && g->body && !g->body->IsSleeping() && i < seconds * 60; ++i) Frames(1);
}

eng::Vec2 BottleFlipFixture::TargetSpot() const {
  nail::BottleFlip* g = game();
  if (scene_ == "flipbottle") return g->bottleShadow->transform().position().xy() + eng::Vec2{0, 0.57f};
  // The stairs' top step is given in fixed numbers: -3.6 + 4.4 + 0.57 puts the bottle at y = 1.37.
  if (scene_ == "flipbottlestair") return {2.23f, -3.6f + 4.4f + 0.57f};  // the top step
  return g->obstacle->transform().position().xy() + eng::Vec2{0, 0.64f};  // the board's deck
}

void BottleFlipFixture::PlaceBottle(eng::Vec2 at, float degrees) {
  nail::BottleFlip* g = game();
  ASSERT_NE(g, nullptr);
  // Speed left from an earlier throw would carry the bottle off the spot it is put on.
  g->body->SetVelocity({0, 0});
  g->body->SetAngularVelocity(0);
  g->body->SetRotation(degrees);
  g->body->SetPosition(at);
  Settle();
}

void BottleFlipFixture::StandOnTarget() {
  PlaceBottle(TargetSpot());
  game()->isJumping = true;
}

void BottleFlipFixture::StandAtStart() {
  nail::BottleFlip* g = game();
  ASSERT_NE(g, nullptr);
  Settle();
  g->isJumping = true;
}

int BottleFlipFixture::Plays(const std::string& clip) {
  int n = 0;
  for (const auto& e : eng::AudioDevice::PlayLog())
    if (e.clip == clip && e.event == eng::PlayEvent::Play) ++n;
  return n;
}

}  // namespace test
