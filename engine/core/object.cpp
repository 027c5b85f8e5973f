/*
 * Keeps a process-wide table that gives each Object a slot at construction and frees it at
 * destruction, so that Resolve can turn a handle back into a pointer or nullptr.
 */
#include "engine/core/object.h"

#include <vector>

#include "engine/core/contract.h"

namespace eng {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
  std::vector<std::uint32_t> free;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

Object::Object() {
  Registry& r = registry();
  std::uint32_t index;
  if (!r.free.empty()) {
    index = r.free.back();
    r.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(r.slots.size());
    r.slots.push_back({});
  }
  r.slots[index].object = this;
  handle_ = {index, r.slots[index].generation};
}

Object::~Object() {
  Registry& r = registry();
  Slot& slot = r.slots[handle_.index];
  slot.object = nullptr;
  // Outdates old handles: with slot 5 at generation 1, handle {5, 1} stops resolving once this
  // makes it 2, and the next object there gets {5, 2}.
  ++slot.generation;
  r.free.push_back(handle_.index);
}

Object* Object::Resolve(Handle h) {
  contract::ExpectMainThread("handles are resolved on the main thread");
  Registry& r = registry();
  if (h.index == 0 || h.index >= r.slots.size()) return nullptr;
  const Slot& slot = r.slots[h.index];
  return slot.generation == h.generation ? slot.object : nullptr;
}

}  // namespace eng
