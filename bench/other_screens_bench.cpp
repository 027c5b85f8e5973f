// Main-thread CPU time of the screens screen_frame_bench does not walk
// through: home's settings and the grown-ups' gate, the "more games"
// wall and its gate, the workshop (a new design: its tools, their items,
// painting, stickers; the list of fifty kept designs, still and scrolled),
// the unlock offer and the mini-game chooser, every mini-game (puzzle,
// memory, the flying game, a bottle flip with its throws), a result
// panel and the interstitial before a replay, and the picture screen before
// and after the capture. Each run boots a fresh game with fifty designs
// kept; the figures pool every run's frames (median and 90th percentile, in
// ms of main-thread CPU, with wall time beside it, and the median of draw
// calls a frame).
//   build/bench/other_screens_bench [--runs N] [--screen WxH] [--window 1] [--renderer NAME] [--profile SCREEN]
// Headless by default (the software renderer); --window 1 opens a real
// window (under Xvfb: xvfb-run -s "-screen 0 1200x2000x24" ...).
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench_game.h"

namespace {

// From the zoomed nail's picker, the offer for the locked pattern, then the
// chooser and the game named.
#define OPEN_GAME(button)                                                                                    \
  "tap @9\nwait 0.6\nexpect-active UnlockPanel\ntap @gameBtn\nwait 0.6\nexpect-active gameChooserPanel\ntap " \
  "@" button "\nwait 1.2\n"
#define BACK_TO_DECORATOR "tap @backBtn\nwait 1.5\nexpect-scene naildecorator\nexpect-active pickerPanel\n"

const ScreenPhase kPhases[] = {
    {"home, settings open", "wait 1\nexpect-scene home\ntap @settingBtn\nwait 0.8\n", "wait 1.5\n"},
    {"grown-ups' gate", "tap @infoBtn\nwait 0.6\nexpect-active ParentalGate\n", "wait 1.5\n"},
    {"more games wall",
     "tap @closeGateBtn\nwait 0.5\ntap @settingBtn\nwait 0.8\ntap @moreGamesBtn\nwait 0.8\nexpect-active "
     "PromotionalWall\n",
     "wait 1\ndrag 365,900 365,500 0.5\nwait 0.5\n"},
    {"grown-ups' gate", "tap @Pet Spa\nwait 0.5\nexpect-active ParentalGate\n", "wait 1.5\n"},
    {"workshop, new design",
     "tap @closeGateBtn\nwait 0.4\ntap @closeWallBtn\nwait 0.5\nexpect-active playBtn\ntap @playBtn\nwait 2\ntap "
     "@whiteHandBtn\nwait 2\ntap @ovalNailBtn\nwait 0.4\ntap @nextBtn\nwait 2\nexpect-scene naildecorator\nwait "
     "1.8\ntap @IndexNailBtn\nwait 3.2\ntap @WorkshopBtn\nwait 1.2\nexpect-active Workshop\n",
     "wait 2\n"},
    {"workshop, shapes open", "tap @nailTool\nwait 0.8\n", "wait 1\n"},
    {"workshop, painting", "tap @mong3\nwait 0.5\ntap @PaintBtn\nwait 0.8\ntap @1_hong5\nwait 0.5\n",
     "drag 300,500 460,700 0.6\ndrag 460,560 300,760 0.6\ndrag 300,650 460,650 0.6\n"},
    {"workshop, stickers", "tap @stickerTool\nwait 0.8\ntap @face2\nwait 0.5\n",
     "drag 400,467 350,420 0.5\nwait 1\n"},
    {"workshop, 50 designs", "tap @existingNailBtn\nwait 1.5\nexpect-active existingNailPn\n",
     "wait 1\ndrag 365,950 365,450 0.6\nwait 1\n"},
    {"unlock offer",
     "tap @closeButton\nwait 1\ntap @PatternBtn\nwait 0.6\ntap @9\nwait 0.6\nexpect-active "
     "UnlockPanel\n",
     "wait 1.5\n"},
    {"mini-game chooser", "tap @gameBtn\nwait 0.6\nexpect-active gameChooserPanel\n", "wait 1.5\n"},
    {"puzzle", "tap @puzzleBtn\nwait 1.2\nexpect-active backBtn\n", "wait 3\n"},
    {"memory", BACK_TO_DECORATOR OPEN_GAME("memoryBtn") "expect-active backBtn\n", "wait 3\n"},
    {"flying game", BACK_TO_DECORATOR OPEN_GAME("flappyBirdBtn") "expect-active backBtn\n",
     "tap 365,700\nwait 0.4\ntap 365,700\nwait 0.4\ntap 365,700\nwait 0.4\ntap 365,700\nwait 0.4\n"},
    {"mini-game result", "wait 6\nexpect-active resultPanel\n", "wait 1.5\n"},
    {"interstitial ad", "tap @replayBtn\nwait 0.3\nexpect-active AdOverlay\n", "wait 1.5\n"},
    {"bottle flip", "tap @adCloseBtn\nwait 1.2\n" BACK_TO_DECORATOR OPEN_GAME("bottleFlipBtn"),
     "wait 0.5\ndrag 650,1300 200,0 0.3\nwait 3.5\n"},
    {"picture screen",
     "tap @miniGameBackBtn\nwait 1.5\nexpect-scene naildecorator\ntap @nextBtn\nwait 4\nexpect-scene handdecorator\nwait "
     "1\ntap @nextBtn\nwait 4\nexpect-scene screenshot\nwait 1\n",
     "wait 2\n"},
    {"picture preview", "tap @captureBtn\nwait 2\nexpect-active yesBtn\n", "wait 2\n"},
};

}  // namespace

int main(int argc, char** argv) {
  return RunPhaseBench(argc, argv, "nailsalon-other-screens-bench", kPhases, [argv](BenchGame& game) {
    if (!game.Start(argv[0])) return false;
    KeepFiftyDesigns();
    game.Frames(2);
    return true;
  });
}
