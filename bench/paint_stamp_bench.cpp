// The paint canvas's stamps against their floor and two painting libraries,
// all on the same 310 x 718 RGBA buffer:
//   build/bench/paint_stamp_bench [--benchmark_filter=...]
// Hard and soft discs (radius 18 and 35), pattern and emulsion discs, a
// spaced line across the canvas, the visit-by-visit reference stamps, one
// painting frame (stamp, line, changed rows into the texture, mask composite
// and upload), and as peers: memset of one disc's bytes (the floor), memcpy
// of the whole canvas, a cairo filled circle (with and without antialiasing)
// and a libmypaint dab.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <libmypaint/mypaint-fixed-tiled-surface.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/paint/paint_canvas.h"
#include "game/paint/paint_reference.h"
#include "game/paint/pigmentor.h"

namespace {

using nail::DrawType;
using nail::PaintCanvas;

PaintCanvas MakeCanvas(int radius, DrawType type) {
  PaintCanvas c;
  c.Fill({255, 255, 255, 255});
  c.SetBrushSize(radius);
  c.drawType = type;
  c.paintColor = {230, 40, 140, 255};
  return c;
}

std::vector<std::uint8_t> Glitter() {
  std::vector<std::uint8_t> px(742 * 742 * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = static_cast<std::uint8_t>(i * 13);
    px[i + 1] = static_cast<std::uint8_t>(i * 7);
    px[i + 2] = 200;
    px[i + 3] = (i / 4) % 3 ? 0 : 255;
  }
  return px;
}

void BM_HardDisc(benchmark::State& s) {
  PaintCanvas c = MakeCanvas(static_cast<int>(s.range(0)), DrawType::Bold);
  for (auto _ : s) {
    c.DrawCircle(155, 359);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HardDisc)->Arg(18)->Arg(35);

void BM_SoftDisc(benchmark::State& s) {
  PaintCanvas c = MakeCanvas(static_cast<int>(s.range(0)), DrawType::Eject);
  for (auto _ : s) {
    c.DrawCircle(155, 359);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SoftDisc)->Arg(18)->Arg(35);

void BM_ReferenceHardDisc(benchmark::State& s) {
  PaintCanvas c = MakeCanvas(35, DrawType::Bold);
  for (auto _ : s) {
    nail::reference::DrawCircle(c, 155, 359);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReferenceHardDisc);

void BM_ReferenceSoftDisc(benchmark::State& s) {
  PaintCanvas c = MakeCanvas(35, DrawType::Eject);
  for (auto _ : s) {
    nail::reference::DrawCircle(c, 155, 359);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReferenceSoftDisc);

void BM_PatternDisc(benchmark::State& s) {
  PaintCanvas c = MakeCanvas(35, DrawType::Bold);
  auto g = Glitter();
  c.ReadPatternDecorator({742, 742, g.data()});
  for (auto _ : s) {
    c.DrawPatternCircle(155, 359);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PatternDisc);

void BM_EmulsionDisc(benchmark::State& s) {
  PaintCanvas c = MakeCanvas(35, DrawType::Bold);
  auto g = Glitter();
  c.ReadPatternDecorator({742, 742, g.data()});
  for (auto _ : s) {
    c.DrawEmulsionCircle(155, 359);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_EmulsionDisc);

void BM_LineAcrossCanvas(benchmark::State& s) {
  PaintCanvas c = MakeCanvas(35, DrawType::Bold);
  for (auto _ : s) {
    c.DrawLine(0, 0, 309, 717);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LineAcrossCanvas);

// One frame of a child painting: a disc at the finger, a joining line from
// the last sample, the changed rows into the drawing texture, the mask
// composite of those rows and their upload to the renderer.
void BM_PaintingFrame(benchmark::State& s) {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  PaintCanvas c = MakeCanvas(35, DrawType::Bold);
  auto tex = std::make_shared<eng::Texture>(310, 718);
  auto mask = std::make_shared<eng::Texture>(310, 718);
  for (size_t i = 3; i < mask->pixels().size(); i += 4) mask->pixels()[i] = 255;
  eng::Material m("Masked");
  m.SetTexture("_MainTex", tex);
  m.SetTexture("_MaskTex", mask);
  m.DisplayTexture()->Upload(renderer);
  float x = 100, y = 200;
  for (auto _ : s) {
    float nx = x + 40 > 260 ? 50 : x + 40, ny = y + 25 > 650 ? 80 : y + 25;
    c.DrawCircle(static_cast<int>(nx), static_cast<int>(ny));
    c.DrawLine(x, y, nx, ny);
    nail::Pigmentor::CopyToTexture(c, c.TakeChanged(), *tex);
    m.DisplayTexture()->Upload(renderer);
    x = nx;
    y = ny;
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
}
BENCHMARK(BM_PaintingFrame);

// Peers.
void BM_MemsetDiscBytes(benchmark::State& s) {
  PaintCanvas c = MakeCanvas(35, DrawType::Bold);
  const size_t bytes = static_cast<size_t>(M_PI * 35 * 35) * 4;  // about 15.4 KB
  for (auto _ : s) {
    std::memset(c.pixels.data() + 4096, 0x7f, bytes);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemsetDiscBytes);

void BM_MemcpyWholeCanvas(benchmark::State& s) {
  PaintCanvas c = MakeCanvas(35, DrawType::Bold);
  std::vector<std::uint8_t> out(c.pixels.size());
  for (auto _ : s) {
    std::memcpy(out.data(), c.pixels.data(), out.size());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyWholeCanvas);

void BM_CairoCircle(benchmark::State& s) {
  PaintCanvas c = MakeCanvas(35, DrawType::Bold);
  cairo_surface_t* surf = cairo_image_surface_create_for_data(c.pixels.data(), CAIRO_FORMAT_ARGB32, 310, 718, 310 * 4);
  cairo_t* cr = cairo_create(surf);
  cairo_set_antialias(cr, s.range(0) ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
  cairo_set_source_rgba(cr, 0.9, 0.15, 0.55, 1);
  for (auto _ : s) {
    cairo_arc(cr, 155, 359, 35, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_surface_flush(surf);
    benchmark::ClobberMemory();
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surf);
}
BENCHMARK(BM_CairoCircle)->ArgName("antialias")->Arg(1)->Arg(0);

void BM_MyPaintDab(benchmark::State& s) {
  MyPaintFixedTiledSurface* surface = mypaint_fixed_tiled_surface_new(310, 718);
  MyPaintSurface* surf = reinterpret_cast<MyPaintSurface*>(surface);
  for (auto _ : s) {
    mypaint_surface_begin_atomic(surf);
    mypaint_surface_draw_dab(surf, 155, 359, 35, 0.9f, 0.15f, 0.55f, 1.0f, s.range(0) / 100.0f, 1.0f, 1.0f, 0.0f, 0.0f,
                             0.0f);
    MyPaintRectangle roi;
    mypaint_surface_end_atomic(surf, &roi);
    benchmark::ClobberMemory();
  }
  mypaint_surface_unref(surf);
}
BENCHMARK(BM_MyPaintDab)->ArgName("hardness%")->Arg(100)->Arg(50);

}  // namespace

BENCHMARK_MAIN();
