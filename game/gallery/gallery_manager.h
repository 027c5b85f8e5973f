#pragma once
#include <future>
// The picture scene: a flash, the hand photographed by its own camera, a
// framed preview with "keep it?", the picture flying into the gallery
// button with fireworks, and home and back.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/routine/routine.h"
#include "engine/render/texture.h"

namespace eng {
class Button;
class Camera;
class ParticleSystem;
class RawImage;
}  // namespace eng

namespace nail {

class BaseScene;

class GalleryManager : public eng::Component {
 public:
  eng::Ref<eng::Button> captureBtn, galleryBtn, yesBtn, noBtn, backBtn, homeBtn;
  eng::Ref<eng::Camera> captureCamera;
  eng::Ref<eng::GameObject> flash, captureImagePanel, takenPic, fireworks, loadingAnimation;
  eng::Ref<eng::RawImage> takenPicImage;
  eng::SpritePtr galleryImageMask;  // the preview's framed shape

  void TakePicture();
  void SavePicture();
  // The last capture (558 wide, RGBA, rows from the top), empty between pictures.
  const std::vector<std::uint8_t>& screenImage() const { return screenImage_; }
  int screenImageHeight() const { return screenHeight_; }

  void Start() override;

 private:
  eng::Routine Capture();
  eng::Routine CompleteScene();
  // Flies the picture into the gallery once its files are written; says it
  // could not be kept when they were not.
  eng::Routine FlyWhenSaved(std::shared_future<bool> saved);
  void ShowButtons(bool shown, bool interactable);
  void Leave(const char* scene);
  eng::Ref<BaseScene> baseScene_;
  std::vector<std::uint8_t> screenImage_;
  int screenHeight_ = 0;
  eng::Vec3 previewHome_;
  eng::TexturePtr preview_;
};

}  // namespace nail
