// Any bytes as the wall's description (moregames.json), the version file
// and an icon's name: a result and log lines, never a crash or a leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/promotion/promotion_description.h"
#include "game/promotion/promotion_package.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::log::SetLevel("off");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const char* language : {"English", "Vietnamese"}) {
    const auto content = nail::promotion::ReadDescription(text, language);
    if (!content.ok && (!content.items.empty() || content.moreGame)) __builtin_trap();
    if (content.numberOfShownItems < -1) __builtin_trap();
    for (const auto& item : content.items) (void)nail::promotion::IsPlainFileName(item.IconAndroid);
  }
  if (auto v = nail::promotion::ParseVersion(text); v && *v < 0) __builtin_trap();
  return 0;
}
