// The play-script parser, and a few frames of whatever it accepts, with
// every target resolving and every dump refused.
#include "engine/app/play_script.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto script = eng::PlayScript::Parse(fuzz::Text(data, size), error);
  if (!script) return 0;
  eng::PlayScript::Services services;
  services.resolve = [](const std::string&, std::string&) { return std::optional<eng::Vec2>(eng::Vec2{1, 2}); };
  services.activeScene = [] { return std::string("home"); };
  services.isActive = [](const std::string&) { return true; };
  // A bounded number of frames: the parser's limits keep any one command
  // within 600 s, far more than is run here.
  for (int frame = 0; frame < 200; ++frame)
    if (script->BeforeFrame(0.25, services) != eng::PlayScript::Status::Running) break;
  return 0;
}
