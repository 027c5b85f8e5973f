/*
 * Takes a picture of the hand and carries it through to being kept or dropped. TakePicture hides
 * the buttons and fades a flash, then Capture renders into screenImage_ and shows a preview with
 * the question. No discards both; yes moves the pixels into a background save, and FlyWhenSaved
 * then reports a failure or sends the preview to the gallery button, after which CompleteScene
 * resets it and plays the fireworks. The scene's buttons become usable again after no, after a
 * failed save, or one second into the fireworks.
 */
#include "game/gallery/gallery_manager.h"

#include "engine/anim/particle_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/resource_store.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_target.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "game/core/base_scene.h"
#include "game/core/game_data.h"
#include "game/core/scene_loading_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/ui_kit.h"
#include "game/gallery/gallery_decor_ui.h"
#include "game/gallery/gallery_panel.h"
#include "game/core/toast.h"
#include "game/gallery/picture_store.h"
#include "game/hand/hand.h"

namespace nail {

namespace {

SoundManager* Sounds() { return SoundManager::instance.get(); }

void StopFireworks(eng::GameObject* fx) {
  // The firework object may be null or have no particle system; the sound is stopped either way.
  if (auto* ps = fx ? fx->GetComponent<eng::ParticleSystem>() : nullptr) ps->Stop();
  if (Sounds()) Sounds()->StopFireworkSound();
}

}  // namespace

void GalleryManager::Start() {
  GameData::Instance().setPlayMode(PlayMode::TakePicture);
  eng::Resources::UnloadUnusedAssets();
  baseScene_ = eng::FindObjectOfType<BaseScene>();
  if (baseScene_) {
    baseScene_->AnalyticsLogCurrentScreen("ScreenshotControllerScene", "ScreenshotController");
    eng::log::info("find BaseScene");
  }
  // The flight to the gallery button moves the preview, so its resting place is noted here for
  // CompleteScene to restore.
  if (takenPic) previewHome_ = takenPic->transform().localPosition();
  eng::Ref<GalleryManager> self(this);
  auto bind = [&](eng::Ref<eng::Button>& b, void (GalleryManager::*fn)()) {
    if (b) b->onClick.AddListener(this, [this, self, fn] { (self.get()->*fn)(); });
  };
  bind(captureBtn, &GalleryManager::TakePicture);
  bind(yesBtn, &GalleryManager::SavePicture);
  if (noBtn)
    noBtn->onClick.AddListener(this, [this] {
      PlayClick();
      if (captureImagePanel) captureImagePanel->SetActive(false);
      if (takenPic) takenPic->SetActive(false);
      ShowButtons(true, true);
      // Empty pixels mean no picture is waiting, so SavePicture has nothing to write until the
      // next capture.
      screenImage_.clear();
      preview_.reset();
    });
  if (galleryBtn)
    galleryBtn->onClick.AddListener(this, [this] {
      StopFireworks(fireworks.get());
      PlayClick();
      if (eng::GameObject* canvas = eng::FindObject("canvasObj")) CreateGalleryPanel(&canvas->transform());
    });
  if (homeBtn)
    homeBtn->onClick.AddListener(this, [this] {
      if (GalleryDecorUIManager::instance) {
        GalleryDecorUIManager::instance->DisableAllButton();
        GalleryDecorUIManager::instance->HideAll();
      }
      if (loadingAnimation) loadingAnimation->SetActive(true);
      eng::log::info("Load Home Scene");
      // Going home removes the hand and the unlock panel; the way back to the decorator leaves
      // both alone.
      if (eng::GameObject* h = eng::FindWithTag("Hand")) eng::Destroy(h);
      if (eng::GameObject* u = eng::FindWithTag("UnlockPanelCanvas")) eng::Destroy(u);
      if (Sounds()) Sounds()->StopFireworkSound();
      PlayClick();
      // Home goes through an advertisement when one is ready.
      if (baseScene_) {
        eng::log::info("find base scene");
        baseScene_->ShowInterstitial(true, false, "home");
      } else {
        eng::log::info("find base scene false");
        StartRoutine(SceneLoadingManager::LoadAsyncScene("home"));
      }
    });
  if (backBtn)
    backBtn->onClick.AddListener(this, [this] {
      if (Sounds()) Sounds()->StopFireworkSound();
      eng::log::info("Load Hand Decorator Scene");
      Leave("handdecorator");
    });
}

void GalleryManager::Leave(const char* scene) {
  if (GalleryDecorUIManager::instance) {
    // The buttons are disabled before they slide out, so a second tap on the way cannot start
    // another load.
    GalleryDecorUIManager::instance->DisableAllButton();
    GalleryDecorUIManager::instance->HideAll();
  }
  if (loadingAnimation) loadingAnimation->SetActive(true);
  StartRoutine(SceneLoadingManager::LoadAsyncScene(scene));
}

void GalleryManager::ShowButtons(bool shown, bool interactable) {
  for (auto* b : {captureBtn.get(), galleryBtn.get(), backBtn.get(), homeBtn.get()}) {
    if (!b) continue;
    b->gameObject().SetActive(shown);
    b->SetInteractable(interactable);
  }
}

void GalleryManager::TakePicture() {
  StopFireworks(fireworks.get());
  eng::Resources::UnloadUnusedAssets();
  if (Sounds()) Sounds()->PlaySceenshootSound();
  ShowButtons(false, false);
  // Without a flash object there is no fade to wait for, and the capture starts at once.
  if (!flash) {
    StartRoutine(Capture());
    return;
  }
  flash->SetActive(true);
  // The last fade left the flash at alpha 0; without this reset the second picture would have no
  // visible flash.
  flash->GetComponent<eng::Image>()->SetColor({1, 1, 1, 1});
  eng::Ref<GalleryManager> self(this);
  eng::tween::Fade(*flash, 0, 0.7)->OnComplete([self] {
    if (!self) return;
    if (self->flash) self->flash->SetActive(false);
    self->StartRoutine(self->Capture());
  });
}

eng::Routine GalleryManager::Capture() {
  const int W = eng::Screen::width(), H = eng::Screen::height();
  // The capture is 558 wide and keeps the screen's shape: a 750 x 1334 screen gives 558 / 750 *
  // 1334 = 992.496, cut to 992 rows.
  const int capH = static_cast<int>(558.0 / W * H);
  eng::Camera* cam = captureCamera.get();
  Hand* hand = Hand::instance.get();
  if (hand) {
    // The hand takes a set pose for the photograph. Afterwards it goes to the fixed values below,
    // not to whatever it had before, so a change to its normal pose must be made there too.
    hand->transform().SetLocalScale({0.13f, 0.13f, 1});
    hand->transform().SetLocalPosition({0.14f, 3.22f, 0});
  }
  // Waiting for the end of the frame lets the hidden buttons and the new pose take effect before
  // the render.
  co_await eng::EndOfFrame();
  screenImage_.clear();
  if (cam) {
    cam->gameObject().SetActive(true);
    auto target = std::make_shared<eng::RenderTarget>(558, capH);
    // The camera is active only for this one render, and the target sends its image to a texture
    // instead of the screen. The pixels must be read before the target is released.
    cam->targetTexture = target;
    eng::Graphics::RenderCamera(*cam);
    screenImage_ = target->ReadPixels(eng::Graphics::renderer());
    screenHeight_ = capH;
    cam->targetTexture.reset();
    cam->gameObject().SetActive(false);
  }
  if (hand) {
    hand->transform().SetLocalScale({0.135f, 0.135f, 1});
    hand->transform().SetLocalPosition({0.14f, 2.76f, 0});
  }
  // The buttons are visible again but stay disabled while the question is open.
  ShowButtons(true, false);
  if (screenImage_.empty()) co_return;
  // The preview shows the top of the capture, as it will be saved.
  const int rows = std::min(778, capH);
  // Rows run from the top at 4 bytes a pixel, so the first bytes are the top of the picture. With
  // 992 rows captured, 778 are kept: 558 * 778 * 4 = 1,736,496 bytes.
  std::vector<std::uint8_t> top(screenImage_.begin(), screenImage_.begin() + 558L * rows * 4);
  preview_ = std::make_shared<eng::Texture>(558, rows, std::move(top), "preview");
  if (takenPic && takenPicImage) {
    takenPic->SetActive(true);
    takenPicImage->SetMaterial(ui::MaskedMaterial(preview_, galleryImageMask));
    takenPic->transform().SetLocalScale({1.4f, 1.4f, 1});
    eng::Ref<GalleryManager> self(this);
    // The preview shrinks from 1.4 to its normal size, and the question appears only when it has
    // settled.
    eng::tween::Scale(takenPic->transform(), 1.0f, 0.2)->OnComplete([self] {
      if (!self || !self->captureImagePanel) return;
      self->captureImagePanel->SetActive(true);
      if (GalleryDecorUIManager::instance && self->yesBtn)
        // Level with yes, on its left: above it is the question.
        GalleryDecorUIManager::instance->ShowGuide(&self->yesBtn->gameObject(), false, "SavePicture", 0, 180, -30, 0,
                                                   true);
    });
  }
}

void GalleryManager::SavePicture() {
  PlayClick();
  if (captureImagePanel) captureImagePanel->SetActive(false);
  if (screenImage_.empty()) return;
  auto saving = PictureStore::StartSave(eng::DataFolder::Path(), 558, screenHeight_, std::move(screenImage_));
  // A moved-from vector has no guaranteed content. Clearing it makes a second press of yes stop at
  // the empty check above.
  screenImage_.clear();
  eng::Resources::UnloadUnusedAssets();
  StartRoutine(FlyWhenSaved(saving.done));
}

eng::Routine GalleryManager::FlyWhenSaved(std::shared_future<bool> saved) {
  // Writing takes a fraction of the half second before the picture moves.
  auto written = eng::WaitReady(saved);
  // Suspending here keeps the frames running while the files are written; by the time get is
  // called the result is ready.
  co_await written;
  if (!saved.get()) {
    if (takenPic) takenPic->SetActive(false);
    preview_.reset();
    Toast::Show("The picture could not be kept: the device is full or read-only");
    ShowButtons(true, true);
    co_return;
  }
  if (Sounds()) Sounds()->PlayMoveToGallerySound();
  if (takenPic && galleryBtn) {
    eng::Transform& t = takenPic->transform();
    eng::Vec3 to = galleryBtn->transform().position();
    auto seq = eng::tween::NewSequence();
    seq->Insert(0.5, eng::tween::Move(t, {to.x, to.y, t.position().z}, 1.0));
    seq->Insert(0.5, eng::tween::Scale(t, 0.01f, 1.0));
    // Forty turns of 90 degrees at 0.025 s each make ten full rotations in 1 s, so the spin ends
    // together with the move and the shrinking, 1.5 s into the sequence.
    seq->Insert(
        0.5,
        eng::tween::LocalRotate(t, {0, 0, 90}, 0.025)->SetRelative()->SetLoops(40, eng::tween::LoopType::Incremental));
    eng::Ref<GalleryManager> self(this);
    seq->SetTarget(takenPic.get())->OnComplete([self] {
      if (!self) return;
      self->preview_.reset();
      self->StartRoutine(self->CompleteScene());
    });
  }
}

eng::Routine GalleryManager::CompleteScene() {
  if (takenPic) {
    // Undoes the flight while the preview is hidden. Capture sets only the scale, so without this
    // the next preview would appear turned and on top of the gallery button.
    takenPic->SetActive(false);
    takenPic->transform().SetLocalScale({1, 1, 1});
    takenPic->transform().SetLocalEulerAngles({0, 0, 0});
    takenPic->transform().SetLocalPosition(previewHome_);
  }
  if (Sounds()) Sounds()->PlayFireworkSound();
  if (fireworks) {
    fireworks->SetActive(true);
    if (auto* ps = fireworks->GetComponent<eng::ParticleSystem>()) ps->Play();
  }
  ShowButtons(true, false);
  if (GalleryDecorUIManager::instance && galleryBtn)
    GalleryDecorUIManager::instance->ShowGuide(&galleryBtn->gameObject(), true, "Gallery", 180, 0, 50, -50);
  co_await eng::WaitSeconds(1);
  ShowButtons(true, true);
  // The fireworks run for 5 s in all, the last four with the buttons usable; pressing capture or
  // gallery stops them sooner.
  co_await eng::WaitSeconds(4);
  StopFireworks(fireworks.get());
}

}  // namespace nail
