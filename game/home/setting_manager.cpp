/*
 * Runs the settings fan and its switches. Start records where the four hidden buttons rest, and
 * each slide is computed from those positions. Opening takes two tweens, an overshoot and then
 * AnimateButtons settling back, while closing takes one; the sliding flag spans the whole motion
 * and blocks further gear clicks. The music and sound handlers flip a switch, redraw its icon and
 * store it, while information and sharing first pass through the parental gate.
 */
#include "game/home/setting_manager.h"

#include "engine/audio/audio_device.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/preferences.h"
#include "engine/platform/share.h"
#include "engine/tween/tween.h"
#include "engine/ui/selectable.h"
#include "engine/ui/image.h"
#include "game/core/sound_manager.h"
#include "game/core/parental_gate.h"
#include "game/core/toast.h"

namespace nail {
namespace {
// Settings already saved hold these exact words, so changing the spelling changes the stored
// format.
const char* BoolText(bool v) { return v ? "True" : "False"; }
}  // namespace

void SettingManager::Start() {
  // Overrides any distance assigned before Start.
  moveDistance = 1.2f;
  // The order decides each button's place in the open fan and must match the arrays in the two
  // sliding methods. With a rest x of 0 and a distance of 1.2, music opens at 1.2, sound at 2.4,
  // information at 3.6 and share at 4.8.
  eng::Button* fan[4] = {musicBtn.get(), soundBtn.get(), infoBtn.get(), shareBtn.get()};
  // Must be read while the fan is closed. A missing button keeps 0, which is harmless because the
  // slides skip it.
  for (int i = 0; i < 4; ++i) homeX_[i] = fan[i] ? fan[i]->transform().position().x : 0;
  isSoundOn = SoundManager::IsSoundOn();
  isMusicOn = SoundManager::IsMusicOn();
  eng::AudioListener::SetVolume(1.0f);
  ShowSwitchSprites();
  if (SoundManager::instance) {
    // Music that is already playing is left alone, so coming back to the home screen does not
    // restart it.
    if (!isMusicOn)
      SoundManager::instance->StopBackgroundSound();
    else if (!SoundManager::instance->IsBackgroundPlaying())
      SoundManager::instance->PlayBackgroundSound();
  }
}

void SettingManager::ShowSwitchSprites() {
  if (soundBtn)
    if (auto* img = soundBtn->gameObject().GetComponent<eng::Image>())
      img->SetSprite(isSoundOn ? soundOnSprite : soundOffSprite);
  if (musicBtn)
    if (auto* img = musicBtn->gameObject().GetComponent<eng::Image>())
      img->SetSprite(isMusicOn ? musicOnSprite : musicOffSprite);
}

void SettingManager::SetButtonsInteractable(bool interactable) {
  for (auto* b : {musicBtn.get(), soundBtn.get(), infoBtn.get(), shareBtn.get(), settingBtn.get()})
    if (b) b->SetInteractable(interactable);
}

// Every slide goes to a place measured from where the fan rests, so a round
// of opening and closing always ends where it started; the gear answers
// again only once the fan has settled.
void SettingManager::OnSettingButtonClick() {
  if (sliding_) return;
  if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
  eng::Button* fan[4] = {musicBtn.get(), soundBtn.get(), infoBtn.get(), shareBtn.get()};
  auto seq = eng::tween::NewSequence();
  sliding_ = true;
  // The tween may finish after this component is gone, so its callbacks test this reference before
  // touching any member.
  eng::Ref<SettingManager> self(this);
  SetButtonsInteractable(false);
  if (!isOpen) {
    if (settingBackground) {
      settingBackground->SetAlpha(0);
      settingBackground->gameObject().SetActive(true);
    }
    for (auto* b : fan)
      if (b) b->gameObject().SetActive(true);
    // All moves are inserted at time 0 and run together. Each goes 0.3 past its open place, so
    // music with a rest x of 0 reaches 1.5 before AnimateButtons brings it back to 1.2.
    for (int i = 0; i < 4; ++i)
      if (fan[i]) seq->Insert(0, eng::tween::MoveX(fan[i]->transform(), OpenX(i) + refinedDistance, 0.3));
    if (settingBackground) seq->Insert(0, eng::tween::Fade(settingBackground->gameObject(), 1, 0.3));
    seq->OnComplete([self] {
      if (!self) return;
      // The sliding flag stays set here, as the second tween is still to run; AnimateButtons
      // clears it.
      self->AnimateButtons();
      self->isOpen = true;
    });
  } else {
    for (int i = 0; i < 4; ++i)
      if (fan[i]) seq->Insert(0, eng::tween::MoveX(fan[i]->transform(), homeX_[i], 0.3));
    if (settingBackground) seq->Insert(0, eng::tween::Fade(settingBackground->gameObject(), 0, 0.1));
    seq->OnComplete([self] {
      if (!self) return;
      for (auto* b : {self->musicBtn.get(), self->soundBtn.get(), self->infoBtn.get(), self->shareBtn.get()})
        if (b) b->gameObject().SetActive(false);
      if (self->settingBackground) self->settingBackground->gameObject().SetActive(false);
      // Only the gear is enabled again. The four hidden buttons stay disabled until the next
      // opening has settled.
      if (self->settingBtn) self->settingBtn->SetInteractable(true);
      self->isOpen = false;
      self->sliding_ = false;
    });
  }
}

void SettingManager::AnimateButtons() {
  eng::Button* fan[4] = {musicBtn.get(), soundBtn.get(), infoBtn.get(), shareBtn.get()};
  auto seq = eng::tween::NewSequence();
  for (int i = 0; i < 4; ++i)
    if (fan[i]) seq->Insert(0, eng::tween::MoveX(fan[i]->transform(), OpenX(i), 0.2));
  eng::Ref<SettingManager> self(this);
  seq->OnComplete([self] {
    if (!self) return;
    self->SetButtonsInteractable(true);
    self->sliding_ = false;
  });
}

void SettingManager::OnSoundButtonClick() {
  isSoundOn = !isSoundOn;
  ShowSwitchSprites();
  eng::Preferences::SetString(PLAYER_PREF_SOUND_KEY, BoolText(isSoundOn));
  // Checked after the flip, so switching sound on is confirmed by a click and switching it off is
  // silent.
  if (isSoundOn && SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
}

void SettingManager::OnMusicButtonClick() {
  if (SoundManager::instance) SoundManager::instance->PlayButtonClickSound();
  isMusicOn = !isMusicOn;
  ShowSwitchSprites();
  // The new state is stored before the sound manager is asked to act on it.
  eng::Preferences::SetString(PLAYER_PREF_MUSIC_KEY, BoolText(isMusicOn));
  eng::log::info("isMusic on{}", BoolText(isMusicOn));
  if (!SoundManager::instance) return;
  if (isMusicOn) {
    eng::log::info("Play music sound");
    SoundManager::instance->PlayMusicSound();
  } else {
    SoundManager::instance->StopMusicSound();
  }
}

// Information and share lead out of the game, so a grown-up opens them.
void SettingManager::OnInfoButtonClick() {
  // The callback holds the panel itself and not this component, and tests it, because the answer
  // to the gate can come much later.
  eng::Ref<eng::GameObject> panel = infoPanel;
  ParentalGate::Ask(&transform(), [panel] {
    if (panel) panel->SetActive(true);
  });
}

void SettingManager::OnCloseInfoPanelButtonClick() {
  if (infoPanel) infoPanel->SetActive(false);
}

void SettingManager::OnShareButtonClick() {
  // The link is copied into the callback, so it remains valid however long the gate stays open.
  ParentalGate::Ask(&transform(), [link = androidAppLink] {
    // On the desktop the text goes to the clipboard; on Android the same call
    // hands it to the system's send sheet.
    bool shared = eng::ShareText("Tarvin game", "Tarvin game: " + link);
    Toast::Show(shared ? "Link copied - paste it to share!" : "Sharing is not available here");
  });
}

void LinkOpener::OpenLink(const std::string& link) { OpenLinkForGrownUps(&transform(), link); }

}  // namespace nail
