#pragma once

#include <type_traits>
#include <utility>

#include "velto/core/Class.h"

namespace velto {

// What a Callback calls: a C++ function or a Lua function.
class Callable : public Shared {
 public:
  static void Describe(Class<Callable>& c);

  // A Lua function fits every signature, a C++ function only its own.
  virtual bool Accepts(const Signature& signature) const = 0;

  // Each argument and the result point at a value of the type that the signature gives.
  virtual void Invoke(const Signature& signature, void** arguments, void* result) = 0;

  // A Lua function whose machine has been disposed of can no longer be called.
  virtual bool IsGone() const { return false; }
};

inline void Callable::Describe(Class<Callable>& c) { c.Doc("A function of the engine side."); }

// A function that scripts or C++ hand over to be called later. Calling an empty one does nothing.
// A Lua function is called protected: its error is logged, and the call gives R(), as it does when
// the first result is not an R. Two callbacks made from one Lua function are equal.
//
// The function may replace or drop its own callback while it runs. Main thread only.
template <class R, class... A>
class Callback<R(A...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
    requires(!std::is_same_v<F, Callback> && std::is_invocable_r_v<R, F&, A...>)
  Callback(F function) : callable_(new Native<F>(std::move(function))) {
    ClassOf<Callable>().Adopt(*callable_);
  }

  R operator()(A... arguments) const { return Invoke(detail::Carry(arguments)...); }

  explicit operator bool() const { return static_cast<bool>(callable_); }
  // Empty, or a Lua function whose machine is gone.
  bool IsGone() const { return !callable_ || callable_->IsGone(); }
  bool operator==(const Callback& other) const { return callable_ == other.callable_; }

  Callable* GetCallable() const { return callable_.Get(); }
  static Callback FromCallable(Shared* callable) {
    Callback callback;
    callback.callable_ = static_cast<Callable*>(callable);
    return callback;
  }

 private:
  template <class F>
  class Native final : public Callable {
   public:
    explicit Native(F function) : function_(std::move(function)) {}

    bool Accepts(const Signature& signature) const override {
      return &signature == &detail::kSignature<R, A...>;
    }
    void Invoke(const Signature&, void** arguments, void* result) override {
      detail::Apply<R, A...>::To(function_, arguments, result, std::index_sequence_for<A...>());
    }

   private:
    F function_;
  };

  R Invoke(const detail::Carried<A>&... carried) const {
    void* arguments[] = {const_cast<detail::Carried<A>*>(&carried)..., nullptr};
    Callable* callable = callable_.Get();
    if constexpr (std::is_void_v<R>) {
      if (callable) callable->Invoke(detail::kSignature<R, A...>, arguments, nullptr);
    } else {
      R result = R();
      if (callable) callable->Invoke(detail::kSignature<R, A...>, arguments, &result);
      return result;
    }
  }

  Ref<Callable> callable_;
};

}  // namespace velto
