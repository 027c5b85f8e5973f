// The baked resource index: any bytes as index.json, then every entry it
// lists looked up, read and loaded, and the data tables parsed from the
// same bytes.
#include "engine/platform/resource_store.h"
#include "fuzz_support.h"
#include "game/core/item_catalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto dir = fuzz::FreshFolder("resources");
  fuzz::WriteBytes(dir / "index.json", data, size);
  fuzz::WriteBytes(dir / "a.json", data, size);
  std::error_code ec;
  std::filesystem::create_directory(dir / "folder", ec);
  if (eng::Resources::Mount(dir)) {
    for (const char* folder : {"", "Data", "Sprites", "Sounds"})
      for (const auto& path : eng::Resources::List(folder)) {
        (void)eng::Resources::LoadText(path);
        (void)eng::Resources::LoadSprite(path);
        (void)eng::Resources::FileOf(path);
      }
  }
  (void)nail::ItemCatalog::Parse(fuzz::Text(data, size));
  return 0;
}
