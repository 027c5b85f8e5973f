// The downloaded promotion archive: any bytes as the zip, unpacked into a
// fresh folder, which nothing may leave.
#include "engine/platform/zip_extract.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto dir = fuzz::FreshFolder("zip");
  fuzz::WriteBytes(dir / "package.zip", data, size);
  std::string error;
  eng::ZipLimits limits;
  limits.maxTotalBytes = 1 << 20;
  limits.maxEntries = 64;
  eng::ExtractZip(dir / "package.zip", dir / "out", &error, limits);
  // Nothing outside the target but the archive itself.
  for (const auto& e : std::filesystem::directory_iterator(fuzz::Scratch()))
    if (e.path().filename() != "zip") __builtin_trap();
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename() != "package.zip" && e.path().filename() != "out") __builtin_trap();
  return 0;
}
