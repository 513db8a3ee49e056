#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "velto/core/Shared.h"

namespace velto {

// The part of Ref<T> that does not depend on T, so that T may be incomplete where a Ref is
// declared.
class AnyRef {
 public:
  AnyRef(const AnyRef& other) : AnyRef(other.object_) {}
  AnyRef(AnyRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  AnyRef& operator=(AnyRef other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~AnyRef() {
    if (object_) object_->Release();
  }

  Shared* GetShared() const { return object_ && object_->alive_ ? object_ : nullptr; }
  explicit operator bool() const { return GetShared() != nullptr; }
  // Without the test, for a caller that has just seen the object alive.
  Shared* GetUnchecked() const { return object_; }

 protected:
  explicit AnyRef(Shared* object) : object_(object) {
    if (object_) object_->Retain();
  }

 private:
  Shared* object_;
};

// Shared ownership of a record, an asset or a template. It reads as empty once its object has been
// destroyed, and using an empty one raises an Error.
template <class T>
class Ref : public AnyRef {
 public:
  Ref() : AnyRef(nullptr) {}
  Ref(std::nullptr_t) : Ref() {}
  Ref(T* object) : AnyRef(object) {}
  template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>)
  Ref(Ref<U> other) : AnyRef(std::move(other)) {}

  T* Get() const { return static_cast<T*>(GetShared()); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) FailEmptyReference();
    return *object;
  }

  bool operator==(const Ref& other) const { return GetShared() == other.GetShared(); }
  bool operator==(const T* other) const { return Get() == other; }
};

}  // namespace velto
