#include "engine/render/direct_raster.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/graphics.h"
#include "engine/render/soft_blit.h"

namespace eng {

namespace {

constexpr std::uint32_t kRB = 0x00FF00FFu;

// a + (b - a) * f / 256 on two packed 8-bit channels at once.
inline std::uint32_t LerpPair(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
  return ((a * (256 - f) + b * f) >> 8) & kRB;
}

inline std::uint32_t Bilinear(const std::uint32_t* row0, const std::uint32_t* row1, int x0, int x1, std::uint32_t fx,
                              std::uint32_t fy) {
  std::uint32_t a = row0[x0], b = row0[x1], c = row1[x0], d = row1[x1];
  if ((a | b | c | d) == 0) return 0;
  std::uint32_t rbTop = LerpPair(a & kRB, b & kRB, fx), agTop = LerpPair((a >> 8) & kRB, (b >> 8) & kRB, fx);
  std::uint32_t rbBot = LerpPair(c & kRB, d & kRB, fx), agBot = LerpPair((c >> 8) & kRB, (d >> 8) & kRB, fx);
  return LerpPair(rbTop, rbBot, fy) | (LerpPair(agTop, agBot, fy) << 8);
}

// Premultiplied "over": dst = src + dst * (1 - srcA).
inline std::uint32_t Over(std::uint32_t src, std::uint32_t dst) {
  std::uint32_t inv = 255 - (src >> 24);
  std::uint32_t rb = ((dst & kRB) * inv + 0x00800080u) >> 8 & kRB;
  std::uint32_t ag = (((dst >> 8) & kRB) * inv + 0x00800080u) >> 8 & kRB;
  std::uint32_t out = (rb | (ag << 8));
  // Channels are premultiplied, so the sums stay within 255.
  return out + src;
}

inline std::uint32_t Tint(std::uint32_t c, std::uint32_t tr, std::uint32_t tg, std::uint32_t tb, std::uint32_t ta) {
  std::uint32_t a = (c >> 24) * ta >> 8, r = ((c >> 16) & 255) * tr >> 8, g = ((c >> 8) & 255) * tg >> 8,
                b = (c & 255) * tb >> 8;
  // Keep premultiplied colour within alpha after rounding.
  r = std::min(r, a);
  g = std::min(g, a);
  b = std::min(b, a);
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// One row of a quad's texels: where sampling starts in the source (16.16,
// texel centres at .5), how it steps per target pixel, and the tint.
struct SampleSpan {
  const std::uint32_t* texels;
  int tw, sx, sy, sw, sh;
  std::int64_t u, v, du, dv;
  std::uint32_t tr, tg, tb, ta;
};

// One pixel sampled bilinearly from columns x0, x1 of rows row0, row1 at
// (u, v) in 16.16, tinted when asked.
template <bool kTinted>
inline std::uint32_t SampleAt(const SampleSpan& p, const std::uint32_t* row0, const std::uint32_t* row1, int x0, int x1,
                              std::int64_t u, std::int64_t v) {
  const std::uint32_t fx = static_cast<std::uint32_t>(u >> 8) & 255, fy = static_cast<std::uint32_t>(v >> 8) & 255;
  std::uint32_t s = Bilinear(row0, row1, x0, x1, fx, fy);
  if constexpr (kTinted) s = Tint(s, p.tr, p.tg, p.tb, p.ta);
  return s;
}

template <bool kKeep>
inline void Put(std::uint32_t s, std::uint32_t* out) {
  if constexpr (kKeep) {
    *out = s;
  } else {
    const std::uint32_t sa = s >> 24;
    if (sa == 0) return;
    *out = sa == 255 ? s : Over(s, *out);
  }
}

// Ceiling of n / d for d > 0.
inline std::int64_t CeilDiv(std::int64_t n, std::int64_t d) { return n >= 0 ? (n + d - 1) / d : -((-n) / d); }

// Narrows [ks, ke) to the steps k where lo <= v0 + k * dv < hi.
inline void KeepInside(std::int64_t v0, std::int64_t dv, std::int64_t lo, std::int64_t hi, int& ks, int& ke) {
  std::int64_t first = ks, end = ke;
  if (dv == 0) {
    if (v0 < lo || v0 >= hi) end = first;
  } else if (dv > 0) {
    first = std::max(first, CeilDiv(lo - v0, dv));
    end = std::min(end, CeilDiv(hi - v0, dv));
  } else {
    first = std::max(first, CeilDiv(v0 - hi + 1, -dv));
    end = std::min(end, CeilDiv(v0 - lo + 1, -dv));
  }
  ks = static_cast<int>(std::clamp<std::int64_t>(first, ks, ke));
  ke = static_cast<int>(std::clamp<std::int64_t>(end, ks, ke));
}

#if defined(__SSE2__)
// The same arithmetic on 16-bit lanes, one channel a lane (every product
// and sum stays below 65536, so each lane gives the very byte the packed
// pairs give).

// Lanes 0-3 w0, lanes 4-7 w1.
inline __m128i LaneWeights(std::uint32_t w0, std::uint32_t w1) {
  const __m128i x = _mm_cvtsi32_si128(static_cast<int>(w0 | (w1 << 16)));
  return _mm_shuffle_epi32(_mm_unpacklo_epi16(x, x), _MM_SHUFFLE(1, 1, 0, 0));
}

// One pixel's bilinear sample from the 2 x 2 block at `row0` (the next row
// `stride` words on), its channels in lanes 0-3.
inline __m128i BilinearLanes(const std::uint32_t* row0, int stride, std::int64_t u, std::int64_t v) {
  const __m128i zero = _mm_setzero_si128();
  const std::uint32_t fx = static_cast<std::uint32_t>(u >> 8) & 255, fy = static_cast<std::uint32_t>(v >> 8) & 255;
  const __m128i wx = LaneWeights(256 - fx, fx);
  const __m128i ab = _mm_mullo_epi16(
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row0)), zero), wx);
  const __m128i cd = _mm_mullo_epi16(
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row0 + stride)), zero), wx);
  // Lanes 0-3 the top row's lerp, 4-7 the bottom row's.
  const __m128i rows = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(ab, cd), _mm_unpackhi_epi64(ab, cd)), 8);
  const __m128i r = _mm_mullo_epi16(rows, LaneWeights(256 - fy, fy));
  return _mm_srli_epi16(_mm_add_epi16(r, _mm_srli_si128(r, 8)), 8);
}

