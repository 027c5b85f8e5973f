#include "game/gallery/gallery_panel.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/resource_store.h"
#include "engine/render/graphics.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_factory.h"
#include "game/core/sound_manager.h"
#include "game/core/ui_kit.h"
#include "game/gallery/picture_store.h"

namespace nail {

namespace {

eng::Image* FrameOf(eng::Button* b) {
  return b && b->transform().childCount() > 1 ? b->transform().GetChild(1)->gameObject().GetComponent<eng::Image>()
                                              : nullptr;
}

eng::RawImage* ThumbOf(eng::Button* b) {
  return b && b->transform().childCount() > 0 ? b->transform().GetChild(0)->gameObject().GetComponent<eng::RawImage>()
                                              : nullptr;
}

// A picture shown whole in `box`, keeping its shape.
void FitInside(eng::RawImage* image, eng::Vec2 box, const eng::TexturePtr& picture) {
  if (!image || !picture || picture->width() <= 0 || picture->height() <= 0 || box.x <= 0 || box.y <= 0) return;
  const float s = std::min(box.x / static_cast<float>(picture->width()), box.y / static_cast<float>(picture->height()));
  image->rectTransform().SetSizeDelta({picture->width() * s, picture->height() * s});
}

// The panel's own pictures, all drawn on the frame it opens.
constexpr const char* kCard = "UI/decorator/workshop_panel";
constexpr const char* kCellFrame = "UI/gallery/frame";
constexpr const char* kSelectedFrame = "UI/gallery/frame_selected";
constexpr const char* kThumbMask = "UI/gallery/thumb_mask";
constexpr const char* kPictureMask = "UI/gallery/picture_mask";
constexpr const char* kClose = "UI/common/close";
constexpr const char* kBin = "UI/decorator/sticker_delete";

// The card the panel is drawn on, over all of `root` (a panel stretched over
// the canvas).
eng::Image* CreateCard(eng::Transform* root, const std::string& name) {
  eng::Image* card = ui::CreateImage(root, name, {.sprite = ui::Sprite(kCard), .size = {680, 1200}});
  card->type = eng::Image::Type::Sliced;
  return card;
}

}  // namespace

void GalleryArtKeeper::Awake() {
  for (const char* path : {kCard, kCellFrame, kSelectedFrame, kThumbMask, kPictureMask, kClose, kBin})
    if (eng::SpritePtr sprite = ui::Sprite(path); sprite && sprite->texture) {
      kept_.push_back(std::make_unique<eng::KeptPixels>(sprite->texture));
      sprites_.push_back(std::move(sprite));
    }
}

void GalleryArtKeeper::Update() {
  // Uploaded once the decoding had a moment, and drawn from again now and
  // then so the renderer does not give the copies back as unused.
  constexpr long kFirstUpload = 30, kEvery = 60;
  ++frames_;
  if (!eng::Graphics::accelerated() && frames_ == kFirstUpload) {
    // The software screen draws the card from a copy composed at its size,
    // made over many frames: made now, in the very place the panel puts its
    // card, by a stand-in that draws nothing, so the tap draws the card from
    // it at once.
    eng::Canvas* canvas = gameObject().GetComponentInParent<eng::Canvas>();
    if (canvas && canvas->rootCanvas()) {
      eng::GameObject* ahead = ui::CreatePanel(&canvas->rootCanvas()->transform(), "galleryCardAhead");
      eng::Image* card = CreateCard(&ahead->transform(), "galleryCardAheadImage");
      card->prepareOnly = true;
      card->raycastTarget = false;
      ahead_ = ahead;
    }
  }
  if (!eng::Graphics::accelerated() || frames_ < kFirstUpload || (frames_ - kFirstUpload) % kEvery != 0) return;
  for (const eng::SpritePtr& sprite : sprites_) sprite->texture->Upload(eng::Graphics::renderer(), 1.0f);
}

void GalleryArtKeeper::OnDestroy() {
  if (ahead_) eng::Destroy(ahead_.get());
}

void GalleryPanelManager::Start() {
  if (galleryImage) viewerBox_ = galleryImage->rectTransform().sizeDelta();
  LoadGalleryImages();
  if (backBtn)
    backBtn->onClick.AddListener(this, [this] {
      PlayClick();
      texture2D_.reset();
      eng::Destroy(&gameObject());
    });
  if (deleteBtn)
    deleteBtn->onClick.AddListener(this, [this] {
      PlayClick();
      DeleteFile();
    });
}

void GalleryPanelManager::LoadGalleryImages() {
  loader_.reset();
  if (eng::Transform* content = scrollViewContent.get())
    for (int i = content->childCount() - 1; i >= 0; --i) eng::Destroy(&content->GetChild(i)->gameObject());
  cells_.clear();
  built_ = 0;
  listedOnFrame_ = eng::World::current() ? eng::World::current()->time().frameCount : 0;
  selected_ = -1;
  std::vector<GalleryFile> shown;
  std::vector<std::filesystem::path> thumbs;
  for (const auto& f : ResourceLoader::GetFiles()) {
    // Only the game's own pictures are shown (and counted): a picture copied
    // in from elsewhere would not fit the frames, and may be huge.
    if (!PictureStore::IsOwnPicture(f.path) || !imageButtonTemplate || !scrollViewContent) {
      eng::log::warn("Error loading files: {} is not a picture the game saved", f.name);
      continue;
    }
    shown.push_back(f);
    thumbs.push_back(f.path);
  }
  files_ = std::move(shown);
  cells_.resize(files_.size());
  // The cells in view are made now, the rest over the next frames (fifty at
  // once cost the opening frame several milliseconds); each shows its empty
  // frame until its thumbnail is in.
  BuildCells(kCellsOnOpen);
  // The thumbnails come in over the next frames, decoded off the main
  // thread, starting the frame after the viewer's picture: one big arrival
  // a frame.
  if (!thumbs.empty()) loader_ = std::make_unique<ThumbnailLoader>(std::move(thumbs), kThumbnailHeadStart);
  // Nothing to show (or nothing readable): no bin, the default picture.
  if (files_.empty()) {
    if (deleteBtn) {
      deleteBtn->SetInteractable(false);
      deleteBtn->gameObject().SetActive(false);
    }
    if (galleryImage)
      galleryImage->SetMaterial(
          ui::MaskedMaterial(defaultGalleryImage ? defaultGalleryImage->texture : nullptr, galleryImageMask));
    return;
  }
  if (deleteBtn) {
    deleteBtn->gameObject().SetActive(true);
    deleteBtn->SetInteractable(true);
  }
  Select(0);
}

void GalleryPanelManager::BuildCells(int count) {
  for (; count > 0 && built_ < static_cast<int>(files_.size()); --count, ++built_) {
    const int index = built_;
    const GalleryFile& f = files_[static_cast<size_t>(index)];
    eng::Button* cell = imageButtonTemplate(scrollViewContent.get());
    cell->gameObject().SetName(std::to_string(f.number));
    if (auto* raw = ThumbOf(cell)) {
      if (thumbBox_.x <= 0) thumbBox_ = raw->rectTransform().sizeDelta();
      raw->SetColor({1, 1, 1, 0});  // shown once decoded
    }
    if (auto* frame = FrameOf(cell)) frame->SetSprite(unSelectedFrame);
    cell->onClick.AddListener(this, [this, index] {
      PlayClick();
      Select(index);
    });
    cells_[static_cast<size_t>(index)] = cell;
  }
}

// Decoded pictures go on screen a few a frame: each one costs its upload and
// its mask, and fifty at once would be the very hitch the worker avoids.
void GalleryPanelManager::Update() {
  const long frame = eng::World::current() ? eng::World::current()->time().frameCount : 0;
  if (built_ < static_cast<int>(files_.size()) && frame != listedOnFrame_) BuildCells(kCellsPerFrame);
  if (viewerLoader_) {
    for (auto& [index, image] : viewerLoader_->TakeNext(1)) ShowInViewer(std::move(image));
    if (viewerLoader_ && viewerLoader_->done()) viewerLoader_.reset();
  }
  if (loader_) {
    constexpr int kPerFrame = 4;
    for (auto& [index, image] : loader_->TakeNext(kPerFrame)) ShowThumbnail(index, std::move(image));
    if (loader_->done()) loader_.reset();
  }
}

void GalleryPanelManager::OnDestroy() {
  loader_.reset();
  viewerLoader_.reset();
}

void GalleryPanelManager::ShowThumbnail(int index, PictureStore::Pixels image) {
  if (index >= built_) BuildCells(index + 1 - built_);
  if (index < 0 || index >= static_cast<int>(cells_.size()) || !cells_[static_cast<size_t>(index)]) return;
  if (image.empty()) {
    eng::log::warn("Error loading files: the thumbnail of {} could not be read",
                   files_[static_cast<size_t>(index)].name);
    return;
  }
  auto thumb = std::make_shared<eng::Texture>(image.width, image.height, std::move(image.rgba),
                                              files_[static_cast<size_t>(index)].name);
  if (auto* raw = ThumbOf(cells_[static_cast<size_t>(index)].get())) {
    raw->SetMaterial(ui::MaskedMaterial(thumb, mask));
    raw->SetColor({1, 1, 1, 1});
    FitInside(raw, thumbBox_, thumb);
  }
}

void GalleryPanelManager::Select(int index) {
  if (index < 0 || index >= static_cast<int>(cells_.size())) return;
  if (index >= built_) BuildCells(index + 1 - built_);
  if (!cells_[static_cast<size_t>(index)]) return;
  if (selected_ >= 0 && selected_ != index && cells_[static_cast<size_t>(selected_)]) {
    eng::Button* old = cells_[static_cast<size_t>(selected_)].get();
    if (auto* frame = FrameOf(old)) frame->SetSprite(unSelectedFrame);
    eng::tween::Scale(old->transform(), 1.0f, 0.3);
  }
  selected_ = index;
  eng::Button* cell = cells_[static_cast<size_t>(index)].get();
  if (auto* frame = FrameOf(cell)) frame->SetSprite(selectedFrame);
  eng::tween::Scale(cell->transform(), 1.1f, 0.3);
  UpdateGalleryImage(index);
}

// The picture is decoded on a worker too; the viewer shows it when it is in
// (a missing full picture leaves the viewer blank for it).
void GalleryPanelManager::UpdateGalleryImage(int index) {
  eng::Resources::UnloadUnusedAssets();
  texture2D_.reset();
  viewerLoader_.reset();
  viewerIndex_ = index;
  if (index < 0 || index >= static_cast<int>(files_.size())) {
    ShowInViewer({});
    return;
  }
  std::vector<std::filesystem::path> one = {PictureStore::FullOf(files_[static_cast<size_t>(index)].path)};
  viewerLoader_ = std::make_unique<ThumbnailLoader>(std::move(one), kViewerHeadStart);
}

void GalleryPanelManager::ShowInViewer(PictureStore::Pixels image) {
  texture2D_ = image.empty()
                   ? nullptr
                   : std::make_shared<eng::Texture>(image.width, image.height, std::move(image.rgba), "galleryPicture");
  // Whole, in its own shape.
  if (galleryImage) {
    galleryImage->SetMaterial(ui::MaskedMaterial(texture2D_, galleryImageMask));
    FitInside(galleryImage.get(), viewerBox_, texture2D_);
  }
}

void GalleryPanelManager::DeleteFile() {
  if (selected_ < 0 || !deleteBtn) return;
  deleteBtn->SetInteractable(false);
  const GalleryFile f = files_[static_cast<size_t>(selected_)];
  PictureStore::DeletePicture(f.path);
  if (SoundManager::instance) SoundManager::instance->PlayMoveToTrashSound();
  // A copy of the picture spins into the bin.
  eng::GameObject* fly = eng::CreateObject("flyingImage", &transform());
  auto* rt = fly->AddComponent<eng::RectTransform>();
  if (galleryImage) {
    rt->SetSizeDelta(galleryImage->rectTransform().sizeDelta());
    fly->transform().SetPosition(galleryImage->transform().position());
  }
  fly->AddComponent<eng::RawImage>()->SetMaterial(ui::MaskedMaterial(texture2D_, galleryImageMask));
  eng::Vec3 to = deleteBtn->transform().position();
  auto seq = eng::tween::NewSequence();
  seq->Insert(0, eng::tween::Move(fly->transform(), {to.x, to.y, 0}, 1.0));
  seq->Insert(0, eng::tween::LocalRotate(fly->transform(), {0, 0, 90}, 0.025)
                     ->SetRelative()
                     ->SetLoops(40, eng::tween::LoopType::Incremental));
  seq->Insert(0, eng::tween::Scale(fly->transform(), 0.01f, 1.0));
  eng::Ref<GalleryPanelManager> self(this);
  eng::Ref<eng::GameObject> flyRef(fly);
  seq->SetTarget(fly)->OnComplete([self, flyRef] {
    if (!self) return;
    self->texture2D_.reset();
    if (self->deleteBtn) self->deleteBtn->SetInteractable(true);
    if (flyRef) eng::Destroy(flyRef.get());
    self->LoadGalleryImages();
  });
}

eng::GameObject* CreateGalleryPanel(eng::Transform* parent) {
  eng::GameObject* root = ui::CreatePanel(parent, "GalleryPanel");
  // Dims and blocks what is below, which stands still while the gallery is up.
  eng::Image* dimming = root->AddComponent<eng::Image>();
  dimming->SetColor({0.25f, 0.05f, 0.3f, 0.6f});
  dimming->keepsBelow = true;
  auto* gm = root->AddComponent<GalleryPanelManager>();
  eng::Image* card = CreateCard(&root->transform(), "galleryCard");
  ui::CreateText(&card->transform(), "galleryTitle",
                 {.text = "My pictures", .fontSize = 44, .color = ui::kInk, .pos = {0, 500}, .size = {500, 70}});
  eng::GameObject* viewer = eng::CreateObject("galleryImage", &card->transform());
  auto* vrt = viewer->AddComponent<eng::RectTransform>();
  vrt->SetSizeDelta({430, 600});
  vrt->SetAnchoredPosition({0, 110});
  gm->galleryImage = viewer->AddComponent<eng::RawImage>();
  eng::ScrollRect* row =
      eng::ui::CreateScrollGrid(&card->transform(), "galleryList", {0, -360}, {600, 200}, {120, 168}, {16, 0}, 1);
  // One row growing to the right from the view's left edge as pictures are
  // added, so the older ones scroll into view; room around the cells for the
  // selected one, which grows by a tenth.
  if (auto* grid = row->content->gameObject().GetComponent<eng::GridLayoutGroup>()) {
    grid->padding = {14, 14, 16, 16};
    grid->constraint = eng::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->fitWidth = true;
  }
  row->content->SetAnchors({0, 1}, {0, 1});
  row->content->SetPivot({0, 1});
  row->content->SetAnchoredPosition({0, 0});
  row->horizontal = true;
  row->vertical = false;
  gm->scrollViewContent = &row->content->transform();
  gm->imageButtonTemplate = [](eng::Transform* content) {
    eng::Button* b = ui::CreateButton(content, "cell", {.size = {120, 168}});
    if (auto* bg = b->gameObject().GetComponent<eng::Image>()) bg->SetColor({1, 1, 1, 0.001f});
    eng::GameObject* pic = eng::CreateObject("thumb", &b->transform());
    pic->AddComponent<eng::RectTransform>()->SetSizeDelta({104, 150});
    pic->AddComponent<eng::RawImage>()->raycastTarget = false;
    eng::Image* frame = ui::CreateImage(&b->transform(), "frame", {.size = {120, 168}});
    frame->type = eng::Image::Type::Sliced;
    frame->raycastTarget = false;
    return b;
  };
  gm->defaultGalleryImage = ui::Sprite("Sprites/minigames/puzzle/full/1");  // a decorated hand to start from
  gm->selectedFrame = ui::Sprite(kSelectedFrame);
  gm->unSelectedFrame = ui::Sprite(kCellFrame);
  gm->mask = ui::Sprite(kThumbMask);
  gm->galleryImageMask = ui::Sprite(kPictureMask);
  gm->backBtn = ui::CreateButton(&card->transform(), "galleryBackBtn",
                                 {.sprite = ui::Sprite(kClose), .pos = {300, 560}, .size = {100, 100}});
  gm->deleteBtn =
      ui::CreateButton(&card->transform(), "galleryDeleteBtn",
                       {.sprite = ui::Sprite(kBin), .pos = {250, -190}, .size = {100, 100}});
  return root;
}

}  // namespace nail
