#pragma once
// Boots the game without drawing and opens one mini-game on its own (no
// screen underneath), so rule tests and seeded simulations run fast.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "support/game_fixture.h"
#include "support/mini_game_players.h"

namespace test {

class MiniGameFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(WaitForScene("home"));
    Frames(2);
  }
  // A fresh copy of the scene, alone; runs the frames until `ready` holds.
  bool Open(const std::string& scene, const std::function<bool()>& ready) {
    eng::Input::FeedPointer({0, 0}, false);
    eng::SceneManager::LoadSceneAsync(scene);
    Frames(2);  // the load is carried out at the end of the next frame
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      if (ready()) return true;
    }
    return false;
  }
  // Runs frames until `done` holds or `seconds` pass; false on the time-out.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  static bool Active(const std::string& name) {
    eng::GameObject* g = eng::FindObject(name);
    return g && g->activeInHierarchy();
  }
  static int Plays(const std::string& clip) {
    int n = 0;
    for (const auto& e : eng::AudioDevice::PlayLog())
      if (e.clip == clip && e.event == eng::PlayEvent::Play) ++n;
    return n;
  }
};

}  // namespace test
