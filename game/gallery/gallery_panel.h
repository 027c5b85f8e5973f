#pragma once
// The gallery: the saved pictures newest first as a scrolling row of
// thumbnails, the selected one large in a frame, and a bin that throws the
// shown picture away (it spins into the bin). Opened over the hand chooser
// and the picture scene; the back button closes it.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "game/core/resource_loader.h"
#include "game/gallery/thumbnail_loader.h"

namespace eng {
class Button;
class RawImage;
class Image;
}  // namespace eng

namespace nail {

class GalleryPanelManager : public eng::Component {
 public:
  eng::Ref<eng::Button> backBtn, deleteBtn;
  eng::Ref<eng::Transform> scrollViewContent;
  eng::Ref<eng::RawImage> galleryImage;
  eng::SpritePtr selectedFrame, unSelectedFrame, defaultGalleryImage;
  // The shapes pictures show through: a cell's thumbnail, and the viewer's
  // (and the flying copy's) picture.
  eng::SpritePtr mask, galleryImageMask;
  std::function<eng::Button*(eng::Transform* content)> imageButtonTemplate;

  const std::vector<GalleryFile>& fileInfos() const { return files_; }
  const GalleryFile* selectedFileInfo() const {
    return selected_ < 0 ? nullptr : &files_[static_cast<size_t>(selected_)];
  }

  void LoadGalleryImages();
  void UpdateGalleryImage(int index);
  void DeleteFile();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // True while thumbnails or the viewer's picture are still on their way.
  bool loadingThumbnails() const { return loader_ || viewerLoader_; }

 private:
  // Cells made on the frame the gallery opens (those in view), then a frame.
  static constexpr int kCellsOnOpen = 6, kCellsPerFrame = 8;
  // Frames after opening (or picking) on which the viewer's picture and the
  // first thumbnails go on screen: not on the same frame.
  static constexpr long kViewerHeadStart = 3, kThumbnailHeadStart = 4;
  void BuildCells(int count);
  void Select(int index);
  void ShowThumbnail(int index, PictureStore::Pixels image);
  void ShowInViewer(PictureStore::Pixels image);
  std::vector<GalleryFile> files_;
  std::vector<eng::Ref<eng::Button>> cells_;  // one a picture; null until made
  int built_ = 0;                              // cells made so far, in list order
  long listedOnFrame_ = -1;                    // the frame LoadGalleryImages ran on
  int selected_ = -1;
  eng::TexturePtr texture2D_;
  std::unique_ptr<ThumbnailLoader> loader_, viewerLoader_;
  int viewerIndex_ = -1;                                       // the picture viewerLoader_ is decoding
  eng::Vec2 viewerBox_{0, 0}, thumbBox_{0, 0};                 // the viewer's and a cell's picture area
};

// The panel under `parent` (a screen-pixel canvas).
eng::GameObject* CreateGalleryPanel(eng::Transform* parent);

// On a screen with a gallery button: keeps the pictures the panel shows on
// the frame it opens decoded while the screen lives (decoded now on a
// background thread), so the tap does not wait for a card and its masks to
// be read from their files.
// With an accelerated renderer, their renderer copies are kept up as well.
class GalleryArtKeeper : public eng::Component {
 public:
  void Awake() override;
  void Update() override;

 private:
  std::vector<eng::SpritePtr> sprites_;
  long frames_ = 0;
  std::vector<std::unique_ptr<eng::KeptPixels>> kept_;
};

}  // namespace nail
