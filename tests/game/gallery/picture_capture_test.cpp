// What the camera puts in the picture: the hand and what is on it, not the
// celebration still flying round it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/anim/particle_system.h"
#include "engine/core/world.h"
#include "game/gallery/gallery_manager.h"
#include "game/gallery/picture_store.h"
#include "support/game_fixture.h"

namespace {

class PictureCaptureTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(OpenFromHome("screenshot", 2.0));
    gm = eng::FindObjectOfType<nail::GalleryManager>();
    ASSERT_NE(gm, nullptr);
  }
  std::vector<std::uint8_t> Take() {
    Tap("@captureBtn");
    Seconds(1.4);
    return gm->screenImage();
  }
  nail::GalleryManager* gm = nullptr;
};

TEST_F(PictureCaptureTest, APictureTakenDuringTheFireworksHoldsNoSparks) {
  const auto calm = Take();
  ASSERT_FALSE(calm.empty());
  Tap("@yesBtn");
  nail::PictureStore::WaitForPendingWrites();
  Seconds(3.0);  // the picture has flown to the gallery; the fireworks fly, the camera is back
  auto* fx = eng::FindObject("fireworks")->GetComponent<eng::ParticleSystem>();
  // Right after a burst: its sparks (alive 0.8 s at least) are still in the
  // air when the camera takes the picture, 0.7 s after the tap.
  int before = fx->particleCount();
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    if (fx->particleCount() > before + 20) break;
    before = fx->particleCount();
  }
  ASSERT_GT(fx->particleCount(), 20) << "the fireworks are flying";
  const auto during = Take();
  ASSERT_EQ(during.size(), calm.size());
  size_t differing = 0;
  for (size_t i = 0; i < calm.size(); i += 4)
    differing +=
        std::abs(calm[i] - during[i]) + std::abs(calm[i + 1] - during[i + 1]) + std::abs(calm[i + 2] - during[i + 2]) >
        12;
  EXPECT_LT(differing, calm.size() / 4 / 1000) << differing << " pixels differ from the calm picture";
}

}  // namespace
