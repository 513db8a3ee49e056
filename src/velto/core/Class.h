#pragma once

#include <atomic>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>

#include "velto/core/ClassInfo.h"
#include "velto/core/Error.h"
#include "velto/core/TypeOf.h"
#include "velto/core/ValueClasses.h"

namespace velto {

// Makes a record or an asset.
template <class T, class... A>
Ref<T> Make(A&&... arguments) {
  T* object = new T(std::forward<A>(arguments)...);
  ClassOf<T>().Adopt(*object);
  return object;
}

// The object as a T, or null when it is none. T may also be an interface that is not Shared.
template <class T>
T* Cast(Shared* object) {
  if constexpr (detail::SharedClass<T> && std::is_final_v<T>) {
    // A description's base is a C++ base, so nothing but T itself is described as a T.
    return object && &object->GetClass() == &ClassOf<T>() ? static_cast<T*>(object) : nullptr;
  } else if constexpr (detail::SharedClass<T>) {
    return object && object->GetClass().IsA(ClassOf<T>()) ? static_cast<T*>(object) : nullptr;
  } else {
    return dynamic_cast<T*>(object);
  }
}

template <class T>
Ref<T> Cast(const AnyRef& object) {
  return Cast<T>(object.GetShared());
}

namespace detail {

template <class P>
MemberPointer Erase(P pointer) {
  static_assert(sizeof pointer <= sizeof(MemberPointer));
  MemberPointer erased;
  std::memcpy(erased.bytes, &pointer, sizeof pointer);
  return erased;
}

template <class P>
P Restore(const MemberPointer& erased) {
  P pointer;
  std::memcpy(&pointer, erased.bytes, sizeof pointer);
  return pointer;
}

template <class T>
T& Self(void* self) {
  if constexpr (SharedClass<T>) {
    return static_cast<T&>(*static_cast<Shared*>(self));
  } else {
    return *static_cast<T*>(self);
  }
}

// One thunk serves every function of one type. T is void for a static function.
template <class T, class P, class R, class... A>
void Thunk(const MemberPointer& target, [[maybe_unused]] void* self, void** arguments,
           void* result) {
  const P function = Restore<P>(target);
  const auto call = [&](auto&... values) -> R {
    if constexpr (std::is_void_v<T>) {
      return function(values...);
    } else if constexpr (std::is_member_function_pointer_v<P>) {
      return (Self<T>(self).*function)(values...);
    } else {
      return function(Self<T>(self), values...);
    }
  };
  Apply<R, A...>::To(call, arguments, result, std::index_sequence_for<A...>());
}

template <class T, class R, class... A, class P>
FunctionInfo Bind(P function) {
  return {&kSignature<R, A...>, &Thunk<T, P, R, A...>, Erase(function)};
}

template <class C, class R, class... A>
FunctionInfo BindMethod(R (C::*method)(A...)) {
  return Bind<C, R, A...>(method);
}

template <class C, class R, class... A>
FunctionInfo BindMethod(R (C::*method)(A...) const) {
  return Bind<C, R, A...>(method);
}

template <class C, class R, class... A>
FunctionInfo BindMethod(R (*function)(C&, A...)) {
  return Bind<std::remove_const_t<C>, R, A...>(function);
}

template <class R, class... A>
FunctionInfo BindStatic(R (*function)(A...)) {
  return Bind<void, R, A...>(function);
}

inline FunctionInfo BindMethod(std::nullptr_t) { return {}; }
inline FunctionInfo BindStatic(std::nullptr_t) { return {}; }

// A lambda without captures becomes a plain function.
template <class F>
auto Plain(F function) {
  if constexpr (std::is_class_v<F>) {
    return +function;
  } else {
    return function;
  }
}

template <class C, class F>
void* LocateField(const MemberPointer& field, void* self) {
  return const_cast<std::remove_const_t<F>*>(&(Self<C>(self).*Restore<F C::*>(field)));
}

template <class B>
B* OwnerOf(void (*describe)(Class<B>&));

// Each class's description once it is built, so that finding it again costs one read.
template <class T>
constinit inline std::atomic<const ClassInfo*> builtClass{nullptr};

template <class T>
const ClassInfo& BuildClass();

}  // namespace detail

// The part of Class<T> that does not depend on T.
class ClassBuilder {
 protected:
  explicit ClassBuilder(const std::type_info& type);

