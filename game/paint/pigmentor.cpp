/*
 * Turns the pointer into paint on one nail's canvas and shows the result. Awake finds the camera
 * and renderer, checks the settings and calls SetUp, which fits the quad, makes the texture and
 * material and clears the pixels; until then Update takes no input. After that HandlePointer casts
 * a ray to find the pixel, stamps there and joins the stamp to the previous sample, and Upload
 * copies the changed rows to the texture. canvas.pixels is the master copy, bottom row first,
 * while the texture is top row first, so copies between the two go through CopyFlipped.
 */
#include "game/paint/pigmentor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_system.h"
#include "game/core/sound_manager.h"

namespace nail {

namespace {

// Rows of a bottom-first buffer into a top-first texture (or back).
void CopyFlipped(const std::uint8_t* src, std::uint8_t* dst, int w, int h, int y0, int rows) {
  // y0 and rows count in the source's order. Row y lands on row h - 1 - y, so with h = 718 row 0
  // goes to 717; the same mapping undoes itself, which is why one function serves both directions.
  // Nothing is bounds-checked here.
  const size_t stride = static_cast<size_t>(w) * 4;
  for (int y = y0; y < y0 + rows; ++y)
    std::memcpy(dst + static_cast<size_t>(h - 1 - y) * stride, src + y * stride, stride);
}

// The result only points into the texture's pixels, so the texture must outlive it.
SourceImage Source(const eng::Texture& t) { return {t.width(), t.height(), t.data()}; }

}  // namespace

Pigmentor::Pigmentor() : Pigmentor(Variant{}) {}

Pigmentor::Pigmentor(Variant v) : variant_(v) {}

// This canvas accepts paint from construction, without waiting for setIsPaintable.
WorkshopPigmentor::WorkshopPigmentor() : Pigmentor(Variant{true, "WorkshopNailDrawingCanvas"}) { isPaintable_ = true; }

void Pigmentor::Awake() {
  if (variant_.workshop) {
    camera_ = eng::Camera::main();
  } else if (eng::GameObject* cam = eng::FindWithTag("MainCamera")) {
    camera_ = cam->GetComponent<eng::Camera>();
  }
  renderer_ = gameObject().GetComponent<eng::QuadRenderer>();
  if (variant_.workshop && renderer_) {
    // The cast holds only while the workshop flag is set for WorkshopPigmentor objects and no
    // others.
    auto* w = static_cast<WorkshopPigmentor*>(this);
    renderer_->SetSortingLayerName(w->sortingLayer);
    renderer_->SetSortingOrder(w->sortingOrder);
  }
  if (!eng::EventSystem::current())
    eng::log::error("The EventSystem object is missing from the scene: the UI will have problems");
  // Validate has to come first: it looks at the material the scene supplied, which SetUp then
  // replaces with a new one, and it settles flags that SetUp reads, such as useCustomBrushes.
  Validate();
  SetUp();
}

// Problems are logged and, where possible, settled by switching a feature off; nothing here stops
// the set-up. A missing camera only means that HitCanvas finds no hit.
void Pigmentor::Validate() {
  if (!camera_) eng::log::error("MainCamera not founded, you must have 1 camera active & tagged as MainCamera");
  if (useCustomBrushes && customBrushes.empty()) {
    eng::log::warn("useCustomBrushes is enabled, but no custombrushes assigned to array, disabling customBrushes");
    useCustomBrushes = false;
  }
  if (useCustomPatterns && customPatterns.empty()) {
    eng::log::warn(
        "useCustomPatterns is enabled, but no customPatterns assigned to array, disabling useCustomPatterns");
    useCustomPatterns = false;
  }
  eng::Material* m = renderer_ && renderer_->material ? renderer_->material.get() : nullptr;
  if (!m || !m->HasProperty(targetTexture))
    eng::log::error("Fatal error: Current shader doesn't have a property: '{}'", targetTexture);
  // Default erasing copies a clearing picture back, so without a texture on the material the
  // eraser falls back to the background colour.
  if ((!m || !m->GetTexture(targetTexture)) && eraserMode == EraserMode::Default) {
    eng::log::error(
        "eraserMode is set to Default, but there is no texture assigned to {}. Setting eraseMode to BackgroundColor",
        targetTexture);
    eraserMode = EraserMode::BackgroundColor;
  }
}

// Can run more than once, as SetCanvasImage calls it again; each run makes a new texture and
// material and starts from blank pixels.
void Pigmentor::SetUp() {
  canvas.RecomputeDiscValues();
  FitQuad();
  canvas.texWidth = 310;
  canvas.texHeight = 718;
  drawingTexture_ = std::make_shared<eng::Texture>(canvas.texWidth, canvas.texHeight, gameObject().name() + "@paint");
  if (renderer_) {
    renderer_->material = std::make_shared<eng::Material>(shader.empty() ? std::string("Sprite") : shader);
    if (mask) renderer_->material->SetTexture("_MaskTex", mask->texture);
    renderer_->material->SetTexture(targetTexture.empty() ? std::string("_MainTex") : targetTexture, drawingTexture_);
  }
  // This fixes the buffer size that the clearing image is allocated from and that the clearing and
  // tinting code checks against.
  canvas.pixels.assign(static_cast<size_t>(canvas.texWidth) * canvas.texHeight * 4, 0);
  if (!customPatterns.empty()) ReadCurrentCustomPattern();
  // The inner max avoids a division by zero, and the outer one keeps the cell at 1 or more because
  // Stamp takes remainders by it: a resolution of 400 would give 310 / 400 = 0.
  gridSize_ = std::max(1, canvas.texWidth / std::max(1, gridResolution));
  if (useCustomBrushes && canvas.drawMode == DrawMode::CustomBrush) ReadCurrentCustomBrush();
  if (debugMode) eng::log::info("Texture resolution:{}x{}", canvas.texWidth, canvas.texHeight);
  if (undoEnabled) undoPixels_.clear();
  // No undo snapshot, as there is no user's work to keep yet. This comes before ReadClearingImage,
  // which reads the drawing texture back and so can pick up the canvas as just cleared.
  ClearImage(false);
  if (readClearingImageAtSetUp) ReadClearingImage();
  // The tint goes into the clearing image first and the canvas is copied from it, so image erasing
  // later restores the same nail-coloured transparent pixels that a fresh canvas has.
  if (clearShowsNailColour && !canvas.clearPixels.empty()) {
    TintTransparentWithNail(canvas.clearPixels);
    canvas.pixels = canvas.clearPixels;
    Upload(true);
  }
  setUp_ = true;
}

// The quad covers the reference nail's picture, grown by the same proportion
// on both axes (canvasSizeAdjustment reference pixels per 730 of width on
// each side), in the canvas object's own space, so it follows the nail as
// the hand moves, turns and zooms.
void Pigmentor::FitQuad() {
  // The baby nail is not shrunk here: a smaller picture inside a nail of the
  // full size would leave its shadow, stickers and designs too large.
  eng::GameObject* ref = variant_.workshop ? nailObject.get() : refNail.get();
  // Without a reference sprite the quad takes the canvas size at 100 pixels to the unit, centred
  // on the object.
  eng::Vec2 size{3.1f, 7.18f}, centre{0, 0};
  auto* sr = ref ? ref->GetComponent<eng::SpriteRenderer>() : nullptr;
  if (sr && sr->sprite()) {
    const eng::Sprite& s = *sr->sprite();
    const eng::Vec2 sz = s.sizeInUnits();
    // Takes a point from the reference's space through the world into this object's space. All
    // four corners go through it, because under rotation any of them may hold the smallest or
    // largest coordinate.
    const eng::Mat4 toLocal = transform().worldToLocal() * ref->transform().localToWorld();
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (float fx : {0.0f, 1.0f})
      for (float fy : {0.0f, 1.0f}) {
        eng::Vec3 p = toLocal.MultiplyPoint({(fx - s.pivot.x) * sz.x, (fy - s.pivot.y) * sz.y, 0});
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
      }
    size = {maxX - minX, maxY - minY};
    centre = {(minX + maxX) / 2, (minY + maxY) / 2};
  }
  // An adjustment of 10 gives 1 + 20 / 730, about 1.027; negative values count as 0, so the quad
  // never shrinks.
  const float grow = 1.0f + 2.0f * std::max(canvasSizeAdjustment, 0.0f) / 730.0f;
  size = size * grow;
  if (variant_.workshop) eng::log::debug("Collider width: {} Collider height: {}", size.x / 2, size.y / 2);
  if (nailObject && rotation != 0) {
    eng::Vec3 e = nailObject->transform().localEulerAngles();
    nailObject->transform().SetLocalEulerAngles({e.x, e.y, e.z + rotation});
  }
  // The pivot is where the object's origin falls within the quad, as a fraction. A centre at x = 1
  // with a width of 4 gives 0.25, so the quad spans -1 to 3.
  const eng::Vec2 pivot{0.5f - centre.x / size.x, 0.5f - centre.y / size.y};
  if (renderer_) {
    renderer_->size = size;
    renderer_->pivot = pivot;
  }
  // The collider takes the same size and pivot as the picture; if they differed, the hit's texture
  // coordinate would point at another pixel than the one under the finger.
  auto* collider = gameObject().GetComponent<eng::QuadCollider>();
  if (!collider) collider = gameObject().AddComponent<eng::QuadCollider>();
  collider->size = size;
  collider->pivot = pivot;
}

void Pigmentor::ReadCurrentCustomPattern() {
  // A bad index or an empty slot is logged and the tile read earlier stays in use.
  if (customPatterns.empty() || selectedPattern < 0 || selectedPattern >= static_cast<int>(customPatterns.size()) ||
      !customPatterns[static_cast<size_t>(selectedPattern)]) {
    eng::log::error("Problem: No custom patterns assigned on {}", gameObject().name());
    return;
  }
  const eng::Texture& t = *customPatterns[static_cast<size_t>(selectedPattern)];
  if (variant_.workshop) {
    canvas.ReadPatternWorkshop(Source(t));
    return;
  }
  int d = canvas.ReadPatternDecorator(Source(t));
  eng::log::debug("***************DeltaY: {}", d);
  eng::log::debug("actual width: {}", t.width());
  eng::log::debug("actual height: {}", t.height());
}

void Pigmentor::ReadCurrentCustomBrush() {
  if (selectedBrush < 0 || selectedBrush >= static_cast<int>(customBrushes.size()) ||
      !customBrushes[static_cast<size_t>(selectedBrush)])
    return;  // nothing to read; the previous brush stays
  canvas.ReadBrush(Source(*customBrushes[static_cast<size_t>(selectedBrush)]));
}

void Pigmentor::Upload(bool whole) {
  textureNeedsUpdate = false;
  // Taken even for a whole upload, so that the pending rectangle is used up and not sent again
  // next time.
  PaintRect r = canvas.TakeChanged();
  if (whole) r = {0, 0, canvas.texWidth, canvas.texHeight};
  if (r.empty() || !drawingTexture_) return;
  CopyToTexture(canvas, r, *drawingTexture_);
  if (variant_.workshop) eng::log::debug("Workshop canvas uploaded {}x{}", r.w, r.h);
}

void Pigmentor::CopyToTexture(const PaintCanvas& c, PaintRect r, eng::Texture& t) {
  // CopyFlipped trusts its sizes, so a texture of other dimensions has to be turned away here.
  if (r.empty() || t.width() != c.texWidth || t.height() != c.texHeight) return;
  // Full-width rows are copied, though only the changed columns are marked dirty. The marked top
  // row is counted from the other end: r.y = 100 and r.h = 20 in a height of 718 give 598.
  CopyFlipped(c.pixels.data(), t.data(), c.texWidth, c.texHeight, r.y, r.h);
  // Texture rows count from the top.
  t.MarkDirty({r.x, c.texHeight - r.y - r.h, r.w, r.h});
}

void Pigmentor::ClearImage(bool updateUndoBuffer) {
  // The snapshot must be taken before any pixel changes, or undo would bring back the cleared
  // canvas.
  if (undoEnabled && updateUndoBuffer) GrabUndoBufferNow();
  if (usingClearingImage) {
    ClearImageWithImage();
    return;
  }
  canvas.Fill(canvas.clearColor);
  if (clearShowsNailColour) TintTransparentWithNail(canvas.pixels);
  Upload(true);
}

// The soft spray moves a pixel's colour a step towards the paint and its
// alpha a smaller step up. On transparent black the colour would start from
// black and a light paint would show as a dark smudge; starting from the bare
// nail's own colour (still fully transparent) it tints from the nail
// towards the paint. Opaque pixels are left as they are.
void Pigmentor::TintTransparentWithNail(std::vector<std::uint8_t>& px) const {
  auto* sr = refNail ? refNail->GetComponent<eng::SpriteRenderer>() : nullptr;
  const eng::Sprite* s = sr ? sr->sprite().get() : nullptr;
  // Without a usable sprite the pixels stay as they are. The size check matters because the loops
  // index px by the canvas's dimensions.
  if (!s || !s->texture || s->rect.empty() || px.size() != canvas.pixels.size()) return;
  const eng::Texture& t = *s->texture;
  const int W = canvas.texWidth, H = canvas.texHeight;
  // Each canvas pixel takes the one sprite texel its scaled position falls on, with no blending.
  // For a sprite 359 rows high on 718 canvas rows, y = 0 gives 717 * 359 / 718 = 358, the sprite's
  // last row, and y = 717 gives its first.
  for (int y = 0; y < H; ++y) {
    // Canvas rows count from the bottom, sprite rows from the top.
    const int sy = s->rect.y + std::clamp((H - 1 - y) * s->rect.h / H, 0, s->rect.h - 1);
    if (sy < 0 || sy >= t.height()) continue;
    for (int x = 0; x < W; ++x) {
      std::uint8_t* p = px.data() + (static_cast<size_t>(y) * W + x) * 4;
      // Only colour is written below and alpha stays 0, so the tint shows only once paint raises
      // the alpha.
      if (p[3] != 0) continue;
      const int sx = s->rect.x + std::clamp(x * s->rect.w / W, 0, s->rect.w - 1);
      if (sx < 0 || sx >= t.width()) continue;
      const std::uint8_t* c = t.data() + (static_cast<size_t>(sy) * t.width() + sx) * 4;
      p[0] = c[0];
      p[1] = c[1];
      p[2] = c[2];
    }
  }
}

void Pigmentor::ClearImageWithImage() {
  // Until a clearing image has been read the sizes differ, and the canvas is left alone.
  if (canvas.clearPixels.size() != canvas.pixels.size()) return;
  canvas.pixels = canvas.clearPixels;
  Upload(true);
}

void Pigmentor::ReadClearingImage() {
  canvas.clearPixels.assign(canvas.pixels.size(), 0);
  eng::Material* m = renderer_ && renderer_->material ? renderer_->material.get() : nullptr;
  eng::TexturePtr bound = m ? m->GetTexture(targetTexture) : nullptr;
  // Another texture of the same size on the material supplies the clearing image by way of the
  // drawing texture. If the material already shows the drawing texture, its present pixels are
  // read instead.
  if (bound && drawingTexture_ && bound != drawingTexture_ && bound->width() == drawingTexture_->width() &&
      bound->height() == drawingTexture_->height()) {
    drawingTexture_->pixels() = bound->pixels();
    drawingTexture_->Apply();
  }
  if (!drawingTexture_) return;
  // Back to the canvas's order, bottom row first.
  CopyFlipped(drawingTexture_->data(), canvas.clearPixels.data(), canvas.texWidth, canvas.texHeight, 0,
              canvas.texHeight);
}

void Pigmentor::GrabUndoBufferNow() {
  // The oldest snapshot is at the front and goes first when the list is full. Each one is a full
  // copy of the pixels, 310 * 718 * 4 = 890,320 bytes, so the limit bounds memory.
  if (undoPixels_.size() >= static_cast<size_t>(maxUndoBuffers)) undoPixels_.erase(undoPixels_.begin());
  undoPixels_.push_back(canvas.pixels);
}

void Pigmentor::DoUndo() {
  if (!undoEnabled || undoPixels_.empty()) return;
  // The newest snapshot replaces the canvas and is then dropped; the state being undone is not
  // kept, so there is no redo.
  canvas.pixels = undoPixels_.back();
  undoPixels_.pop_back();
  Upload(true);
}

// Copies from the canvas's pixels, not from the drawing texture, so strokes still waiting for an
// upload are included and later painting does not alter the result.
eng::TexturePtr Pigmentor::GetCanvasAsTexture() const {
  auto t = std::make_shared<eng::Texture>(canvas.texWidth, canvas.texHeight, gameObject().name() + "@copy");
  CopyFlipped(canvas.pixels.data(), t->data(), canvas.texWidth, canvas.texHeight, 0, canvas.texHeight);
  t->Apply();
  return t;
}

void Pigmentor::SetCanvasImage(eng::TexturePtr texture) {
  if (renderer_ && renderer_->material) renderer_->material->SetTexture(targetTexture, std::move(texture));
  SetUp();
}

void Pigmentor::SetPanZoomMode(bool state) { isZoomingOrPanning_ = state; }

eng::Vec3 Pigmentor::PixelToWorld(int x, int y) const {
  eng::Vec2 size = renderer_ ? renderer_->size : eng::Vec2{1, 1};
  eng::Vec3 s = transform().lossyScale();
  // The result is an offset from the quad's centre, with the object's position and rotation left
  // out: x = 155 of 310 gives 0.
  return {size.x * std::fabs(s.x) * (static_cast<float>(x) / canvas.texWidth - 0.5f),
          size.y * std::fabs(s.y) * (static_cast<float>(y) / canvas.texHeight - 0.5f), 0};
}

void Pigmentor::OnDestroy() {
  StopStrokeSound();
  drawingTexture_.reset();
  canvas.pixels.clear();
  canvas.clearPixels.clear();
  undoPixels_.clear();
}

void Pigmentor::StartStrokeSound() {
  SoundManager* sm = SoundManager::instance.get();
  // Called on every painting frame, so a sound already playing is left to run. If another canvas
  // started it, strokeSound_ stays None here and this canvas will not stop it.
  if (!sm || sm->isBrushSoundPlaying() || sm->isEjectionSoundPlaying()) return;
  // Erasing uses the brush sound even when the draw type is Eject.
  strokeSound_ = canvas.drawType == DrawType::Eject && canvas.drawMode != DrawMode::Eraser ? StrokeSound::Spray
                                                                                           : StrokeSound::Brush;
  if (strokeSound_ == StrokeSound::Spray)
    sm->PlayEjectionSound();
  else
    sm->PlayBrushSound();
}

// The paint sounds loop: the canvas that started one ends it as the finger
// lifts, whatever else happens to the canvas meanwhile.
void Pigmentor::StopStrokeSound() {
  if (strokeSound_ == StrokeSound::None) return;
  if (SoundManager* sm = SoundManager::instance.get()) {
    if (strokeSound_ == StrokeSound::Spray)
      sm->StopEjectionSound();
    else
      sm->StopBrushSound();
  }
  // Reset even when the sound manager is gone, so the next stroke starts from a clean state.
  strokeSound_ = StrokeSound::None;
}

void Pigmentor::OnDisable() { StopStrokeSound(); }

void Pigmentor::Update() {
  // Comes before the early return so that lifting the finger ends the sound even while zooming or
  // panning.
  if (!eng::Input::GetPointer()) StopStrokeSound();
  if (isZoomingOrPanning_ || !setUp_) return;
  if (!enableTouch) HandlePointer();
  if (textureNeedsUpdate) {
    const float now = eng::World::current() ? static_cast<float>(eng::World::current()->time().time) : 0;
    // When it is too soon, both the flag and the changed rectangle stay pending, and a later frame
    // uploads everything painted since.
    if (realTimeTexUpdate || now > nextTextureUpdate_) {
      nextTextureUpdate_ = now + textureUpdateSpeed;
      Upload(false);
    }
  }
}

bool Pigmentor::PointerBlockedByUi() const {
  eng::EventSystem* es = eng::EventSystem::current();
  if (!es) return false;
  // A selected UI object blocks painting too, even when the pointer is no longer over it.
  return !es->RaycastAll(eng::Input::pointerPosition()).empty() || es->IsPointerOverUIObject() ||
         es->currentSelectedGameObject() != nullptr;
}

// uv is written only on success; on false the caller's value is unchanged.
bool Pigmentor::HitCanvas(unsigned layers, eng::Vec2& uv) const {
  eng::Camera* cam = camera_.get();
  if (!cam) return false;
  eng::RaycastHit hit;
  if (!eng::Physics::Raycast(cam->ScreenPointToRay(eng::Input::pointerPosition()), hit, 1e9f, layers)) return false;
  // The nails' quads overlap at their edges: only this canvas's own quad
  // paints it, never a neighbour's that happens to be nearer the camera.
  if (!hit.collider || &hit.collider->gameObject() != &gameObject()) return false;
  uv = hit.textureCoord;
  return true;
}

void Pigmentor::HandlePointer() {
  // A touch that began while the canvas could not listen (a button had just
  // been tapped and was still selected) is still a new touch: it must not
  // be joined to where the last one ended.
  if (eng::Input::GetPointerDown()) newTouch_ = true;
  // This and the returns below leave newTouch_ set, so the first frame that does paint still
  // begins a fresh stroke.
  if (fingerType != activeFinger || !isPaintable_) return;
  // Untouched, there is nothing to paint or join: no need to ask the UI
  // every frame whether it would take the touch.
  if (!eng::Input::GetPointer() && !eng::Input::GetPointerDown()) return;
  if (PointerBlockedByUi()) return;
  if (eng::Input::GetPointer()) {
    eng::Vec2 uv;
    if (!HitCanvas(paintLayerMask, uv)) {
      // Remembered so that coming back onto the nail starts anew, rather than drawing a line from
      // where the finger left.
      wentOutside_ = true;
      return;
    }
    StartStrokeSound();
    // The last sample has to be saved before the new one overwrites it, since JoinStroke draws
    // between the two. On a new touch or re-entry both are made equal just below, which leaves no
    // gap to join.
    pixelUVOld_ = pixelUV_;
    pixelUV_ = {uv.x * static_cast<float>(canvas.texWidth), uv.y * static_cast<float>(canvas.texHeight)};
    if (wentOutside_ || newTouch_) {
      pixelUVOld_ = pixelUV_;
      wentOutside_ = false;
      newTouch_ = false;
    }
    // Fractions are cut off: uv (0.5, 0.5) stamps at (155, 359).
    Stamp(static_cast<int>(pixelUV_.x), static_cast<int>(pixelUV_.y));
    textureNeedsUpdate = true;
  }
  if (eng::Input::GetPointerDown()) {
    eng::Vec2 uv;
    if (HitCanvas(paintLayerMask, uv)) pixelUVOld_ = pixelUV_;
  }
  JoinStroke();
}

void Pigmentor::Stamp(int x, int y) {
  switch (canvas.drawMode) {
    case DrawMode::Default: canvas.DrawCircle(x, y); return;
    case DrawMode::CustomBrush: canvas.DrawCustomBrush(x, y); return;
    case DrawMode::Pattern: canvas.DrawPatternCircle(x, y); return;
    case DrawMode::Emulsion: canvas.DrawEmulsionCircle(x, y); return;
    case DrawMode::ShapeLines:
      // Snapping moves down to a multiple of the cell: with a cell of 4, x = 10 becomes 8.
      if (snapLinesToGrid) {
        x -= x % gridSize_;
        y -= y % gridSize_;
      }
      // The line tool keeps its two ends; no part of the game draws it.
      if (!haveStartedLine_) {
        haveStartedLine_ = true;
        firstClickX_ = x;
        firstClickY_ = y;
      }
      return;
    case DrawMode::Eraser:
      if (eraserMode == EraserMode::Default)
        canvas.EraseWithImage(x, y);
      else
        canvas.EraseWithBackgroundColor(x, y);
      return;
    // Flood fill has no stamp, so it reaches the error below, as would a value outside the
    // enumeration.
    case DrawMode::FloodFill: break;
  }
  eng::log::error("Unknown drawMode");
}

void Pigmentor::JoinStroke() {
  if (!connectBrushStokes || !textureNeedsUpdate) return;
  const float dx = pixelUV_.x - pixelUVOld_.x, dy = pixelUV_.y - pixelUVOld_.y;
  // brushSize is the disc's radius, so stamps no further apart than that already overlap. At 24, a
  // move of (20, 10) is about 22.4 and needs no line, while (20, 20) is about 28.3 and gets one.
  if (std::sqrt(dx * dx + dy * dy) <= static_cast<float>(canvas.brushSize)) return;
  const float x0 = pixelUVOld_.x, y0 = pixelUVOld_.y, x1 = pixelUV_.x, y1 = pixelUV_.y;
  switch (canvas.drawMode) {
    case DrawMode::Default: canvas.DrawLine(x0, y0, x1, y1); break;
    case DrawMode::CustomBrush: canvas.DrawLineWithBrush(x0, y0, x1, y1); break;
    case DrawMode::Pattern: canvas.DrawLineWithPattern(x0, y0, x1, y1); break;
    case DrawMode::Emulsion: canvas.DrawLineWithEmulsion(x0, y0, x1, y1); break;
    case DrawMode::Eraser:
      if (eraserMode == EraserMode::Default)
        canvas.EraseWithImageLine(x0, y0, x1, y1);
      else
        canvas.EraseWithBackgroundColorLine(x0, y0, x1, y1);
      break;
    case DrawMode::FloodFill:
    case DrawMode::ShapeLines: break;
  }
  // The join is now drawn up to the current sample, so the gap is closed and the same stretch is
  // not drawn twice.
  pixelUVOld_ = pixelUV_;
  textureNeedsUpdate = true;
}

}  // namespace nail
