// Main-thread CPU time of every screen's frame, the way a player walks
// through the game: home, the two choosers, the decorator's whole hand, one
// nail zoomed (idle, then while painting), the hand decorator, the picture
// flying to the gallery, the picture screen's fireworks, and the gallery
// holding 50 pictures. Each run boots a fresh game; the figures pool every
// run's frames (median and 90th percentile, in ms of main-thread CPU, with
// wall time beside it, and the median of draw calls a frame).
//   build/bench/screen_frame_bench [--runs N] [--screen WxH] [--window 1] [--renderer NAME]
// Headless by default (the software renderer); --window 1 opens a real
// window (under Xvfb: xvfb-run -s "-screen 0 1200x2000x24" ...).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bench_game.h"
#include "engine/app/app.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/platform/data_folder.h"
#include "engine/render/graphics.h"
#include "game/gallery/picture_store.h"

namespace {

const ScreenPhase kPhases[] = {
    {"home", "wait 1\nexpect-scene home\n", "wait 3\n"},
    {"hand chooser", "tap @playBtn\nwait 2\nexpect-scene handchooser\n", "wait 2\n"},
    {"nail chooser", "tap @yellowHandBtn\nwait 2\nexpect-scene nailchooser\n", "wait 2\n"},
    {"decorator, whole hand",
     "tap @squovalNailBtn\nwait 0.4\ntap @nextBtn\nwait 2\nexpect-scene naildecorator\nwait 1.8\n", "wait 2\n"},
    {"decorator, nail zoomed", "tap @IndexNailBtn\nwait 3.2\nexpect-active paintToolPanel\n", "wait 2\n"},
    {"decorator, painting", "tap @ColorBtn\nwait 0.5\ntap @1_hong3\nwait 0.4\n",
     "drag 260,450 470,450 0.8\ndrag 470,500 260,500 0.8\ndrag 260,560 470,600 0.8\ndrag 470,650 260,700 0.8\n"},
    {"hand decorator", "tap @nextBtn\nwait 4\nexpect-scene handdecorator\nwait 1\n", "wait 2\n"},
    {"picture flies to gallery",
     "tap @nextBtn\nwait 4\nexpect-scene screenshot\nwait 1\ntap @captureBtn\nwait 2\nexpect-active yesBtn\ntap "
     "@yesBtn\n",
     "wait 1.5\n"},
    {"picture screen, fireworks", "wait 0.2\n", "wait 3\n"},
    {"gallery, 50 pictures", "wait 2.5\ntap @galleryBtn\nwait 1.5\n", "wait 2\n"},
};

}  // namespace

int main(int argc, char** argv) {
  return RunPhaseBench(argc, argv, "nailsalon-screen-bench", kPhases, [argv](BenchGame& game) {
    // A gallery that is full: 50 pictures saved before the game starts.
    std::filesystem::create_directories(game.dir);
    nail::PictureSizes sz = nail::PictureSizes::ForScreen(game.options.screenWidth, game.options.screenHeight);
    for (int i = 0; i < nail::PictureStore::limitNumberOfImages; ++i) {
      std::vector<std::uint8_t> rgba(static_cast<size_t>(sz.captureWidth) * sz.captureHeight * 4);
      for (size_t p = 0; p < rgba.size(); p += 4) {
        rgba[p] = static_cast<std::uint8_t>(40 + i * 4);
        rgba[p + 1] = static_cast<std::uint8_t>((p / 4 % sz.captureWidth) * 255 / sz.captureWidth);
        rgba[p + 2] = 200;
        rgba[p + 3] = 255;
      }
      nail::PictureStore::Save(game.dir, sz.captureWidth, sz.captureHeight, std::move(rgba));
      nail::PictureStore::WaitForPendingWrites();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));  // distinct save times
    }
    return game.Start(argv[0]);
  });
}