  void SetBase(const ClassInfo& base);
  void SetFactory(Shared* (*create)());
  void AddField(const char* name, const TypeInfo& type, Access access,
                void* (*locate)(const MemberPointer&, void*), MemberPointer field);
  void AddStaticField(const char* name, const TypeInfo& type, Access access, const void* address);
  void AddProperty(const char* name, const FunctionInfo& getter, const FunctionInfo& setter,
                   Access access, bool isStatic);
  void AddMethod(const char* name, const FunctionInfo& function, bool isStatic, bool isScript,
                 bool isPlain = false);
  void AddConstructor(const char* parameterNames, const FunctionInfo& function);
  void SetDoc(const char* text);
  const ClassInfo& Finish();

  ClassInfo& info_;

 private:
  std::string_view* lastDoc_;
};

// What a class's `static void Describe(Class<T>& c)` fills in. That one description gives the
// class's stored form, its cloning, calls by name, its Lua interface and its Lua reference.
//
// A function here is a member function, a plain function or a lambda without captures; for a
// method or property the latter two take the object first. Its parameters say what Lua must pass:
//   T& (a Shared class, or const ClassInfo&)   a live object, never nil
//   T*, Ref<T>                                 a live object or nil
//   Handle<T>                                  the same, and a destroyed object counts as nil
//   std::optional<T>, Callback<F>              may be nil
//   T& (anything else, not const)              takes no argument, and is a further result
// Trailing parameters that may be nil may be left out. NaN never gets through, nor an integer or
// enumeration value that its type cannot hold. Raise an Error (Require, Fail) for anything else.
//
// Names are string literals. A method's name may carry its parameters' names, for the Lua
// reference and for error texts: "Freeze(frames, shake)". A name that ends in "!" is one that the
// function itself refuses as nil, though its type lets nil through: "Bind(object, module, pairs!)".
// Methods of one name are overloads, tried
// in order. "getItem" and "setItem" are the indexer. Operators are static methods named after
// Lua's: "__add", "__sub", "__mul", "__div", "__unm", "__eq", "__lt", "__le". A method "ToString"
// gives tostring its text.
//
// A class that declares no Describe is a leaf: it adds nothing to the nearest base that has one.
template <class T>
class Class : ClassBuilder {
 public:
  // Comes first in the description of a derived class; a plain record needs none.
  template <class B>
  Class& Base() {
    static_assert(std::is_base_of_v<B, T> && detail::SharedClass<B> && !std::is_same_v<B, T>);
    SetBase(ClassOf<B>());
    return *this;
  }

  // Replaces the name that is derived from the C++ name.
  Class& Name(const char* dottedName) {
    info_.name = dottedName;
    return *this;
  }

  // A line for the Lua reference, about the member before it or, at the start, about the class.
  Class& Doc(const char* text) {
    SetDoc(text);
    return *this;
  }

  template <class... A>
  Class& Constructor(const char* parameterNames = "") {
    return Constructor(parameterNames, [](A... arguments) {
      if constexpr (detail::SharedClass<T>) {
        return Make<T>(std::forward<A>(arguments)...);
      } else {
        return T(std::forward<A>(arguments)...);
      }
    });
  }

  // A constructor that is a function giving the new object.
  template <class F>
  Class& Constructor(const char* parameterNames, F factory) {
    AddConstructor(parameterNames, detail::BindStatic(detail::Plain(factory)));
    return *this;
  }

