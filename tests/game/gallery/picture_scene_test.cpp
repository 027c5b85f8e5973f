// The picture scene: a picture taken and kept lands in the gallery as a pair;
// one taken and refused writes nothing; home ends the hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/particle_system.h"
#include "engine/core/world.h"
#include "game/core/game_data.h"
#include "game/core/resource_loader.h"
#include "game/gallery/picture_store.h"
#include "game/hand/hand.h"
#include "support/game_fixture.h"

namespace {

class PictureSceneTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(OpenFromHome("screenshot", 2.0));
  }
  static bool FireworksPlaying() {
    eng::GameObject* fx = eng::FindObject("fireworks");
    auto* ps = fx ? fx->GetComponent<eng::ParticleSystem>() : nullptr;
    return ps && ps->isPlaying();
  }
};

TEST_F(PictureSceneTest, KeptPicturesAreSavedRefusedOnesAreNot) {
  EXPECT_EQ(nail::GameData::Instance().playMode(), nail::PlayMode::TakePicture);
  Tap("@captureBtn");
  Seconds(1.4);
  Tap("@noBtn");
  nail::PictureStore::WaitForPendingWrites();
  EXPECT_TRUE(nail::ResourceLoader::GetFiles().empty());
  Seconds(0.5);
  Tap("@captureBtn");
  Seconds(1.4);
  Tap("@yesBtn");
  nail::PictureStore::WaitForPendingWrites();
  auto files = nail::ResourceLoader::GetFiles();
  ASSERT_EQ(files.size(), 1u);
  std::string full = files[0].path.string();
  full.erase(full.rfind("_small"), 6);
  EXPECT_TRUE(std::filesystem::exists(full));
  Seconds(2.0);
  EXPECT_NE(eng::FindObject("fireworks"), nullptr);
}

TEST_F(PictureSceneTest, HomeEndsTheHand) {
  ASSERT_TRUE(nail::Hand::instance);
  Tap("@homeBtn");
  if (eng::FindObject("adCloseBtn")) Tap("@adCloseBtn");  // a ready interstitial comes first
  ASSERT_TRUE(WaitForScene("home", 4));
  Frames(2);
  EXPECT_FALSE(nail::Hand::instance);
}

TEST_F(PictureSceneTest, APictureThatCannotBeWrittenNeverFliesIntoTheGallery) {
  // The data folder turns into a file under the game's feet (a removed
  // card, a disk gone read-only): the save fails.
  const std::filesystem::path moved = dataDir.string() + "-away";
  Tap("@captureBtn");
  Seconds(1.4);
  std::filesystem::rename(dataDir, moved);
  { std::ofstream(dataDir) << "not a folder"; }
  Tap("@yesBtn");
  nail::PictureStore::WaitForPendingWrites();
  Seconds(2.0);
  EXPECT_FALSE(FireworksPlaying()) << "no celebration of a picture that is not there";
  EXPECT_NE(eng::FindObject("Toast"), nullptr) << "the player is told";
  std::filesystem::remove(dataDir);
  std::filesystem::rename(moved, dataDir);
  EXPECT_TRUE(nail::ResourceLoader::GetFiles().empty());
  // The next picture, with the folder back, is kept as ever.
  Seconds(3.0);
  Tap("@captureBtn");
  Seconds(1.4);
  Tap("@yesBtn");
  nail::PictureStore::WaitForPendingWrites();
  Seconds(2.0);
  EXPECT_EQ(nail::ResourceLoader::GetFiles().size(), 1u);
  EXPECT_TRUE(FireworksPlaying());
}

}  // namespace
