/*
 * Passes draw calls on to SDL or, while a Recording is active, writes them down as 32-bit words
 * instead. The free functions write through Recorder, which reads clip, colours and modes back
 * from SDL at the moment of the call, so callers set that state on SDL as usual either way.
 * Recording::Play reads the words through Reader in the same order, so a field added on one side
 * needs its twin on the other. Textures are kept as pointers and must outlive the playback; their
 * pixels are not in the words, which is what pixelsVersion is for.
 */
#include "engine/render/draw_calls.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace eng::DrawCalls {

namespace {
Recording* gActive = nullptr;  // taking calls down instead of drawing them
// Starts at 1, so the 0 that KeptBelow's version fields begin with matches no version yet.
unsigned long gPixelsVersion = 1;

enum Kind : std::uint32_t { kCopy = 1, kCopyEx, kGeometry, kFill, kClear };

template <class T>
std::uint32_t Bits(T v) {
  static_assert(sizeof(T) == 4);
  std::uint32_t u;
  std::memcpy(&u, &v, 4);
  return u;
}
float Float(std::uint32_t u) {
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}
}  // namespace

// Writes calls into the active recording.
struct Recorder {
  explicit Recorder(Recording& into) : rec(into), w(into.words_) {}
  Recording& rec;
  std::vector<std::uint32_t>& w;
  void Put(std::uint32_t v) { w.push_back(v); }
  // Two words, low half first, whatever the pointer size. The value is widened before the shift
  // because shifting a 32-bit uintptr_t by 32 is undefined.
  void Ptr(const void* p) {
    const auto u = reinterpret_cast<std::uintptr_t>(p);
    Put(static_cast<std::uint32_t>(u));
    Put(static_cast<std::uint32_t>(static_cast<std::uint64_t>(u) >> 32));
  }
  // Takes five words even for null, so the layout stays fixed. The leading flag tells null (0 0 0
  // 0 0) from an empty rect at the origin (1 0 0 0 0), which SDL treats differently.
  void Rect(const SDL_Rect* r) {
    Put(r != nullptr);
    Put(r ? Bits(r->x) : 0);
    Put(r ? Bits(r->y) : 0);
    Put(r ? Bits(r->w) : 0);
    Put(r ? Bits(r->h) : 0);
  }
  // What every call draws with: the kind and the clip.
  void Start(SDL_Renderer* r, Kind kind) {
    ++rec.calls_;
    // Noted before the kind is put, so it points at the call's first word. Two Copy calls of 21
    // words each give starts 0 and 21.
    rec.starts_.push_back(w.size());
    Put(kind);
    SDL_Rect clip{};
    const bool on = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
    if (on) SDL_RenderGetClipRect(r, &clip);
    Rect(on ? &clip : nullptr);
  }
  void TextureState(SDL_Texture* tex) {
    Ptr(tex);
    Uint8 cr = 255, cg = 255, cb = 255, ca = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    if (tex) {
      SDL_GetTextureColorMod(tex, &cr, &cg, &cb);
      SDL_GetTextureAlphaMod(tex, &ca);
      SDL_GetTextureBlendMode(tex, &blend);
      SDL_GetTextureScaleMode(tex, &scale);
    }
    // Widened first, since a Uint8 is promoted to int and 255 << 24 does not fit there. Red 255,
    // green 128, blue 0, alpha 255 pack to 0xFF8000FF.
    Put((std::uint32_t(cr) << 24) | (std::uint32_t(cg) << 16) | (std::uint32_t(cb) << 8) | ca);
    Put(static_cast<std::uint32_t>(blend));
    Put(static_cast<std::uint32_t>(scale));
  }
  void DrawState(SDL_Renderer* r) {
    Uint8 cr = 0, cg = 0, cb = 0, ca = 0;
    SDL_GetRenderDrawColor(r, &cr, &cg, &cb, &ca);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(r, &blend);
    Put((std::uint32_t(cr) << 24) | (std::uint32_t(cg) << 16) | (std::uint32_t(cb) << 8) | ca);
    Put(static_cast<std::uint32_t>(blend));
  }
};

