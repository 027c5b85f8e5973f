/*
 * Creates and resets the one process-wide object that holds the player's choices, and finds the
 * nail object of the active finger by its tag.
 */
#include "game/core/game_data.h"

#include <memory>

#include "engine/core/random.h"

namespace nail {
namespace {
// A static inside a function is made on first call, so it is ready even if used during static
// initialisation.
std::unique_ptr<GameData>& slot() {
  static std::unique_ptr<GameData> instance;
  return instance;
}
}  // namespace

GameData::GameData() {
  stickerOrderInLayer_ = 10;
  nailDecorBackgroundNumber_ = eng::Random::Range(1, 4);
  handDecorBackgroundNumber_ = eng::Random::Range(1, 5);
}

GameData& GameData::Instance() {
  auto& s = slot();
  if (!s) s.reset(new GameData());
  return *s;
}

// Destroys the object, so references obtained earlier from Instance must not be used afterwards.
void GameData::ResetForTesting() { slot().reset(); }

void GameData::InitGameData() {
  injuryType = 0;
  handType_ = HandType::YELLOW;
  nailType_ = NailType::OVAL;
  // Differs from a newly made object, whose active finger is the thumb.
  activeFingerType_ = Finger::Type::MIDDLE;
  decorType_ = DecorType::COLOR;
}

const char* GameData::NailTagOf(Finger::Type finger) {
  switch (finger) {
    case Finger::Type::THUMB: return "ThumbFingerNail";
    case Finger::Type::INDEX: return "IndexFingerNail";
    case Finger::Type::MIDDLE: return "MiddleFingerNail";
    case Finger::Type::RING: return "RingFingerNail";
    case Finger::Type::BABY: return "BabyFingerNail";
  }
  return "MiddleFingerNail";
}

eng::GameObject* GameData::getActiveFingerNail() const { return eng::FindWithTag(NailTagOf(activeFingerType_)); }

}  // namespace nail
