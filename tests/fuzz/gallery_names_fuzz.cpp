// The gallery's folder: files of any names (one a line of the input) and
// sizes, listed, recovered twice (the second must change nothing) and
// trimmed to the limit.
#include "fuzz_support.h"
#include "game/core/resource_loader.h"
#include "game/gallery/picture_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto dir = fuzz::FreshFolder("gallery");
  std::string text = fuzz::Text(data, size);
  std::size_t start = 0;
  int made = 0;
  while (start <= text.size() && made < 64) {
    auto end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string name = text.substr(start, end - start);
    start = end + 1;
    for (char& c : name)
      if (c == '/' || c == '\0') c = '_';
    if (name.empty() || name == "." || name == ".." || name.size() > 200) continue;
    std::error_code ec;
    if (name.back() == 'd')
      std::filesystem::create_directory(dir / name, ec);  // a folder with that name
    else
      fuzz::WriteBytes(dir / name, data, std::min<std::size_t>(size, 64));
    ++made;
  }
  (void)nail::ResourceLoader::GetFilesIn(dir);
  nail::PictureStore::Recover(dir);
  if (nail::PictureStore::Recover(dir) != 0) __builtin_trap();
  nail::PictureStore::EnforceLimit(dir, 3);
  return 0;
}