int Copy(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect* src, const SDL_Rect* dst) {
  // While recording, the 0 returned means only that the call was noted; an error from SDL would
  // come up in Play, which does not report it.
  if (!gActive) return SDL_RenderCopy(r, tex, src, dst);
  Recorder rec(*gActive);
  rec.Start(r, kCopy);
  rec.TextureState(tex);
  rec.Rect(src);
  rec.Rect(dst);
  return 0;
}

// The turning point is not a parameter: it is nullptr here and in Play, so the picture turns about
// the centre of dst.
int CopyEx(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect* dst, double angle,
           SDL_RendererFlip flip) {
  if (!gActive) return SDL_RenderCopyExF(r, tex, src, dst, angle, nullptr, flip);
  Recorder rec(*gActive);
  rec.Start(r, kCopyEx);
  rec.TextureState(tex);
  rec.Rect(src);
  rec.Put(dst != nullptr);
  for (float f : {dst ? dst->x : 0.0f, dst ? dst->y : 0.0f, dst ? dst->w : 0.0f, dst ? dst->h : 0.0f})
    rec.Put(Bits(f));
  std::uint64_t a;
  std::memcpy(&a, &angle, 8);
  rec.Put(static_cast<std::uint32_t>(a));
  rec.Put(static_cast<std::uint32_t>(a >> 32));
  rec.Put(static_cast<std::uint32_t>(flip));
  return 0;
}

int Geometry(SDL_Renderer* r, SDL_Texture* tex, const SDL_Vertex* vertices, int vertexCount, const int* indices,
             int indexCount) {
  if (!gActive) return SDL_RenderGeometry(r, tex, vertices, vertexCount, indices, indexCount);
  Recorder rec(*gActive);
  rec.Start(r, kGeometry);
  rec.TextureState(tex);
  rec.Put(static_cast<std::uint32_t>(vertexCount));
  // The counts go before the data because Play sizes its arrays from them. A quad of 4 vertices
  // and 6 indices takes 11 + 2 + 20 + 6 = 39 words. The arrays are copied, so the caller may reuse
  // them at once.
  rec.Put(static_cast<std::uint32_t>(indices ? indexCount : 0));
  for (int i = 0; i < vertexCount; ++i) {
    const SDL_Vertex& v = vertices[i];
    rec.Put(Bits(v.position.x));
    rec.Put(Bits(v.position.y));
    rec.Put((std::uint32_t(v.color.r) << 24) | (std::uint32_t(v.color.g) << 16) | (std::uint32_t(v.color.b) << 8) |
            v.color.a);
    rec.Put(Bits(v.tex_coord.x));
    rec.Put(Bits(v.tex_coord.y));
  }
  if (indices)
    for (int i = 0; i < indexCount; ++i) rec.Put(Bits(indices[i]));
  return 0;
}

int FillRect(SDL_Renderer* r, const SDL_Rect* rect) {
  if (!gActive) return SDL_RenderFillRect(r, rect);
  Recorder rec(*gActive);
  rec.Start(r, kFill);
  rec.DrawState(r);
  rec.Rect(rect);
  return 0;
}

// The clip is noted here too, though SDL_RenderClear ignores it, so clears under different clips
// compare as different.
int Clear(SDL_Renderer* r) {
  if (!gActive) return SDL_RenderClear(r);
  Recorder rec(*gActive);
  rec.Start(r, kClear);
  rec.DrawState(r);
  return 0;
}

void NotePixelsChanged() { ++gPixelsVersion; }
unsigned long pixelsVersion() { return gPixelsVersion; }

// Takes over from any recording already active. Until End, the calls above draw nothing.
void Recording::Begin() {
  Reset();
  recording_ = true;
  gActive = this;
}

