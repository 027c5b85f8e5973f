// An analytics file left by an earlier run: any bytes, then new reports
// (with names of any bytes) appended and the file rotated.
#include "fuzz_support.h"
#include "game/analytics/analytics_file_provider.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto dir = fuzz::FreshFolder("analytics");
  fuzz::WriteBytes(dir / "analytics.jsonl", data, size);
  const std::string name = fuzz::Text(data, std::min<std::size_t>(size, 40));
  nail::AnalyticsFileProvider p(dir / "analytics.jsonl", 256);
  p.LogScreen(name, "Home");
  p.LogEvent(name);
  p.LogItemView(name, name);
  for (int i = 0; i < 4; ++i) p.LogEvent("tap");
  return 0;
}