// Inside pixels two at a time (steps k..end of the row); returns the first
// step left for one at a time, with u and v moved on to it.
template <bool kTinted, bool kKeep>
int SampleInsidePairs(const SampleSpan& p, std::uint32_t* out, int k, int end, std::int64_t& u, std::int64_t& v) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i tint = _mm_setr_epi16(static_cast<short>(p.tb), static_cast<short>(p.tg), static_cast<short>(p.tr),
                                      static_cast<short>(p.ta), static_cast<short>(p.tb), static_cast<short>(p.tg),
                                      static_cast<short>(p.tr), static_cast<short>(p.ta));
  const __m128i c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
  for (; k + 1 < end; k += 2) {
    const std::uint32_t* r0 = p.texels + static_cast<size_t>(v >> 16) * p.tw + (u >> 16);
    const __m128i s0 = BilinearLanes(r0, p.tw, u, v);
    u += p.du;
    v += p.dv;
    const std::uint32_t* r1 = p.texels + static_cast<size_t>(v >> 16) * p.tw + (u >> 16);
    const __m128i s1 = BilinearLanes(r1, p.tw, u, v);
    u += p.du;
    v += p.dv;
    __m128i s = _mm_unpacklo_epi64(s0, s1);
    auto alphas = [](__m128i x) {
      return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    };
    if constexpr (kTinted) {
      s = _mm_srli_epi16(_mm_mullo_epi16(s, tint), 8);
      s = _mm_min_epi16(s, alphas(s));  // colour within alpha
    }
    auto* dst = reinterpret_cast<__m128i*>(out + k);
    if constexpr (kKeep) {
      _mm_storel_epi64(dst, _mm_packus_epi16(s, zero));
    } else {
      const __m128i a = alphas(s);
      const __m128i d8 = _mm_loadl_epi64(dst);
      const __m128i d = _mm_unpacklo_epi8(d8, zero);
      // dst * (255 - a) / 256 rounded, plus the sample: an opaque sample
      // gives itself, a clear one leaves what is there.
      const __m128i over =
          _mm_add_epi16(_mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(c255, a)), c128), 8), s);
      const __m128i clear = _mm_packs_epi16(_mm_cmpeq_epi16(a, zero), zero);
      const __m128i blended = _mm_packus_epi16(over, zero);
      _mm_storel_epi64(dst, _mm_or_si128(_mm_and_si128(clear, d8), _mm_andnot_si128(clear, blended)));
    }
  }
  return k;
}
#endif

