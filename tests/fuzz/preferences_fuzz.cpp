// The preferences file as found at start-up: any bytes at all.
#include "engine/platform/preferences.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto dir = fuzz::FreshFolder("prefs");
  fuzz::WriteBytes(dir / "prefs.json", data, size);
  eng::Preferences::Open(dir / "prefs.json");
  eng::Preferences::GetInt("isMusicOn", 1);
  eng::Preferences::GetString("Color_locked_item_list_key", "");
  (void)eng::Preferences::DumpJson();
  eng::Preferences::SetInt("fuzz", 1);  // writing over whatever was read
  eng::Preferences::Close();
  return 0;
}