  template <class C, class F>
  Class& Field(const char* name, F C::* field, Access access = Stored | Script) {
    static_assert(std::is_same_v<C, T> || (std::is_base_of_v<C, T> && detail::SharedClass<C>));
    static_assert(!std::is_function_v<F>, "describe a getter with Property");
    AddField(name, TypeOf<std::remove_const_t<F>>(),
             std::is_const_v<F> ? Script | ReadOnly : access, &detail::LocateField<C, F>,
             detail::Erase(field));
    return *this;
  }

  // A variable, or a constant when it is const.
  template <class F>
  Class& StaticField(const char* name, F* variable, Access access = Script) {
    AddStaticField(name, TypeOf<std::remove_const_t<F>>(),
                   std::is_const_v<F> ? Script | ReadOnly : access, variable);
    return *this;
  }

  // Either function may be nullptr. A stored property's setter also runs on templates, and before
  // the object's creation hook.
  template <class G, class S = std::nullptr_t>
  Class& Property(const char* name, G getter, S setter = nullptr, Access access = Script) {
    AddProperty(name, detail::BindMethod(detail::Plain(getter)),
                detail::BindMethod(detail::Plain(setter)), access, false);
    return *this;
  }

  template <class G, class S = std::nullptr_t>
  Class& StaticProperty(const char* name, G getter, S setter = nullptr) {
    AddProperty(name, detail::BindStatic(detail::Plain(getter)),
                detail::BindStatic(detail::Plain(setter)), Script, true);
    return *this;
  }

  // A method described as Plain only computes; see Plain.
  template <class F>
  Class& Method(const char* name, F function, Access access = Script) {
    AddMethod(name, detail::BindMethod(detail::Plain(function)), false, true, access & Plain);
    return *this;
  }

  template <class F>
  Class& StaticMethod(const char* name, F function) {
    AddMethod(name, detail::BindStatic(detail::Plain(function)), true, true);
    return *this;
  }

  // A method that messages and clip events reach by name, but that Lua does not see.
  template <class F>
  Class& Message(const char* name, F function) {
    AddMethod(name, detail::BindMethod(detail::Plain(function)), false, false);
    return *this;
  }

  // For a component: lower orders get each frame hook first. The default is 0.
  Class& Order(int order) {
    info_.order = order;
    return *this;
  }

  // For a component: adding it first adds a C, unless the scene object has one.
  template <class C>
  Class& Requires() {
    info_.companions.push_back(&ClassOf<C>);
    return *this;
  }

 private:
  friend const ClassInfo& detail::BuildClass<T>();

  Class() : ClassBuilder(typeid(T)) {}

  const ClassInfo& Build() {
    if constexpr (detail::SharedClass<T>) {
      if constexpr (!std::is_same_v<T, Shared>) Base<Shared>();
      if constexpr (requires { new T(); }) SetFactory([]() -> Shared* { return new T(); });
      if constexpr (requires { T::template HooksOf<T>(); }) info_.hooks = T::template HooksOf<T>();
    } else if constexpr (!std::is_empty_v<T>) {
      if constexpr (std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>) {
        info_.structType = &TypeOf<T>();
      }
    }
    if constexpr (requires { T::Describe(*this); }) {
      T::Describe(*this);
    } else if constexpr (detail::SharedClass<T>) {
      Base<std::remove_pointer_t<decltype(detail::OwnerOf(&T::Describe))>>();
    } else {
      Describe(*this);  // a free function, for a type that cannot have members of ours
    }
    return Finish();
  }
};

namespace detail {

// Out of line, so that ClassOf stays small at its many call sites.
template <class T>
[[gnu::noinline]] const ClassInfo& BuildClass() {
  static const ClassInfo& info = Class<T>().Build();
  builtClass<T>.store(&info, std::memory_order_release);
  return info;
}

}  // namespace detail

template <class T>
const ClassInfo& ClassOf() {
  if (const ClassInfo* info = detail::builtClass<T>.load(std::memory_order_acquire)) [[likely]] {
    return *info;
  }
  return detail::BuildClass<T>();
}

}  // namespace velto
