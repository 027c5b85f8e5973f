/*
 * Checks the names the game's enums are stored under and the state that GameData shares between
 * scenes. GameData is a single instance, so the fixture resets it before each test and keeps a
 * world alive for the objects that the nail lookup searches. The tests then change values, call
 * InitGameData, and look at which ones return to a default and which ones survive.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/core/enums.h"
#include "game/core/game_data.h"

namespace {

using nail::GameData;

// The odd spellings are part of the stored form, so correcting one would no longer match data
// saved under it. A value without a name, such as 9 for the hand type, comes out as its number.
TEST(EnumNames, AreSpelledAsStored) {
  EXPECT_EQ(nail::ToString(nail::DecorType::EASER), "EASER");
  EXPECT_EQ(nail::ToString(nail::ItemType::Tatoo), "Tatoo");
  EXPECT_EQ(nail::ToString(nail::ItemType::Braclet), "Braclet");
  EXPECT_EQ(nail::ToString(nail::ItemType::WorkshopSticker), "WorkshopSticker");
  EXPECT_EQ(nail::ToString(nail::WorkshopToolType::Sticket), "Sticket");
  EXPECT_EQ(nail::ToString(nail::WorkshopToolType::Easer), "Easer");
  EXPECT_EQ(nail::ToString(nail::HandDecorType::Tatoo), "Tatoo");
  EXPECT_EQ(nail::ToString(nail::HandType::FRECKLY), "FRECKLY");
  EXPECT_EQ(nail::ToString(nail::NailType::MONG6), "MONG6");
  EXPECT_EQ(nail::ToString(nail::Finger::Type::BABY), "BABY");
  EXPECT_EQ(nail::ToString(nail::PlayMode::TakePicture), "TakePicture");
  EXPECT_EQ(nail::ToString(nail::WorkshopNailType::TYPE_20), "TYPE_20");
  EXPECT_EQ(nail::ToString(static_cast<nail::HandType>(9)), "9");
}

class GameDataTest : public ::testing::Test {
 protected:
  void SetUp() override { GameData::ResetForTesting(); }
  eng::World world;
};

// The two starting points differ: a fresh instance has the thumb active, while InitGameData
// selects the middle finger. The draw order hands out 11 and 12 before the reset and goes on with
// 13 after it.
TEST_F(GameDataTest, StartsFromConstructorValuesAndHomeResetKeepsModeAndCounter) {
  GameData& d = GameData::Instance();
  EXPECT_EQ(d.activeFingerType(), nail::Finger::Type::THUMB);
  EXPECT_EQ(d.GetNextOrderInLayer(), 11);
  EXPECT_EQ(d.GetNextOrderInLayer(), 12);
  d.setPlayMode(nail::PlayMode::HandDecorator);
  d.setHandType(nail::HandType::BLACK);
  d.injuryType = 2;
  d.InitGameData();
  EXPECT_EQ(d.activeFingerType(), nail::Finger::Type::MIDDLE);
  EXPECT_EQ(d.handType(), nail::HandType::YELLOW);
  EXPECT_EQ(d.injuryType, 0);
  EXPECT_EQ(d.playMode(), nail::PlayMode::HandDecorator);
  EXPECT_EQ(d.GetNextOrderInLayer(), 13) << "the draw-order counter is never reset";
}

TEST_F(GameDataTest, BackgroundNumbersAreDrawnOnceInTheirRanges) {
  // The numbers are drawn at random, so many fresh instances are tried to give one outside its
  // range a chance to appear.
  for (int run = 0; run < 40; ++run) {
    GameData::ResetForTesting();
    GameData& d = GameData::Instance();
    EXPECT_GE(d.nailDecorBackgroundNumber(), 1);
    EXPECT_LE(d.nailDecorBackgroundNumber(), 3);
    EXPECT_GE(d.handDecorBackgroundNumber(), 1);
    EXPECT_LE(d.handDecorBackgroundNumber(), 4);
    int first = d.handDecorBackgroundNumber();
    d.InitGameData();
    EXPECT_EQ(d.handDecorBackgroundNumber(), first);
  }
}

TEST_F(GameDataTest, ActiveFingerNailIsFoundByItsTag) {
  struct Case {
    int finger;
    const char* tag;
  };
  // Finger 7 lies outside the five and falls back to the middle finger's tag.
  const Case cases[] = {{0, "ThumbFingerNail"}, {1, "IndexFingerNail"}, {2, "MiddleFingerNail"},
                        {3, "RingFingerNail"},  {4, "BabyFingerNail"},  {7, "MiddleFingerNail"}};
  GameData& d = GameData::Instance();
  d.setActiveFingerType(nail::Finger::Type::RING);
  EXPECT_EQ(d.getActiveFingerNail(), nullptr) << "none in the scene";
  for (const Case& c : cases) {
    eng::GameObject* nail = eng::CreateObject(std::string("nail-") + c.tag);
    nail->SetTag(c.tag);
    d.setActiveFingerType(static_cast<nail::Finger::Type>(c.finger));
    // Compared with a lookup by tag and not with the object just made, because the last case
    // creates a second object tagged "MiddleFingerNail" and either of the two would carry the
    // right tag.
    EXPECT_EQ(d.getActiveFingerNail(), eng::FindWithTag(c.tag)) << c.finger;
  }
}

}  // namespace
