// The workshop's record list as stored in the preferences: any text. What
// it accepts must write back and read again as the same list.
#include "fuzz_support.h"
#include "game/workshop/workshop_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<nail::NailInWorkshop> list;
  if (!nail::WorkshopStore::FromJson(fuzz::Text(data, size), list)) {
    if (!list.empty()) __builtin_trap();  // a refused text is an empty list
    return 0;
  }
  std::vector<nail::NailInWorkshop> again;
  if (!nail::WorkshopStore::FromJson(nail::WorkshopStore::ToJson(list), again) || again != list) __builtin_trap();
  return 0;
}
