#pragma once
// ComponentAs<T>(c): dynamic_cast<T*>(c) for components, with each class's
// answer remembered. GetComponent asks the same questions of the same few
// classes many times a frame, and a dynamic_cast that fails compares type
// names as strings at every step up the class tree; the remembered answer is
// one table look-up. The table is the main thread's; other threads (which
// should not hold components at all) get a plain dynamic_cast.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/contract.h"

namespace eng {

namespace detail {

// Whether each concrete class (by its type_info) is a T: an open-addressed
// table that doubles when half full.
class ClassVerdicts {
 public:
  // 1: it is, 0: it is not, -1: not asked yet.
  int Find(const std::type_info* type) const {
    if (slots_.empty()) return -1;
    for (std::size_t i = Slot(type);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i].type == type) return slots_[i].is ? 1 : 0;
      if (!slots_[i].type) return -1;
    }
  }
  void Add(const std::type_info* type, bool is) {
    if (2 * (used_ + 1) > slots_.size()) Grow();
    std::size_t i = Slot(type);
    while (slots_[i].type && slots_[i].type != type) i = (i + 1) & (slots_.size() - 1);
    if (!slots_[i].type) ++used_;
    slots_[i] = {type, is};
  }

 private:
  struct Entry {
    const std::type_info* type = nullptr;
    bool is = false;
  };
  std::size_t Slot(const std::type_info* type) const {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type));
    return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 40) & (slots_.size() - 1);
  }
  void Grow() {
    std::vector<Entry> old = std::move(slots_);
    slots_.assign(old.empty() ? 32 : old.size() * 2, Entry{});
    used_ = 0;
    for (const Entry& e : old)
      if (e.type) Add(e.type, e.is);
  }
  std::vector<Entry> slots_;
  std::size_t used_ = 0;
};

template <class T>
inline ClassVerdicts gVerdicts;

// Whether this thread may use the tables, found once per thread when the
// main thread is known (asked each time before that).
inline thread_local signed char tOnMainThread = -1;
inline bool MayUseVerdicts() {
  if (tOnMainThread >= 0) return tOnMainThread == 1;
  if (!contract::MainThreadKnown()) return contract::OnMainThread();
  tOnMainThread = contract::OnMainThread() ? 1 : 0;
  return tOnMainThread == 1;
}

}  // namespace detail

template <class T>
T* ComponentAs(Component* c) {
  if (!c) return nullptr;
  if constexpr (std::is_same_v<T, Component>) {
    return c;
  } else {
    if (!detail::MayUseVerdicts()) return dynamic_cast<T*>(c);
    const std::type_info* type = &typeid(*c);
    int is = detail::gVerdicts<T>.Find(type);
    if (is < 0) {
      is = dynamic_cast<T*>(c) != nullptr ? 1 : 0;
      detail::gVerdicts<T>.Add(type, is == 1);
    }
    if (is == 0) return nullptr;
    // A component class derives from Component once, without virtual bases,
    // so the downcast needs no look-up; other interfaces are crossed to.
    if constexpr (std::is_base_of_v<Component, T>)
      return static_cast<T*>(c);
    else
      return dynamic_cast<T*>(c);
  }
}

template <class T>
const T* ComponentAs(const Component* c) {
  return ComponentAs<T>(const_cast<Component*>(c));
}

}  // namespace eng
