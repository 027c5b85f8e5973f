#pragma once
// Materials carry named textures ("_MainTex", "_MaskTex", ...) and a shader
// name. The "Masked" shader shows the main texture only where the mask is
// opaque; since the software renderer has no custom blending, the picture is
// composited on the CPU, and only the rectangle that changed since the last
// draw is recomposited and uploaded. Shared through std::shared_ptr.
#include <map>
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace eng {

class Material {
 public:
  explicit Material(std::string shader = "Sprite") : shader_(std::move(shader)) {}
  const std::string& shader() const { return shader_; }
  void SetShader(std::string s) { shader_ = std::move(s); }
  bool masked() const { return shader_ == "Masked"; }

  void SetTexture(const std::string& property, TexturePtr texture);
  TexturePtr GetTexture(const std::string& property) const;
  // Whether the shader has a texture property of that name: "_MainTex" (and
  // "_MaskTex" for "Masked") always, any other once something was bound to it.
  bool HasProperty(const std::string& property) const;
  TexturePtr mainTexture() const { return GetTexture("_MainTex"); }
  Color color = Color::White();

  // What is drawn: the main texture, or for "Masked" the composite, brought
  // up to date with the main texture's changes since the last call.
  TexturePtr DisplayTexture();
  // Pixels recomposited so far (for tests and benchmarks).
  std::size_t compositedPixels() const { return composited_; }

 private:
  void Composite(PixelRect r);
  std::string shader_;
  std::map<std::string, TexturePtr> textures_;
  TexturePtr display_;
  const Texture* displayMain_ = nullptr;
  const Texture* displayMask_ = nullptr;
  unsigned long maskVersion_ = 0;
  std::size_t composited_ = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace eng