// Kept samples blended over `count` pixels of the target.
void BlendRow(const std::uint32_t* in, std::uint32_t* out, int count) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128);
  const __m128i opaque = _mm_set1_epi32(255);
  auto over = [&](__m128i s, __m128i d) {  // two pixels on 16-bit lanes
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    return _mm_add_epi16(_mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(c255, a)), c128), 8), s);
  };
  for (; x + 4 <= count; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
    const __m128i a = _mm_srli_epi32(s, 24);
    const __m128i clear = _mm_cmpeq_epi32(a, zero);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
    auto* dst = reinterpret_cast<__m128i*>(out + x);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, opaque)) == 0xFFFF) {
      _mm_storeu_si128(dst, s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(dst);
    const __m128i blended = _mm_packus_epi16(over(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                             over(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    _mm_storeu_si128(dst, _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, blended)));
  }
#endif
  for (; x < count; ++x) Put<false>(in[x], out + x);
}

// Samples `count` pixels of a row bilinearly (clamped to the source rect),
// tints them when asked, and writes them to `out` (kept samples) or blends
// them over it. Where the whole 2 x 2 block lies inside the source (most of
// a row), no clamping is needed.
template <bool kTinted, bool kKeep>
void SampleRow(const SampleSpan& p, std::uint32_t* out, int count) {
  const int xMax = p.sx + p.sw - 1, yMax = p.sy + p.sh - 1;
  auto clamped = [&](int k) {
    const std::int64_t u = p.u + p.du * k, v = p.v + p.dv * k;
    const int ux = static_cast<int>(u >> 16), vy = static_cast<int>(v >> 16);
    const int cx0 = std::clamp(ux, p.sx, xMax), cx1 = std::clamp(ux + 1, p.sx, xMax);
    const int cy0 = std::clamp(vy, p.sy, yMax), cy1 = std::clamp(vy + 1, p.sy, yMax);
    Put<kKeep>(SampleAt<kTinted>(p, p.texels + static_cast<size_t>(cy0) * p.tw,
                                 p.texels + static_cast<size_t>(cy1) * p.tw, cx0, cx1, u, v),
               out + k);
  };
  int ks = 0, ke = count;
  KeepInside(p.u, p.du, static_cast<std::int64_t>(p.sx) << 16, static_cast<std::int64_t>(xMax) << 16, ks, ke);
  KeepInside(p.v, p.dv, static_cast<std::int64_t>(p.sy) << 16, static_cast<std::int64_t>(yMax) << 16, ks, ke);
  if (ks >= ke) ks = ke = count;
  for (int k = 0; k < ks; ++k) clamped(k);
  std::int64_t u = p.u + p.du * ks, v = p.v + p.dv * ks;
  int k = ks;
#if defined(__SSE2__)
  k = SampleInsidePairs<kTinted, kKeep>(p, out, k, ke, u, v);
#endif
  for (; k < ke; ++k, u += p.du, v += p.dv) {
    const std::uint32_t* row0 = p.texels + static_cast<size_t>(v >> 16) * p.tw + (u >> 16);
    Put<kKeep>(SampleAt<kTinted>(p, row0, row0 + p.tw, 0, 1, u, v), out + k);
  }
  for (int k = ke; k < count; ++k) clamped(k);
}

// Helpers that share big quads out in bands of rows, started once and kept:
// starting threads on every draw costs more than a small quad's drawing.
class BandPool {
 public:
  static BandPool& get() {
    static BandPool pool;
    return pool;
  }
  int bands() const { return static_cast<int>(workers_.size()) + 1; }
  // Runs work(band) for every band in 0..bands()-1; band 0 on this thread.
  void Run(const std::function<void(int)>& work) {
    {
      std::lock_guard lock(mutex_);
      work_ = &work;
      pending_ = static_cast<int>(workers_.size());
      ++round_;
    }
    wake_.notify_all();
    work(0);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return pending_ == 0; });
    work_ = nullptr;
  }

 private:
  BandPool() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const int helpers = static_cast<int>(std::min(4u, cores)) - 1;
    for (int i = 0; i < helpers; ++i) workers_.emplace_back([this, i] { Loop(i + 1); });
  }
  ~BandPool() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
  }
  void Loop(int band) {
    unsigned long seen = 0;
    for (;;) {
      const std::function<void(int)>* work = nullptr;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stop_ || round_ != seen; });
        if (stop_) return;
        seen = round_;
        work = work_;
      }
      (*work)(band);
      {
        std::lock_guard lock(mutex_);
        if (--pending_ == 0) done_.notify_one();
      }
    }
  }
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* work_ = nullptr;
  int pending_ = 0;
  unsigned long round_ = 0;
  bool stop_ = false;
};

