// What keeping a workshop design costs the main thread: the frame in which
// the save button is tapped (the stickers are stamped, the design goes onto
// the nail, the PNG is written in the background), against an ordinary frame
// of the same screen just before.
// With --no-render the frames run without rasterising: what is left is the
// game's own work, which is what a phone's main thread does besides handing
// the frame to its GPU.
//   build/bench/workshop_save_bench [--screen WxH] [--runs N] [--no-render]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_game.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/decorator/decorator_panels.h"
#include "game/paint/pigmentor.h"
#include "game/workshop/create_new_template_manager.h"
#include "game/workshop/workshop_store.h"

using Clock = BenchClock;

int main(int argc, char** argv) {
  BenchGame game(argc, argv, "nailsalon-workshop-bench");
  const int runs = IntFlag(argc, argv, "--runs", 12);
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--no-render") game.options.render = false;
  if (!game.Start(argv[0])) return 1;
  eng::App& app = *game.app;
  if (!game.OpenDecoratorOnMiddleNail()) return 1;
  std::vector<double> plain, saveFrame, handler;
  for (int r = 0; r < runs; ++r) {
    nail::PaintToolManager::instance->OnPaintTypeBtnClicked("WorkshopBtn");
    game.Frames(30);
    auto* editor = eng::FindObjectOfType<nail::CreateNewTemplateManager>();
    if (!editor || !editor->pigmentor) {
      std::fprintf(stderr, "the workshop did not open\n");
      return 1;
    }
    // A painted half and three stickers, as a child would leave it.
    auto& px = editor->pigmentor->canvas.pixels;
    for (size_t i = 0; i < px.size() / 2; i += 4) px[i] = px[i + 3] = 255;
    for (const char* face : {"face1", "face2", "face3"}) editor->InitSticker(face);
    game.Frames(30);
    auto t0 = Clock::now(), t1 = t0;
    for (int i = 0; i < 10; ++i) {
      t0 = Clock::now();
      app.Frame();
      t1 = Clock::now();
      plain.push_back(Ms(t0, t1));
    }
    t0 = Clock::now();
    editor->OnCreateNewTemplateBtn();
    auto t2 = Clock::now();
    app.Frame();
    t1 = Clock::now();
    handler.push_back(Ms(t0, t2));
    saveFrame.push_back(Ms(t0, t1));
    nail::WorkshopStore::WaitForPendingWrites();
    game.Frames(60);  // the design flies onto the nail
  }
  const double p = Median(plain), s = Median(saveFrame), h = Median(handler);
  std::printf("screen %dx%d%s, %d saves (medians)\n", game.options.screenWidth, game.options.screenHeight,
              game.options.render ? "" : ", no drawing", runs);
  std::printf("  ordinary frame          %7.2f ms\n", p);
  std::printf("  save tap to end of frame %6.2f ms\n", s);
  std::printf("  of which the save       %7.2f ms\n", h);
  std::printf("  extra for the save      %7.2f ms (a frame at 60 fps is 16.67 ms)\n", s - p);
  return 0;
}
