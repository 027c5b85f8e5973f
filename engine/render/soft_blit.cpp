#include "engine/render/soft_blit.h"

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <cstdlib>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/direct_raster.h"
#include "engine/render/graphics.h"

namespace eng {

namespace {

// Copies this big (in pixels) bypass the cache.
constexpr long kStreamFrom = 250000;
// Stretched copies up to this big (in pixels) go through a scratch
// picture; bigger ones are left to SDL.
constexpr long kMaxScratchPixels = 1 << 20;
// The scratch picture kept between draws is at most this big (1 MiB).
constexpr long kKeptScratchPixels = 1 << 18;

// x / 255 rounded down, for x up to 255 * 255.
inline std::uint32_t Div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// SDL's blend of one unmodulated pixel: each term scaled by a / 256 and
// rounded down on its own (the alpha channel's own term by 255 / 256); a
// clear pixel leaves what is there, an opaque one replaces it.
inline std::uint32_t BlendPixel(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  const std::uint32_t ia = 255 - a;
  const std::uint32_t rb = ((((s & 0x00FF00FFu) * a) >> 8) & 0x00FF00FFu) + ((((d & 0x00FF00FFu) * ia) >> 8) & 0x00FF00FFu);
  const std::uint32_t g = ((((s >> 8) & 255) * a) >> 8) + ((((d >> 8) & 255) * ia) >> 8);
  const std::uint32_t al = ((a * 255) >> 8) + (((d >> 24) * ia) >> 8);
  return rb | (g << 8) | (al << 24);
}

// SDL's blend of one pixel with colour or alpha modulation: the source
// modulated, premultiplied by its alpha, then laid over what is there, each
// step divided by 255 and rounded down.
inline std::uint32_t BlendModulated(std::uint32_t s, std::uint32_t d, const BlitMods& m, bool colourMod,
                                    bool alphaMod) {
  std::uint32_t sa = s >> 24;
  if (alphaMod) sa = Div255(sa * m.a);
  if (sa == 0) return d;
  std::uint32_t sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255;
  if (colourMod) {
    sr = Div255(sr * m.r);
    sg = Div255(sg * m.g);
    sb = Div255(sb * m.b);
  }
  if (sa == 255) return 0xFF000000u | (sr << 16) | (sg << 8) | sb;
  sr = Div255(sr * sa);
  sg = Div255(sg * sa);
  sb = Div255(sb * sa);
  const std::uint32_t ia = 255 - sa;
  const std::uint32_t dr = sr + Div255(ia * ((d >> 16) & 255));
  const std::uint32_t dg = sg + Div255(ia * ((d >> 8) & 255));
  const std::uint32_t db = sb + Div255(ia * (d & 255));
  const std::uint32_t da = sa + Div255(ia * (d >> 24));
  return (da << 24) | (dr << 16) | (dg << 8) | db;
}

#if defined(__SSE2__)
inline __m128i Select(__m128i mask, __m128i a, __m128i b) {
  return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

// BlendPixel on two pixels widened to 16-bit lanes.
inline __m128i BlendWide(__m128i s, __m128i d) {
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  const __m128i alphaLanes = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
  const __m128i srcScale = _mm_or_si128(a, alphaLanes);  // a, or 255 for the alpha channel
  const __m128i dstScale = _mm_xor_si128(a, _mm_set1_epi16(0xFF));
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, srcScale), 8),
                       _mm_srli_epi16(_mm_mullo_epi16(d, dstScale), 8));
}

void BlendRow(std::uint32_t* out, const std::uint32_t* in, int n) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(255);
  int x = 0;
  for (; x + 4 <= n; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    const int clearBits = _mm_movemask_epi8(clear);
    if (clearBits == 0xFFFF) continue;
    const __m128i solid = _mm_cmpeq_epi32(alpha, opaque);
    if (_mm_movemask_epi8(solid) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
    const __m128i lo = BlendWide(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = BlendWide(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    __m128i r = Select(solid, s, _mm_packus_epi16(lo, hi));
    if (clearBits) r = Select(clear, d, r);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), r);
  }
  for (; x < n; ++x) out[x] = BlendPixel(in[x], out[x]);
}
// A row copied with stores that go around the cache: a screenful copied
// in (a backdrop) would otherwise first read every line it overwrites.
void StreamRow(std::uint32_t* out, const std::uint32_t* in, int n) {
  int x = 0;
  for (; x < n && (reinterpret_cast<std::uintptr_t>(out + x) & 15) != 0; ++x) out[x] = in[x];
  for (; x + 16 <= n; x += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x + 4));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x + 8));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x + 12));
    _mm_stream_si128(reinterpret_cast<__m128i*>(out + x), a);
    _mm_stream_si128(reinterpret_cast<__m128i*>(out + x + 4), b);
    _mm_stream_si128(reinterpret_cast<__m128i*>(out + x + 8), c);
    _mm_stream_si128(reinterpret_cast<__m128i*>(out + x + 12), d);
  }
  for (; x < n; ++x) out[x] = in[x];
}
void StreamDone() { _mm_sfence(); }
#else
void StreamRow(std::uint32_t* out, const std::uint32_t* in, int n) { std::memcpy(out, in, static_cast<size_t>(n) * 4); }
void StreamDone() {}
void BlendRow(std::uint32_t* out, const std::uint32_t* in, int n) {
  for (int x = 0; x < n; ++x) out[x] = BlendPixel(in[x], out[x]);
}
#endif