// Runs rows(a, b) over y0..y1, in bands when the area is big (`bandFrom`
// pixels and more: sampling is worth sharing out sooner than blending).
void ForRows(int y0, int y1, long pixels, const std::function<void(int, int)>& rows, long bandFrom = 250000) {
  if (pixels < bandFrom || y1 - y0 < 2) {
    rows(y0, y1);
    return;
  }
  BandPool& pool = BandPool::get();
  const int bands = pool.bands();
  const int step = (y1 - y0 + bands - 1) / bands;
  pool.Run([&](int band) {
    const int a = y0 + band * step, b = std::min(y1, a + step);
    if (a < b) rows(a, b);
  });
}

// A big quad drawn again as before (a zoomed hand while it and the camera
// stand still) is not sampled again: its filtered, tinted texels are kept,
// and only blended into the target.
struct Layer {
  const Texture* texture = nullptr;  // only a hint for reusing its slot; version names the pixels
  unsigned long version = 0;
  PixelRect src;
  float quad[6] = {};
  SDL_Rect bounds{};  // target pixels the layer covers
  Color tint;
  int targetW = 0, targetH = 0;
  long lastUse = 0;
  unsigned long lastFrame = 0;        // Graphics::frameNumber() of the last use
  std::vector<std::uint32_t> texels;  // premultiplied, 0 where the quad is not
  // Named but not sampled yet: a picture that moved or changed since the
  // frame before is drawn straight in, and only kept once it stays.
  bool pending = false;
  // A quad that has crept by less than a fiftieth of a pixel (a camera
  // easing in to rest) is the same quad.
  bool Matches(const Layer& o) const {
    const bool sameQuad =
        std::equal(quad, quad + 6, o.quad, [](float a, float b) { return std::fabs(a - b) <= 0.02f; });
    return version == o.version && src == o.src && sameQuad && bounds.x == o.bounds.x && bounds.y == o.bounds.y &&
           bounds.w == o.bounds.w && bounds.h == o.bounds.h && tint.r == o.tint.r && tint.g == o.tint.g &&
           tint.b == o.tint.b && tint.a == o.tint.a && targetW == o.targetW && targetH == o.targetH;
  }
};
constexpr long kLayerPixels = 250000;  // smaller quads are sampled every time
constexpr size_t kLayers = 6;
constexpr long kForgetAfter = 60;  // big draws without a use before a layer goes
std::vector<Layer>& layers() {
  static std::vector<Layer> l;
  return l;
}
long gLayerClock = 0;

// Small quads drawn again exactly as before (the nails of a hand standing
// still) keep their samples too, from their second identical draw on, so
// what moves every frame (particles) never pays for keeping.
struct SmallLayer {
  Layer layer;
  unsigned long seenFrame = 0;
  bool kept = false;  // layer.texels hold the samples
};
constexpr long kSmallLayerMinPixels = 32 * 32;
constexpr std::size_t kSmallLayerBudget = 2'000'000;  // kept texels in all
constexpr unsigned long kSmallForgetAfter = 2;        // frames without a draw
std::unordered_map<std::uint64_t, SmallLayer>& smallLayers() {
  static std::unordered_map<std::uint64_t, SmallLayer> l;
  return l;
}
std::size_t gSmallTexels = 0;
unsigned long gSmallSweptFrame = 0;

