#pragma once
// The settings fan on the home screen: a gear button that slides out music,
// sound, information and share buttons. Music and sound flip the two stored
// switches the sound manager obeys.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"

namespace eng {
class Button;
class Image;
}  // namespace eng

namespace nail {

class SettingManager : public eng::Component {
 public:
  static constexpr const char* PLAYER_PREF_SOUND_KEY = "isSoundOn";
  static constexpr const char* PLAYER_PREF_MUSIC_KEY = "isMusicOn";

  eng::Ref<eng::Image> settingBackground;
  eng::Ref<eng::Button> soundBtn, musicBtn, infoBtn, shareBtn, settingBtn;
  eng::SpritePtr soundOnSprite, soundOffSprite, musicOnSprite, musicOffSprite;
  eng::Ref<eng::GameObject> infoPanel;
  eng::Ref<eng::Button> closeInfoBtn;
  std::string androidAppLink = "https://tarvin.games/nail-salon";
  std::string iOSAppLink;
  float moveDistance = 1.2f;
  float refinedDistance = 0.3f;
  bool isOpen = false;
  bool isSoundOn = true;
  bool isMusicOn = true;

  void OnSettingButtonClick();
  void OnSoundButtonClick();
  void OnMusicButtonClick();
  void OnInfoButtonClick();
  void OnCloseInfoPanelButtonClick();
  void OnShareButtonClick();
  void AnimateButtons();
  void SetButtonsInteractable(bool interactable);
  // True while an opening or closing slide runs.
  bool sliding() const { return sliding_; }

 protected:
  void Start() override;

 private:
  void ShowSwitchSprites();
  // Where fan button i stands when open (its resting world x plus its share of the fan).
  float OpenX(int i) const { return homeX_[i] + static_cast<float>(i + 1) * moveDistance; }
  bool sliding_ = false;
  float homeX_[4] = {0, 0, 0, 0};  // world x of the four fan buttons at rest
};

// Opens a link for any control bound to it, behind the grown-ups' gate:
// web pages and store pages only, no shell.
class LinkOpener : public eng::Component {
 public:
  void OpenLink(const std::string& link);
};

}  // namespace nail
