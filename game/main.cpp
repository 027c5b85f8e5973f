// Nail Salon: the desktop entry point.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/command_line.h"
#include "game/game.h"

// Exit status 2 means bad arguments, 1 a failed start and 0 that help was printed; otherwise the
// status is whatever Run returns.
int main(int argc, char** argv) {
  eng::SetIdentity(nail::GameIdentity());
  std::vector<std::string> args(argv + 1, argv + argc);
  eng::AppOptions options;
  std::string error;
  if (!eng::ParseCommandLine(args, options, error)) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), eng::UsageText().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(eng::HelpText().c_str(), stdout);
    return 0;
  }
  eng::App app(options);
  // Both hooks are set before Start. Capturing the app by reference works because it lives until
  // main returns.
  app.onBoot = [&app] { nail::Boot(app); };
  app.onShutdown = [] { nail::Shutdown(); };
  if (!app.Start(argv[0])) return 1;
  return app.Run();
}