bool SameExactly(const Layer& a, const Layer& b) {
  return a.version == b.version && a.src == b.src && std::memcmp(a.quad, b.quad, sizeof a.quad) == 0 &&
         a.bounds.x == b.bounds.x && a.bounds.y == b.bounds.y && a.bounds.w == b.bounds.w && a.bounds.h == b.bounds.h &&
         a.tint.r == b.tint.r && a.tint.g == b.tint.g && a.tint.b == b.tint.b && a.tint.a == b.tint.a &&
         a.targetW == b.targetW && a.targetH == b.targetH;
}

std::uint64_t KeyHash(const Layer& k) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  };
  mix(&k.version, sizeof k.version);
  mix(&k.src, sizeof k.src);
  mix(k.quad, sizeof k.quad);
  mix(&k.bounds, sizeof k.bounds);
  mix(&k.tint, sizeof k.tint);
  return h;
}

// Forgets small layers not drawn lately, once a frame.
void SweepSmallLayers() {
  const unsigned long frame = Graphics::frameNumber();
  if (frame == gSmallSweptFrame) return;
  gSmallSweptFrame = frame;
  auto& cache = smallLayers();
  for (auto it = cache.begin(); it != cache.end();) {
    if (frame - it->second.seenFrame > kSmallForgetAfter) {
      gSmallTexels -= it->second.layer.texels.size();
      it = cache.erase(it);
    } else {
      ++it;
    }
  }
}

// x / 255 rounded down, exactly, on two packed 16-bit products at once
// (each at most 255 * 255).
inline std::uint32_t Div255Pair(std::uint32_t x) { return ((x + 0x00010001u + ((x >> 8) & kRB)) >> 8) & kRB; }

// Whether every texel of `src` is clear (the middle of a frame drawn around
// a picture): such a quad draws nothing. Known per picture version, for the
// last few rectangles asked about.
bool SourceClear(const Texture& tex, const PixelRect& src, const std::vector<std::uint32_t>& texels) {
  struct Known {
    unsigned long version;
    PixelRect src;
    bool clear;
  };
  static std::vector<Known> known;
  static std::size_t next = 0;
  for (const Known& k : known)
    if (k.version == tex.version() && k.src == src) return k.clear;
  bool clear = true;
  for (int y = src.y; y < src.y + src.h && clear; ++y) {
    const std::uint32_t* row = texels.data() + static_cast<size_t>(y) * tex.width() + src.x;
    clear = std::all_of(row, row + src.w, [](std::uint32_t t) { return t == 0; });
  }
  const Known k{tex.version(), src, clear};
  if (known.size() < 32) {
    known.push_back(k);
  } else {
    known[next] = k;
    next = (next + 1) % known.size();
  }
  return clear;
}

}  // namespace