void Recording::End() {
  recording_ = false;
  // Ending a recording that another has replaced leaves the newer one active.
  if (gActive == this) gActive = nullptr;
}

void Recording::Reset() {
  words_.clear();
  starts_.clear();
  calls_ = 0;
}

// Stops at the first call that differs: A B C against A B D E gives 2.
int Recording::SameCallsAtStart(const Recording& other) const {
  const int n = std::min(calls_, other.calls_);
  for (int i = 0; i < n; ++i) {
    const std::size_t a0 = starts_[i], b0 = other.starts_[i];
    // The last call has no next start, so it runs to the end of the words.
    const std::size_t a1 = i + 1 < calls_ ? starts_[i + 1] : words_.size();
    const std::size_t b1 = i + 1 < other.calls_ ? other.starts_[i + 1] : other.words_.size();
    // The lengths are compared first because std::equal takes its length from this recording alone
    // and could read past the other's end.
    if (a1 - a0 != b1 - b0 || !std::equal(words_.begin() + a0, words_.begin() + a1, other.words_.begin() + b0))
      return i;
  }
  return n;
}

namespace {
// Reads a recording back.
struct Reader {
  const std::vector<std::uint32_t>& w;
  size_t at = 0;
  std::uint32_t Get() { return w[at++]; }
  int Int() { return static_cast<int>(Get()); }
  float F() { return Float(Get()); }
  SDL_Texture* Ptr() {
    const std::uint64_t lo = Get(), hi = Get();
    return reinterpret_cast<SDL_Texture*>(static_cast<std::uintptr_t>(lo | (hi << 32)));
  }
  bool Rect(SDL_Rect& r) {
    const bool has = Get() != 0;
    r.x = Int();
    r.y = Int();
    r.w = Int();
    r.h = Int();
    return has;
  }
  void Rgba(Uint8& r, Uint8& g, Uint8& b, Uint8& a) {
    const std::uint32_t c = Get();
    r = static_cast<Uint8>(c >> 24);
    g = static_cast<Uint8>(c >> 16);
    b = static_cast<Uint8>(c >> 8);
    a = static_cast<Uint8>(c);
  }
};

struct TextureModes {
  SDL_Texture* tex;
  Uint8 r, g, b, a;
  SDL_BlendMode blend;
  SDL_ScaleMode scale;
};
}  // namespace

