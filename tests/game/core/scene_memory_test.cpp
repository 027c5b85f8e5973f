// Going round the screens and back home again and again keeps no more
// pictures than the first time round: what a scene no longer shows is given
// back, so a child playing for an hour does not fill the phone.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/platform/resource_store.h"
#include "engine/render/texture.h"
#include "support/game_fixture.h"

namespace {

class SceneMemoryTest : public test::GameFixture {
 protected:
  SceneMemoryTest() { drawFrames = true; }  // the copies made for drawing are what is counted

  struct Held {
    std::size_t textures, bytes;
    int loaded;
  };
  // Home, the decorator and its picker screens, and home again; then long
  // enough at home for what went unused to be given back.
  Held RoundTrip() {
    for (const char* scene : {"naildecorator", "home", "handdecorator", "home"}) {
      eng::SceneManager::LoadSceneAsync(scene);
      EXPECT_TRUE(WaitForScene(scene)) << scene;
      Seconds(1.0);
    }
    Seconds(3.0);
    return {eng::Texture::liveCount(), eng::Texture::totalResidentBytes(), eng::Resources::loadedCount()};
  }
};

TEST_F(SceneMemoryTest, RoundTripsBetweenScreensKeepNoMoreThanTheFirst) {
  ASSERT_TRUE(WaitForScene("home"));
  const Held first = RoundTrip();
  RoundTrip();
  const Held third = RoundTrip();
  EXPECT_LE(third.textures, first.textures) << "textures alive";
  EXPECT_LE(third.bytes, first.bytes) << "bytes the textures hold";
  EXPECT_LE(third.loaded, first.loaded) << "pictures the store keeps";
  EXPECT_LT(first.bytes, 64u << 20) << "home keeps what it shows, not what went before";
}

}  // namespace