bool FillRectBlended(SDL_Surface* target, const SDL_Rect* clip, const SDL_Rect& rect, std::uint8_t r, std::uint8_t g,
                     std::uint8_t b, std::uint8_t a) {
  if (!target || target->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  int x0 = std::max(0, rect.x), y0 = std::max(0, rect.y);
  int x1 = std::min(target->w, rect.x + rect.w), y1 = std::min(target->h, rect.y + rect.h);
  if (clip) {
    x0 = std::max(x0, clip->x);
    y0 = std::max(y0, clip->y);
    x1 = std::min(x1, clip->x + clip->w);
    y1 = std::min(y1, clip->y + clip->h);
  }
  if (x0 >= x1 || y0 >= y1 || a == 0) return true;
  // As SDL blends: the colour premultiplied and each channel of what is
  // there scaled by 255 - a, both rounded down.
  const std::uint32_t inva = 255u - a;
  const std::uint32_t addRb = (static_cast<std::uint32_t>(r * a / 255) << 16) | (b * a / 255);
  const std::uint32_t addAg = (static_cast<std::uint32_t>(a) << 16) | (g * a / 255);
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  auto* base = static_cast<std::uint8_t*>(target->pixels);
  const int pitch = target->pitch;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), scale = _mm_set1_epi16(static_cast<short>(inva));
  const short ar = static_cast<short>(r * a / 255), ag = static_cast<short>(g * a / 255),
              ab = static_cast<short>(b * a / 255);
  const __m128i add = _mm_set_epi16(a, ar, ag, ab, a, ar, ag, ab);
#endif
  ForRows(y0, y1, static_cast<long>(x1 - x0) * (y1 - y0), [&](int rowStart, int rowEnd) {
    for (int y = rowStart; y < rowEnd; ++y) {
      auto* out = reinterpret_cast<std::uint32_t*>(base + static_cast<size_t>(y) * pitch);
      int x = x0;
#if defined(__SSE2__)
      // The same arithmetic on 16-bit lanes, four pixels at a time.
      for (; x + 4 <= x1; x += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
        const __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), scale);
        const __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), scale);
        const __m128i rlo = _mm_add_epi16(_mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, one), _mm_srli_epi16(lo, 8)), 8), add);
        const __m128i rhi = _mm_add_epi16(_mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, one), _mm_srli_epi16(hi, 8)), 8), add);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(rlo, rhi));
      }
#endif
      for (; x < x1; ++x) {
        const std::uint32_t d = out[x];
        const std::uint32_t rb = Div255Pair((d & kRB) * inva) + addRb;
        const std::uint32_t ag = Div255Pair(((d >> 8) & kRB) * inva) + addAg;
        out[x] = rb | (ag << 8);
      }
    }
  });
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  return true;
}

void ForRowBands(int y0, int y1, long pixels, const std::function<void(int, int)>& rows, long bandFrom) {
  ForRows(y0, y1, pixels, rows, bandFrom);
}

void ReleaseRasterCache() {
  ReleaseStretchedCopies();
  layers().clear();
  layers().shrink_to_fit();
  smallLayers().clear();
  gSmallTexels = 0;
}

void ReleaseIdleRasterLayers(unsigned long idleFrames) {
  const unsigned long now = Graphics::frameNumber();
  auto& cache = layers();
  cache.erase(
      std::remove_if(cache.begin(), cache.end(), [&](const Layer& l) { return now - l.lastFrame > idleFrames; }),
      cache.end());
  if (cache.empty()) cache.shrink_to_fit();
}

