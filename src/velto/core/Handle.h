#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "velto/core/Ref.h"

namespace velto {

// The part of Handle<T> that does not depend on T: a slot in the table of watched objects, and
// which of that slot's tenants is meant.
class AnyHandle {
 public:
  AnyHandle() = default;
  explicit AnyHandle(Shared* object);

  Shared* GetShared() const {
    const Slot& slot = slots_[slot_];
    return slot.generation == generation_ ? slot.object : nullptr;
  }
  explicit operator bool() const { return GetShared() != nullptr; }

  // A small number that no other live object has; 0 for a handle that never had an object.
  std::uint32_t GetSlot() const { return slot_; }

  // Whether both were made from one object, even if it is gone by now.
  bool IsSameAs(const AnyHandle& other) const {
    return slot_ == other.slot_ && generation_ == other.generation_;
  }

 private:
  friend class Shared;

  struct Slot {
    Shared* object = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t nextFree = 0;
  };

  static std::uint32_t TakeSlot(Shared& object);
  static void FreeSlot(std::uint32_t slot);

  static Slot emptySlot_;
  static Slot* slots_;

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// A checked pointer that owns nothing: the way to remember a scene object or a component. It reads
// as empty once its object is destroyed or freed, and using an empty one raises an Error.
template <class T>
class Handle : public AnyHandle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : AnyHandle(object) {}
  template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>)
  Handle(const Handle<U>& other) : AnyHandle(other) {}

  T* Get() const { return static_cast<T*>(GetShared()); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) FailEmptyReference();
    return *object;
  }

  bool operator==(const Handle& other) const { return GetShared() == other.GetShared(); }
  bool operator==(const T* other) const { return Get() == other; }
};

}  // namespace velto
