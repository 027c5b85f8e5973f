#pragma once
// The paint canvas on a nail: a pixel buffer shown through a texture on a quad
// over the nail, cut to the nail's outline by a mask. Each frame it turns the
// pointer into pixel coordinates on the quad, stamps with the current mode,
// joins fast strokes with spaced lines, and uploads what changed at most once.
//
// Pigmentor is the decorator's (one per nail, inert until the paint manager
// switches it on); WorkshopPigmentor is the template workshop's single canvas.
// They differ only in the ways listed in Variant.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "game/core/enums.h"
#include "game/paint/paint_canvas.h"

namespace eng {
class Camera;
class EventSystem;
class QuadRenderer;
}  // namespace eng

namespace nail {

class Pigmentor : public eng::Component {
 public:
  struct Variant {
    bool workshop = false;
    const char* canvasTag = "NailDrawingCanvas";
  };

  Pigmentor();

  // Settings (scene values; defaults as constructed).
  eng::Ref<eng::GameObject> nailObject;
  eng::Ref<eng::GameObject> refNail;  // decorator: the nail the quad is measured on
  Finger::Type fingerType = Finger::Type::THUMB;
  Finger::Type activeFinger = Finger::Type::THUMB;
  float canvasSizeAdjustment = 7;
  float rotation = 0;
  eng::SpritePtr mask;
  std::string shader;
  unsigned paintLayerMask = 1;
  bool enableTouch = false;
  bool connectBrushStokes = true;
  bool realTimeTexUpdate = true;
  float textureUpdateSpeed = 0.1f;
  EraserMode eraserMode = EraserMode::BackgroundColor;
  std::string targetTexture;
  bool filterPoint = true;  // the texture's filter mode (point); the software renderer filters as it can
  bool useCustomBrushes = false;
  std::vector<eng::TexturePtr> customBrushes;
  int selectedBrush = 0;
  bool useCustomPatterns = false;
  std::vector<eng::TexturePtr> customPatterns;
  int selectedPattern = 0;
  bool snapLinesToGrid = false;
  int gridResolution = 128;
  bool undoEnabled = false;
  bool debugMode = false;
  // Read the clearing image right after each set-up, so the Default eraser
  // brings back the canvas as it was set up (the bare nail).
  bool readClearingImageAtSetUp = false;
  // Decorator: transparent pixels carry the bare nail's colour (see
  // TintTransparentWithNail), so soft paint tints from the nail.
  bool clearShowsNailColour = false;
  static constexpr int maxUndoBuffers = 10;

  // The pixels and the brush state.
  PaintCanvas canvas;
  bool textureNeedsUpdate = false;

  bool isPaintable() const { return isPaintable_; }
  void setIsPaintable(bool v) { isPaintable_ = v; }

  void SetBrushSize(int newSize) { canvas.SetBrushSize(newSize); }
  void SetPaintColor(Rgba c) { canvas.paintColor = c; }
  void SetDrawModeBrush() { canvas.drawMode = DrawMode::Default; }
  void SetDrawModeFill() { canvas.drawMode = DrawMode::FloodFill; }
  // Picks the brush-image mode (not the line tool): sticker paint relies on it.
  void SetDrawModeShapes() { canvas.drawMode = DrawMode::CustomBrush; }
  void SetDrawModePattern() { canvas.drawMode = DrawMode::Pattern; }
  void SetDrawModeEmulsion() { canvas.drawMode = DrawMode::Emulsion; }
  void SetDrawModeEraser() { canvas.drawMode = DrawMode::Eraser; }
  void SetCustomPattern(std::vector<eng::TexturePtr> list) { customPatterns = std::move(list); }
  void ReadCurrentCustomPattern();
  void ReadCurrentCustomBrush();
  void ClearImage() { ClearImage(true); }
  void ClearImage(bool updateUndoBuffer);
  void ClearImageWithImage();
  void ReadClearingImage();
  void GrabUndoBufferNow();
  void DoUndo();
  // A new texture holding the current picture (rows from the top); the caller keeps it.
  eng::TexturePtr GetCanvasAsTexture() const;
  void SetCanvasImage(eng::TexturePtr texture);
  void SetPanZoomMode(bool state);
  int SnapToGrid(int val) const { return val - (val % gridSize_); }
  eng::Vec3 PixelToWorld(int x, int y) const;

  // The texture the canvas draws into (rows from the top, as the renderer wants).
  const eng::TexturePtr& drawingTexture() const { return drawingTexture_; }
  int gridSize() const { return gridSize_; }
  size_t undoCount() const { return undoPixels_.size(); }
  bool usingClearingImage = false;

  // Copies the changed rows `r` of a canvas (row 0 at the bottom) into a
  // texture of the same size (rows from the top) and marks them for upload.
  static void CopyToTexture(const PaintCanvas& c, PaintRect r, eng::Texture& t);

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  explicit Pigmentor(Variant v);
  Variant variant_;
  bool isPaintable_ = false;

 private:
  void Validate();
  void SetUp();
  void FitQuad();
  void HandlePointer();
  bool PointerBlockedByUi() const;
  bool HitCanvas(unsigned layers, eng::Vec2& uv) const;
  void Stamp(int x, int y);
  void JoinStroke();
  void Upload(bool whole);
  void TintTransparentWithNail(std::vector<std::uint8_t>& pixels) const;
  void StartStrokeSound();
  void StopStrokeSound();

  eng::Ref<eng::Camera> camera_;
  eng::Ref<eng::QuadRenderer> renderer_;
  eng::TexturePtr drawingTexture_;
  std::vector<std::vector<std::uint8_t>> undoPixels_;
  eng::Vec2 pixelUV_, pixelUVOld_;
  bool wentOutside_ = false;
  bool newTouch_ = false;
  float nextTextureUpdate_ = 0;
  int gridSize_ = 10;
  bool haveStartedLine_ = false;
  int firstClickX_ = 0, firstClickY_ = 0;
  bool isZoomingOrPanning_ = false;
  bool setUp_ = false;
  enum class StrokeSound { None, Brush, Spray };
  StrokeSound strokeSound_ = StrokeSound::None;  // the looping sound this canvas started
};

class WorkshopPigmentor : public Pigmentor {
 public:
  WorkshopPigmentor();
  std::string sortingLayer = "Workshop";
  int sortingOrder = 7;
};

}  // namespace nail
