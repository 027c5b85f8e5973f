// The command line: the input split at NUL bytes into arguments.
#include "engine/app/command_line.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  eng::AppOptions options;
  std::string error;
  if (eng::ParseCommandLine(args, options, error)) {
    if (options.screenWidth < 0 || options.screenHeight < 0 || options.frames < -1) __builtin_trap();
  } else if (error.empty()) {
    __builtin_trap();  // a refusal always says why
  }
  return 0;
}
