#pragma once
// Identity of everything the engine owns (objects and components), and the
// generational handles game code keeps instead of pointers.
//
// A Ref<T> reads as empty once its target has been freed (at the end of the
// frame in which it was destroyed), so "does it still exist" is a plain check.
// Handles are never reused with the same generation, also across worlds, so a
// handle kept from an earlier test or run never aliases a new object.
#include <cstdint>
#include <string>
#include <type_traits>

namespace eng {

struct Handle {
  std::uint32_t index = 0;       // slot in the registry; 0 is never used
  std::uint32_t generation = 0;  // bumped each time the slot is freed
  constexpr bool operator==(const Handle&) const = default;
  constexpr bool empty() const { return index == 0; }
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle handle() const { return handle_; }
  // True from Destroy until the object is freed at the end of the frame.
  bool IsDestroying() const { return destroying_; }

  // Resolves a handle; nullptr once the target has been freed. Main thread.
  static Object* Resolve(Handle h);

 protected:
  friend class World;
  friend class GameObject;
  bool destroying_ = false;

 private:
  Handle handle_;
};

// Generational handle to an Object subclass. Cheap to copy; never owns.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? static_cast<const Object*>(target)->handle() : Handle{}) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const {
    if (handle_.empty()) return nullptr;
    return static_cast<T*>(Object::Resolve(handle_));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return handle_ == o.handle_; }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { handle_ = {}; }
  Handle handle() const { return handle_; }

 private:
  Handle handle_;
};

}  // namespace eng
