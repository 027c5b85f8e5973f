#pragma once
// The player's current choices, carried from scene to scene. One plain
// process-wide object, made on first use and never stored; a new run starts
// from the constructor's values. Main thread only (the lazy creation has no
// lock).
#include "engine/core/game_object.h"
#include "game/core/enums.h"

namespace nail {

class GameData {
 public:
  static GameData& Instance();

  HandType handType() const { return handType_; }
  void setHandType(HandType v) { handType_ = v; }
  NailType nailType() const { return nailType_; }
  void setNailType(NailType v) { nailType_ = v; }
  Finger::Type activeFingerType() const { return activeFingerType_; }
  void setActiveFingerType(Finger::Type v) { activeFingerType_ = v; }
  DecorType decorType() const { return decorType_; }
  void setDecorType(DecorType v) { decorType_ = v; }
  PlayMode playMode() const { return playMode_; }
  void setPlayMode(PlayMode v) { playMode_ = v; }
  WorkshopNailType currentWorkshopNailType() const { return currentWorkshopNailType_; }
  void setCurrentWorkshopNailType(WorkshopNailType v) { currentWorkshopNailType_ = v; }
  WorkshopToolType currentWorkshopToolType() const { return currentWorkshopToolType_; }
  void setCurrentWorkshopToolType(WorkshopToolType v) { currentWorkshopToolType_ = v; }
  eng::GameObject* workshopActiveSticker() const { return workshopActiveSticker_.get(); }
  void setWorkshopActiveSticker(eng::GameObject* g) { workshopActiveSticker_ = g; }
  int handDecorBackgroundNumber() const { return handDecorBackgroundNumber_; }
  void setHandDecorBackgroundNumber(int v) { handDecorBackgroundNumber_ = v; }
  int nailDecorBackgroundNumber() const { return nailDecorBackgroundNumber_; }
  void setNailDecorBackgroundNumber(int v) { nailDecorBackgroundNumber_ = v; }
  int stickerOrderInLayer() const { return stickerOrderInLayer_; }

  // Which injury layout the injured hand shows (0..2 when drawn).
  int injuryType = 0;

  // The next draw order for a new sticker or decoration: 11, 12, ... for the
  // whole run, never reset.
  int GetNextOrderInLayer() { return ++stickerOrderInLayer_; }

  // The home screen's reset of the choices. Leaves the play mode, workshop
  // fields, draw-order counter and background numbers as they are.
  void InitGameData();

  // The active object tagged for the active finger's nail, or nullptr.
  eng::GameObject* getActiveFingerNail() const;
  // Tag searched for a finger ("MiddleFingerNail" for values out of range).
  static const char* NailTagOf(Finger::Type finger);

  // A fresh object as a new run would make it (tests only).
  static void ResetForTesting();

 private:
  GameData();
  HandType handType_ = HandType::YELLOW;
  NailType nailType_ = NailType::OVAL;
  Finger::Type activeFingerType_ = Finger::Type::THUMB;
  DecorType decorType_ = DecorType::COLOR;
  PlayMode playMode_ = PlayMode::NailDecorator;
  int stickerOrderInLayer_ = 10;
  WorkshopNailType currentWorkshopNailType_ = WorkshopNailType::TYPE_1;
  WorkshopToolType currentWorkshopToolType_ = WorkshopToolType::Nail;
  eng::Ref<eng::GameObject> workshopActiveSticker_;
  int handDecorBackgroundNumber_ = 1;
  int nailDecorBackgroundNumber_ = 1;
};

}  // namespace nail
