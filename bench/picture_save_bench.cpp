// What keeping a picture costs the main thread: the frame in which yes is
// tapped (the save starts, the files are written in the background),
// against an ordinary frame of the same screen just before.
//   build/bench/picture_save_bench [--screen WxH] [--runs N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_game.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/gallery/gallery_manager.h"
#include "game/gallery/picture_store.h"

using Clock = BenchClock;

int main(int argc, char** argv) {
  BenchGame game(argc, argv, "nailsalon-picture-bench");
  const int runs = IntFlag(argc, argv, "--runs", 12);
  if (!game.Start(argv[0])) return 1;
  eng::App& app = *game.app;
  game.Frames(60);
  eng::SceneManager::LoadSceneAsync("screenshot");
  game.Frames(120);
  auto* gm = eng::FindObjectOfType<nail::GalleryManager>();
  if (!gm) {
    std::fprintf(stderr, "the picture scene did not open\n");
    return 1;
  }
  std::vector<double> plain, yesFrame, saveCall;
  for (int r = 0; r < runs; ++r) {
    gm->TakePicture();
    for (int i = 0; i < 120 && gm->screenImage().empty(); ++i) app.Frame();
    for (int i = 0; i < 30; ++i) app.Frame();  // the preview settles
    auto t0 = Clock::now();
    app.Frame();
    auto t1 = Clock::now();
    plain.push_back(Ms(t0, t1));
    // Yes, then the rest of that frame.
    t0 = Clock::now();
    gm->SavePicture();
    auto t2 = Clock::now();
    app.Frame();
    t1 = Clock::now();
    saveCall.push_back(Ms(t0, t2));
    yesFrame.push_back(Ms(t0, t1));
    nail::PictureStore::WaitForPendingWrites();
    for (int i = 0; i < 100; ++i) app.Frame();  // the flight into the gallery
  }
  const double p = Median(plain), y = Median(yesFrame), s = Median(saveCall);
  std::printf("screen %dx%d, %d saves (medians)\n", game.options.screenWidth, game.options.screenHeight, runs);
  std::printf("  ordinary frame        %7.2f ms\n", p);
  std::printf("  yes to end of frame   %7.2f ms\n", y);
  std::printf("  of which the save     %7.2f ms\n", s);
  std::printf("  extra for the save    %7.2f ms\n", y - p);
  return 0;
}
