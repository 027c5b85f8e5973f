#pragma once
// The unlock panel: a locked item's picker opens it, and the child frees the
// item with a video or by winning a mini-game. The panel lives on the
// scene-surviving canvas tagged "UnlockPanelCanvas"; the first copy becomes
// `instance`, a later one destroys itself. The unlock itself happens in
// BaseScene when the video ends, or in the mini-game on a win; the pending
// item is kept in the preferences store, so it outlives the mini-game.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace eng {
class Button;
}

namespace nail {

class BaseScene;

class UnlockManager : public eng::Component {
 public:
  static inline eng::Ref<UnlockManager> instance;

  eng::Ref<eng::GameObject> unlockPanel, gameChooserPanel, infoPanel;
  eng::Ref<eng::Button> unlockPanelCloseBtn, gameBtn, viewAdsBtn;
  eng::Ref<eng::Button> flappyBirdBtn, memoryBtn, puzzleBtn, bottleFlipBtn, gameChooserCloseBtn;

  static constexpr const char* kNoInternet = "No internet connection!";
  static constexpr const char* kNoAds = "No ads to watch, please try again!";
  static constexpr const char* kCheckConnection = "Check your internet connection and try again!";
  static constexpr const char* kBottleFlipScenes[3] = {"flipbottle", "flipbottleskateboard", "flipbottlestair"};

  // Opens a mini-game on top of the current screen: the click, the chooser
  // hidden, the scene loaded additively, the hand shrunk to nothing and
  // every root object of the screen underneath switched off.
  void LoadMiniGame(const std::string& sceneName);
  // Without network: the message to check the connection. Otherwise nothing.
  void ShowAdvertise();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnViewAds();
  BaseScene* Base();
  eng::Ref<BaseScene> baseScene_;
};

// The message panel: one line of text on a card; any touch closes it.
class InfoPanelController : public eng::Component {
 public:
  static inline eng::Ref<InfoPanelController> instance;
  eng::Ref<eng::Button> closeBtn;

  // Puts `mesg` on the panel's first child (the card and its text) and
  // opens the panel.
  void ShowInfoMessagae(const std::string& mesg);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  int openedFrame_ = -1;
  bool closing_ = false;  // a touch began on the message; it closes on release
};

}  // namespace nail
