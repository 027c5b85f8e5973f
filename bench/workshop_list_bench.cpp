// What the workshop's list of kept designs costs with the full fifty stored:
// the frame of the tap on the list's tab, the slowest of the second after
// (designs arriving), and the resident memory with the list up, against the
// same with the editor's tab up. Main-thread CPU per frame, median and worst
// of the runs.
//   build/bench/workshop_list_bench [--screen WxH] [--runs N] [--window 1]
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench_game.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/ui/selectable.h"
#include "game/workshop/workshop_manager.h"
#include "game/workshop/workshop_store.h"

namespace {

// This process's resident memory now, in MiB.
double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  BenchGame game(argc, argv, "nailsalon-workshop-list-bench");
  const int runs = IntFlag(argc, argv, "--runs", 9);
  constexpr int kAfter = 60;
  if (!game.Start(argv[0])) return 1;
  eng::App& app = *game.app;
  if (!game.OpenDecoratorOnMiddleNail()) return 1;
  KeepFiftyDesigns();
  game.Frames(2);
  nail::PaintToolManager::instance->OnPaintTypeBtnClicked("WorkshopBtn");
  game.Frames(60);
  auto* manager = eng::FindObjectOfType<nail::WorkshopManager>();
  if (!manager || !manager->existingNailBtn || !manager->createNewBtn) {
    std::fprintf(stderr, "the workshop did not open\n");
    return 1;
  }
  std::printf("%zu designs stored\n", nail::WorkshopStore::GetNailInWorkshops().size());
  double lastCpu = 0;
  auto frame = [&] {
    const double c0 = ThreadCpuMs();
    app.Frame();
    lastCpu = ThreadCpuMs() - c0;
    return lastCpu;
  };
  std::vector<double> plain, tap, worstAfter, listMiB, editorMiB;
  for (int r = 0; r < runs; ++r) {
    game.Frames(30);
    editorMiB.push_back(ResidentMiB());
    plain.push_back(frame());
    const double c0 = ThreadCpuMs();
    manager->existingNailBtn->onClick.Invoke();
    const double handler = ThreadCpuMs() - c0;
    tap.push_back(handler + frame());
    double worst = 0;
    for (int i = 0; i < kAfter; ++i) worst = std::max(worst, frame());
    worstAfter.push_back(worst);
    listMiB.push_back(ResidentMiB());
    manager->createNewBtn->onClick.Invoke();
  }
  auto worstOf = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
  std::printf("screen %dx%d, %d runs, main-thread CPU ms, median / worst:\n", game.options.screenWidth,
              game.options.screenHeight, runs);
  std::printf("  ordinary frame            %7.2f %7.2f\n", Median(plain), worstOf(plain));
  std::printf("  frame of the tap          %7.2f %7.2f\n", Median(tap), worstOf(tap));
  std::printf("  slowest of next %d        %7.2f %7.2f\n", kAfter, Median(worstAfter), worstOf(worstAfter));
  std::printf("resident MiB, median: editor up %.1f, list up %.1f (last run: %.1f, %.1f)\n", Median(editorMiB),
              Median(listMiB), editorMiB.back(), listMiB.back());
  return 0;
}