#if defined(__SSE2__)
// x / 255 rounded down on 16-bit lanes, for x up to 255 * 255.
inline __m128i Div255Lanes(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// BlendModulated on two pixels widened to 16-bit lanes. `colour` holds the
// colour mods (255 in the alpha lanes), `alpha` the alpha mod in every lane.
// The clear and opaque cases need no branch: a clear source scales to
// nothing over the screen scaled by 255 / 255, an opaque one replaces it.
template <bool kColourMod, bool kAlphaMod>
inline __m128i BlendModulatedWide(__m128i s, __m128i d, __m128i colour, __m128i alpha) {
  __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
  if constexpr (kAlphaMod) a = Div255Lanes(_mm_mullo_epi16(a, alpha));
  __m128i c = s;
  if constexpr (kColourMod) c = Div255Lanes(_mm_mullo_epi16(c, colour));
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  // Colour lanes premultiplied; the alpha lane is the modulated alpha itself.
  c = Select(alphaLanes, a, Div255Lanes(_mm_mullo_epi16(c, a)));
  const __m128i under = Div255Lanes(_mm_mullo_epi16(d, _mm_xor_si128(a, _mm_set1_epi16(0xFF))));
  return _mm_add_epi16(c, under);
}

template <bool kColourMod, bool kAlphaMod>
void BlendModulatedRowWide(std::uint32_t* out, const std::uint32_t* in, int n, const BlitMods& m) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i colour = _mm_set_epi16(255, m.r, m.g, m.b, 255, m.r, m.g, m.b);
  const __m128i alpha = _mm_set1_epi16(m.a);
  int x = 0;
  for (; x + 4 <= n; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
    // Clear pixels stay clear whatever the mods.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero)) == 0xFFFF) continue;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
    const __m128i lo =
        BlendModulatedWide<kColourMod, kAlphaMod>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), colour, alpha);
    const __m128i hi =
        BlendModulatedWide<kColourMod, kAlphaMod>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), colour, alpha);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(lo, hi));
  }
  for (; x < n; ++x)
    if (in[x] >= 0x01000000u) out[x] = BlendModulated(in[x], out[x], m, kColourMod, kAlphaMod);
}
#endif

void BlendModulatedRow(std::uint32_t* out, const std::uint32_t* in, int n, const BlitMods& m) {
  const bool colourMod = (m.r & m.g & m.b) != 255, alphaMod = m.a != 255;
#if defined(__SSE2__)
  if (colourMod && alphaMod) return BlendModulatedRowWide<true, true>(out, in, n, m);
  if (colourMod) return BlendModulatedRowWide<true, false>(out, in, n, m);
  return BlendModulatedRowWide<false, true>(out, in, n, m);
#endif
  for (int x = 0; x < n; ++x) {
    // Clear pixels stay clear whatever the mods.
    if (in[x] < 0x01000000u) continue;
    out[x] = BlendModulated(in[x], out[x], m, colourMod, alphaMod);
  }
}

}  // namespace

