#pragma once
// The main loop: sets up the platform (window or headless screen, audio,
// preferences, resource store), runs the world frame by frame, feeds the
// pointer from the window or a play script, and shuts down in order.
#include <functional>
#include <memory>
#include <string>

#include "engine/app/command_line.h"
#include "engine/app/play_script.h"

namespace eng {

class World;

class App {
 public:
  explicit App(AppOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Sets everything up; false (after a log line) when the game cannot start.
  bool Start(const char* argv0);
  // Runs frames until quit, the frame limit or the end of the script.
  // Returns the process exit code: 0, or 1 for a failed script.
  int Run();
  // One frame (used by Run, tests and benchmarks).
  void Frame();
  // Runs `n` frames.
  void Frames(int n);
  // Asks the loop to stop after this frame.
  void Quit() { quit_ = true; }

  // Called once after Start before the first frame (where the game registers
  // its scenes and loads its first one), and once before shutdown.
  std::function<void()> onBoot;
  std::function<void()> onShutdown;
  // Called after every frame (waits for background work, for example).
  std::function<void()> afterFrame;

  World& world() { return *world_; }
  const AppOptions& options() const { return options_; }
  double frameStep() const;
  // Play-script services, also used by test fixtures.
  std::optional<Vec2> ResolveTarget(const std::string& target, std::string& why) const;
  bool Screenshot(const std::string& file, std::string& why) const;
  bool DumpTree(const std::string& file, std::string& why) const;
  bool DumpPrefs(const std::string& file, std::string& why) const;

 private:
  void PumpEvents();
  void Present();
  AppOptions options_;
  std::unique_ptr<World> world_;
  std::optional<PlayScript> script_;
  PlayScript::Services services_;
  struct Window;
  std::unique_ptr<Window> window_;
  bool quit_ = false;
  bool failed_ = false;
  bool booted_ = false;
  unsigned long long lastTicks_ = 0;
};

}  // namespace eng