// Out-of-range bounds are clamped: with 5 calls, 3 to 9 plays 3 and 4, and 4 to 2 plays nothing.
// The render target is not recorded, so the caller sets it first.
void Recording::Play(SDL_Renderer* r, int from, int to) const {
  from = std::clamp(from, 0, calls_);
  to = std::clamp(to, from, calls_);
  Uint8 dr = 0, dg = 0, db = 0, da = 0;
  SDL_GetRenderDrawColor(r, &dr, &dg, &db, &da);
  SDL_BlendMode drawBlend = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(r, &drawBlend);
  std::vector<TextureModes> saved;
  auto setTexture = [&](Reader& in) {
    SDL_Texture* tex = in.Ptr();
    Uint8 cr, cg, cb, ca;
    in.Rgba(cr, cg, cb, ca);
    const auto blend = static_cast<SDL_BlendMode>(in.Get());
    const auto scale = static_cast<SDL_ScaleMode>(in.Get());
    // By now all five words of the texture state are read, so a null texture still leaves the
    // reader at the next field.
    if (!tex) return tex;
    bool known = false;
    for (const TextureModes& m : saved) known = known || m.tex == tex;
    // Saved only at first sight; on a later call the texture already carries modes set by this
    // playback, and saving those would lose the real ones.
    if (!known) {
      TextureModes m{tex, 255, 255, 255, 255, SDL_BLENDMODE_NONE, SDL_ScaleModeNearest};
      SDL_GetTextureColorMod(tex, &m.r, &m.g, &m.b);
      SDL_GetTextureAlphaMod(tex, &m.a);
      SDL_GetTextureBlendMode(tex, &m.blend);
      SDL_GetTextureScaleMode(tex, &m.scale);
      saved.push_back(m);
    }
    SDL_SetTextureColorMod(tex, cr, cg, cb);
    SDL_SetTextureAlphaMod(tex, ca);
    SDL_SetTextureBlendMode(tex, blend);
    SDL_SetTextureScaleMode(tex, scale);
    return tex;
  };
  auto setDraw = [&](Reader& in) {
    Uint8 cr, cg, cb, ca;
    in.Rgba(cr, cg, cb, ca);
    SDL_SetRenderDrawColor(r, cr, cg, cb, ca);
    SDL_SetRenderDrawBlendMode(r, static_cast<SDL_BlendMode>(in.Get()));
  };
  Reader in{words_};
  // starts_ has no entry for calls_ itself, so an empty range at the end must not look one up.
  if (from < calls_) in.at = starts_[from];
  const std::size_t end = to < calls_ ? starts_[to] : words_.size();
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  while (from < to && in.at < end) {
    const auto kind = static_cast<Kind>(in.Get());
    SDL_Rect clip{};
    const bool clipped = in.Rect(clip);
    SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
    SDL_Rect src{}, dst{};
    switch (kind) {
      case kCopy: {
        SDL_Texture* tex = setTexture(in);
        const bool hasSrc = in.Rect(src), hasDst = in.Rect(dst);
        SDL_RenderCopy(r, tex, hasSrc ? &src : nullptr, hasDst ? &dst : nullptr);
        break;
      }
      case kCopyEx: {
        SDL_Texture* tex = setTexture(in);
        const bool hasSrc = in.Rect(src), hasDst = in.Get() != 0;
        SDL_FRect fdst{};
        fdst.x = in.F();
        fdst.y = in.F();
        fdst.w = in.F();
        fdst.h = in.F();
        const std::uint64_t lo = in.Get(), hi = in.Get();
        const std::uint64_t bits = lo | (hi << 32);
        double angle;
        std::memcpy(&angle, &bits, 8);
        const auto flip = static_cast<SDL_RendererFlip>(in.Get());
        SDL_RenderCopyExF(r, tex, hasSrc ? &src : nullptr, hasDst ? &fdst : nullptr, angle, nullptr, flip);
        break;
      }
      case kGeometry: {
        SDL_Texture* tex = setTexture(in);
        const int nv = in.Int(), ni = in.Int();
        vertices.resize(static_cast<size_t>(nv));
        for (SDL_Vertex& v : vertices) {
          v.position.x = in.F();
          v.position.y = in.F();
          in.Rgba(v.color.r, v.color.g, v.color.b, v.color.a);
          v.tex_coord.x = in.F();
          v.tex_coord.y = in.F();
        }
        indices.resize(static_cast<size_t>(ni));
        for (int& i : indices) i = in.Int();
        // Without indices SDL takes the vertices in order, three to a triangle.
        SDL_RenderGeometry(r, tex, vertices.data(), nv, ni > 0 ? indices.data() : nullptr, ni);
        break;
      }
      case kFill: {
        setDraw(in);
        const bool hasRect = in.Rect(dst);
        SDL_RenderFillRect(r, hasRect ? &dst : nullptr);
        break;
      }
      case kClear:
        setDraw(in);
        SDL_RenderClear(r);
        break;
    }
  }
  // Without this, a tint or alpha from the recording would carry over into later draws of the same
  // texture.
  for (const TextureModes& m : saved) {
    SDL_SetTextureColorMod(m.tex, m.r, m.g, m.b);
    SDL_SetTextureAlphaMod(m.tex, m.a);
    SDL_SetTextureBlendMode(m.tex, m.blend);
    SDL_SetTextureScaleMode(m.tex, m.scale);
  }
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawColor(r, dr, dg, db, da);
  SDL_SetRenderDrawBlendMode(r, drawBlend);
}

}  // namespace eng::DrawCalls