bool RasterQuad(SDL_Surface* target, const SDL_Rect* clip, const Texture& tex, const PixelRect& src,
                const DirectQuad& q, Color tint, bool steady) {
  if (!target || target->format->BytesPerPixel != 4 || target->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  if (src.empty() || tint.a <= 0.001f) return true;
  const float det = q.ex.x * q.ey.y - q.ex.y * q.ey.x;
  if (std::fabs(det) < 1e-6f) return true;
  int x0 = 0, y0 = 0, x1 = target->w, y1 = target->h;
  if (clip) {
    x0 = std::max(x0, clip->x);
    y0 = std::max(y0, clip->y);
    x1 = std::min(x1, clip->x + clip->w);
    y1 = std::min(y1, clip->y + clip->h);
  }
  // The quad's bounding box.
  const Vec2 c[4] = {q.p00, q.p00 + q.ex, q.p00 + q.ey, q.p00 + q.ex + q.ey};
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (const Vec2& p : c) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  x0 = std::max(x0, static_cast<int>(std::floor(minX)));
  x1 = std::min(x1, static_cast<int>(std::ceil(maxX)));
  y0 = std::max(y0, static_cast<int>(std::floor(minY)));
  y1 = std::min(y1, static_cast<int>(std::ceil(maxY)));
  if (x0 >= x1 || y0 >= y1) return true;

  const std::vector<std::uint32_t>& texels = tex.PremultipliedArgb();
  if (SourceClear(tex, src, texels)) return true;
  const int tw = tex.width();
  const int sx = src.x, sy = src.y, sw = src.w, sh = src.h;
  const bool tinted = tint.r < 0.999f || tint.g < 0.999f || tint.b < 0.999f || tint.a < 0.999f;
  const auto t8 = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 256.0f); };
  const std::uint32_t tr = t8(tint.r), tg = t8(tint.g), tb = t8(tint.b), ta = t8(tint.a);

  const long area = static_cast<long>(x1 - x0) * (y1 - y0);
  // What names this draw for the kept samples.
  Layer key;
  if (area >= kSmallLayerMinPixels) {
    key.texture = &tex;
    key.version = tex.version();
    key.src = src;
    const float qv[6] = {q.p00.x, q.p00.y, q.ex.x, q.ex.y, q.ey.x, q.ey.y};
    std::copy(qv, qv + 6, key.quad);
    key.bounds = {x0, y0, x1 - x0, y1 - y0};
    key.tint = tint;
    key.targetW = target->w;
    key.targetH = target->h;
  }
  Layer* layer = nullptr;
  bool sampled = false;
  DirectQuad sq = q;  // the quad sampled
  if (area > kLayerPixels) {
    ++gLayerClock;
    auto& cache = layers();
    // Layers of pictures no longer drawn give their memory back.
    cache.erase(std::remove_if(cache.begin(), cache.end(),
                               [](const Layer& l) { return gLayerClock - l.lastUse > kForgetAfter; }),
                cache.end());
    for (Layer& l : cache)
      if (l.Matches(key)) layer = &l;
    Layer* own = nullptr;
    if (!layer)
      for (Layer& l : cache)
        if (l.texture == &tex && l.src == src && l.lastFrame != Graphics::frameNumber()) own = &l;
    if (layer && layer->pending) {
      // At rest since the frame before: kept from now on, sampled where it
      // was then, as keeping it from that frame on would have sampled it.
      layer->pending = false;
      layer->texels.assign(static_cast<size_t>(area), 0);
      sq = DirectQuad{{layer->quad[0], layer->quad[1]}, {layer->quad[2], layer->quad[3]}, {layer->quad[4], layer->quad[5]}};
    } else if (layer) {
      sampled = true;
    } else if (own && own->lastFrame + 1 == Graphics::frameNumber()) {
      // Moved or changed since the frame before (flying, being painted):
      // sampled straight into the target, its layer only names it.
      std::vector<std::uint32_t> buffer = std::move(own->texels);
      *own = key;
      own->texels = std::move(buffer);
      own->pending = true;
      own->lastUse = gLayerClock;
      own->lastFrame = Graphics::frameNumber();
    } else {
      // A picture that moves or is being painted takes over its own layer
      // from an earlier frame, so it holds one screenful, not one a frame
      // until every slot is full; else a new slot, else the least recently
      // used one.
      layer = own;
      if (!layer && cache.size() < kLayers) layer = &cache.emplace_back();
      if (!layer)
        layer = &*std::min_element(cache.begin(), cache.end(),
                                   [](const Layer& a, const Layer& b) { return a.lastUse < b.lastUse; });
      std::vector<std::uint32_t> buffer = std::move(layer->texels);
      *layer = key;
      layer->texels = std::move(buffer);
      layer->texels.assign(static_cast<size_t>(area), 0);
    }
    if (layer) {
      layer->lastUse = gLayerClock;
      layer->lastFrame = Graphics::frameNumber();
    }
  } else if (area >= kSmallLayerMinPixels) {
    SweepSmallLayers();
    SmallLayer& entry = smallLayers()[KeyHash(key)];
    const bool again = entry.seenFrame != 0 && SameExactly(entry.layer, key);
    entry.seenFrame = Graphics::frameNumber();
    if (again && entry.kept) {
      layer = &entry.layer;
      sampled = true;
    } else if ((again || steady) && gSmallTexels + static_cast<std::size_t>(area) <= kSmallLayerBudget) {
      // Seen before (or known to stay): keep the samples from now on.
      if (!again) {
        gSmallTexels -= entry.layer.texels.size();
        entry.layer = key;
      }
      entry.layer.texels.assign(static_cast<size_t>(area), 0);
      gSmallTexels += static_cast<std::size_t>(area);
      entry.kept = true;
      layer = &entry.layer;
    } else if (!again) {
      // First sight (or another quad under the same hash): only remembered.
      gSmallTexels -= entry.layer.texels.size();
      std::vector<std::uint32_t>().swap(entry.layer.texels);
      entry.layer = key;
      entry.kept = false;
    }
  }

  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  auto* base = static_cast<std::uint8_t*>(target->pixels);
  // A layer's texels over the target, exactly as sampling straight in would.
  auto blend = [&](int rowStart, int rowEnd) {
    const int lw = x1 - x0;
    for (int y = rowStart; y < rowEnd; ++y) {
      const std::uint32_t* in = layer->texels.data() + static_cast<size_t>(y - y0) * lw;
      auto* out = reinterpret_cast<std::uint32_t*>(base + static_cast<size_t>(y) * target->pitch) + x0;
      BlendRow(in, out, lw);
    }
  };
  if (sampled) {
    ForRows(y0, y1, area, blend);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    return true;
  }
  // Target pixel -> quad coordinates (a, b) in 0..1.
  const float sdet = sq.ex.x * sq.ey.y - sq.ex.y * sq.ey.x;
  const float ia = sq.ey.y / sdet, ib = -sq.ey.x / sdet, ic = -sq.ex.y / sdet, id = sq.ex.x / sdet;
  auto rows = [&](int rowStart, int rowEnd) {
    for (int y = rowStart; y < rowEnd; ++y) {
      const float py = static_cast<float>(y) + 0.5f - sq.p00.y;
      // a(x) = a0 + da * x and b(x) = b0 + db * x along the row (pixel centres).
      const float a0 = ia * (static_cast<float>(x0) + 0.5f - sq.p00.x) + ib * py;
      const float b0 = ic * (static_cast<float>(x0) + 0.5f - sq.p00.x) + id * py;
      const float da = ia, db = ic;
      // Columns where 0 <= a < 1 and 0 <= b < 1.
      float lo = 0, hi = static_cast<float>(x1 - x0);
      auto limit = [&](float v0, float dv) {
        if (std::fabs(dv) < 1e-9f) {
          if (v0 < 0 || v0 >= 1) hi = lo - 1;
          return;
        }
        float t0 = (0 - v0) / dv, t1 = (1 - v0) / dv;
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
      };
      limit(a0, da);
      limit(b0, db);
      if (hi <= lo) continue;
      const int ks = std::max(0, static_cast<int>(std::ceil(lo - 0.5f)));
      const int ke = std::min(x1 - x0, static_cast<int>(std::floor(hi - 0.5f)) + 1);
      if (ks >= ke) continue;
      // Source texel coordinates in 16.16, texel centres at .5.
      const float fu0 = static_cast<float>(sx) + (a0 + da * static_cast<float>(ks)) * static_cast<float>(sw) - 0.5f;
      const float fv0 =
          static_cast<float>(sy) + (1.0f - (b0 + db * static_cast<float>(ks))) * static_cast<float>(sh) - 0.5f;
      std::int64_t u = static_cast<std::int64_t>(fu0 * 65536.0f), v = static_cast<std::int64_t>(fv0 * 65536.0f);
      const std::int64_t du = static_cast<std::int64_t>(da * static_cast<float>(sw) * 65536.0f);
      const std::int64_t dv = static_cast<std::int64_t>(-db * static_cast<float>(sh) * 65536.0f);
      auto* out = layer ? layer->texels.data() + static_cast<size_t>(y - y0) * (x1 - x0) + ks
                        : reinterpret_cast<std::uint32_t*>(base + static_cast<size_t>(y) * target->pitch) + x0 + ks;
      const SampleSpan span{texels.data(), tw, sx, sy, sw, sh, u, v, du, dv, tr, tg, tb, ta};
      // One loop for each kind of draw, so the per-texel work has no branches
      // on what is the same for the whole draw.
      if (layer)
        tinted ? SampleRow<true, true>(span, out, ke - ks) : SampleRow<false, true>(span, out, ke - ks);
      else
        tinted ? SampleRow<true, false>(span, out, ke - ks) : SampleRow<false, false>(span, out, ke - ks);
    }
  };
  // Each band writes only its own rows, so the bands need no locking.
  ForRows(y0, y1, area, rows, 100000);
  if (layer) ForRows(y0, y1, area, blend);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  return true;
}

}  // namespace eng