bool Blit1to1(SDL_Surface* target, const SDL_Rect* clip, const void* pixels, int pitch, int width, int height,
              const SDL_Rect& src, int dx, int dy, bool blend, BlitMods mods) {
  if (!target || !pixels || target->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  if (!blend && mods.any()) return false;
  // Clipped as SDL_BlitSurface clips: the source to the picture, then the
  // target to its clip rectangle (itself within the surface).
  int sx = src.x, sy = src.y, w = src.w, h = src.h;
  if (sx < 0) {
    w += sx;
    dx -= sx;
    sx = 0;
  }
  w = std::min(w, width - sx);
  if (sy < 0) {
    h += sy;
    dy -= sy;
    sy = 0;
  }
  h = std::min(h, height - sy);
  int cx0 = 0, cy0 = 0, cx1 = target->w, cy1 = target->h;
  if (clip) {
    cx0 = std::max(cx0, clip->x);
    cy0 = std::max(cy0, clip->y);
    cx1 = std::min(cx1, clip->x + clip->w);
    cy1 = std::min(cy1, clip->y + clip->h);
  }
  if (cx0 > dx) {
    w -= cx0 - dx;
    sx += cx0 - dx;
    dx = cx0;
  }
  w = std::min(w, cx1 - dx);
  if (cy0 > dy) {
    h -= cy0 - dy;
    sy += cy0 - dy;
    dy = cy0;
  }
  h = std::min(h, cy1 - dy);
  if (w <= 0 || h <= 0) return true;
  if (blend && mods.a == 0) return true;  // all clear after the alpha mod: nothing changes

  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  auto* outBase = static_cast<std::uint8_t*>(target->pixels) + static_cast<size_t>(dy) * target->pitch + dx * 4;
  const auto* inBase = static_cast<const std::uint8_t*>(pixels) + static_cast<size_t>(sy) * pitch + sx * 4;
  const int outPitch = target->pitch;
  const bool modulated = mods.any();
  const bool streamed = !blend && static_cast<long>(w) * h >= kStreamFrom;
  ForRowBands(0, h, static_cast<long>(w) * h, [&](int rowStart, int rowEnd) {
    for (int y = rowStart; y < rowEnd; ++y) {
      auto* out = reinterpret_cast<std::uint32_t*>(outBase + static_cast<size_t>(y) * outPitch);
      const auto* in = reinterpret_cast<const std::uint32_t*>(inBase + static_cast<size_t>(y) * pitch);
      if (!blend && streamed)
        StreamRow(out, in, w);
      else if (!blend)
        std::memcpy(out, in, static_cast<size_t>(w) * 4);
      else if (modulated)
        BlendModulatedRow(out, in, w, mods);
      else
        BlendRow(out, in, w);
    }
    if (streamed) StreamDone();
  });
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  return true;
}

namespace {

// Stretched copies kept between draws: at most this many pixels in all
// (2 MiB), each of a picture at rest.
constexpr long kKeptCopiesPixels = 1 << 19;
constexpr int kKeptCopies = 12;
// A kept copy no draw used for this many frames goes.
constexpr unsigned long kKeptCopyIdleFrames = 30;

struct KeptCopy {
  const void* pixels = nullptr;
  int pitch = 0, width = 0, height = 0;
  SDL_Rect src{};
  unsigned long version = 0;
  unsigned long usedFrame = 0;
  int w = 0, h = 0;             // the size last asked for
  SDL_Surface* copy = nullptr;  // w x h; none while the picture changes size
};

std::vector<KeptCopy>& keptCopies() {
  static std::vector<KeptCopy> kept;  // main thread only, like the renderer
  return kept;
}

long KeptCopiesPixels() {
  long n = 0;
  for (const KeptCopy& k : keptCopies())
    if (k.copy) n += static_cast<long>(k.w) * k.h;
  return n;
}

void DropIdleCopies(unsigned long now) {
  auto& kept = keptCopies();
  for (auto it = kept.begin(); it != kept.end();) {
    if (now - it->usedFrame > kKeptCopyIdleFrames) {
      if (it->copy) SDL_FreeSurface(it->copy);
      it = kept.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

void ReleaseStretchedCopies() {
  for (KeptCopy& k : keptCopies())
    if (k.copy) SDL_FreeSurface(k.copy);
  keptCopies().clear();
  keptCopies().shrink_to_fit();
}

bool BlitStretched(SDL_Surface* target, const SDL_Rect* clip, void* pixels, int pitch, int width, int height,
                   const SDL_Rect& src, const SDL_Rect& dst, bool blend, BlitMods mods, unsigned long version) {
  if (!target || !pixels || target->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  if (!blend && mods.any()) return false;
  if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return true;
  if (src.x < 0 || src.y < 0 || src.x + src.w > width || src.y + src.h > height) return false;
  if (static_cast<long>(dst.w) * dst.h > kMaxScratchPixels) return false;
  // On the target, SDL stretches straight into it, clipped to the clip
  // rectangle by scaling the source rectangle: only a clip that leaves the
  // whole copy is the same as stretching first. Reaching off the target,
  // SDL stretches into a picture of its own first, as here.
  const bool onTarget = dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= target->w && dst.y + dst.h <= target->h;
  if (onTarget && clip &&
      (dst.x < clip->x || dst.y < clip->y || dst.x + dst.w > clip->x + clip->w || dst.y + dst.h > clip->y + clip->h))
    return false;
  if (version != 0) {
    // A picture at rest, drawn at the size it had before: its stretched
    // pixels are the same as last time.
    const unsigned long now = Graphics::frameNumber();
    DropIdleCopies(now);
    auto& kept = keptCopies();
    auto same = std::find_if(kept.begin(), kept.end(), [&](const KeptCopy& k) {
      return k.pixels == pixels && k.pitch == pitch && k.width == width && k.height == height && k.src.x == src.x &&
             k.src.y == src.y && k.src.w == src.w && k.src.h == src.h;
    });
    KeptCopy* entry = nullptr;
    const bool roomFor = KeptCopiesPixels() + static_cast<long>(dst.w) * dst.h <= kKeptCopiesPixels;
    if (same != kept.end() && (same->w != dst.w || same->h != dst.h)) {
      // Changing size (a pulse): stretched afresh each draw, nothing kept
      // until it holds one size for two draws.
      if (same->copy) SDL_FreeSurface(same->copy);
      same->copy = nullptr;
      same->w = dst.w;
      same->h = dst.h;
      same->usedFrame = now;
    } else if (same != kept.end() && same->copy) {
      entry = &*same;
    } else if (same != kept.end() && roomFor) {
      same->copy = SDL_CreateRGBSurfaceWithFormat(0, dst.w, dst.h, 32, SDL_PIXELFORMAT_ARGB8888);
      same->version = 0;
      if (same->copy) entry = &*same;
    } else if (same == kept.end() && static_cast<int>(kept.size()) < kKeptCopies && roomFor) {
      if (SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, dst.w, dst.h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        kept.push_back({pixels, pitch, width, height, src, 0, now, dst.w, dst.h, copy});
        entry = &kept.back();
      }
    }
    if (entry) {
      entry->usedFrame = now;
      if (entry->version != version) {
        SDL_Surface* picture =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
        if (!picture) return false;
        SDL_Rect from = src, to{0, 0, dst.w, dst.h};
        const bool stretched = SDL_SoftStretchLinear(picture, &from, entry->copy, &to) == 0;
        SDL_FreeSurface(picture);
        entry->version = stretched ? version : 0;
        if (!stretched) return false;
      }
      return Blit1to1(target, clip, entry->copy->pixels, entry->copy->pitch, dst.w, dst.h, {0, 0, dst.w, dst.h},
                      dst.x, dst.y, blend, mods);
    }
  }
  // Small stretched copies (a pulsing button) reuse one kept scratch
  // picture; a bigger one gets a picture of its own for this draw, as SDL
  // gives it, so the kept one never grows to the largest copy ever made.
  static SDL_Surface* kept = nullptr;  // main thread only, like the renderer
  SDL_Surface* scratch = nullptr;
  const int keptW = std::max(dst.w, kept ? kept->w : 0), keptH = std::max(dst.h, kept ? kept->h : 0);
  if (kept && kept->w >= dst.w && kept->h >= dst.h) {
    scratch = kept;
  } else if (static_cast<long>(keptW) * keptH <= kKeptScratchPixels) {
    if (kept) SDL_FreeSurface(kept);
    kept = scratch = SDL_CreateRGBSurfaceWithFormat(0, keptW, keptH, 32, SDL_PIXELFORMAT_ARGB8888);
  } else {
    scratch = SDL_CreateRGBSurfaceWithFormat(0, dst.w, dst.h, 32, SDL_PIXELFORMAT_ARGB8888);
  }
  if (!scratch) return false;
  struct OwnPicture {
    SDL_Surface* surface;
    ~OwnPicture() {
      if (surface != kept) SDL_FreeSurface(surface);
    }
  } own{scratch};
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  if (!picture) return false;
  SDL_Rect from = src, to{0, 0, dst.w, dst.h};
  const bool stretched = SDL_SoftStretchLinear(picture, &from, scratch, &to) == 0;
  SDL_FreeSurface(picture);
  if (!stretched) return false;
  return Blit1to1(target, clip, scratch->pixels, scratch->pitch, dst.w, dst.h, {0, 0, dst.w, dst.h}, dst.x, dst.y,
                  blend, mods);
}

}  // namespace eng
