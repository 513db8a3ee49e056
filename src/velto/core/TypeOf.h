/*
 * Builds one constant TypeInfo per C++ type and one Signature per function shape at compile time.
 * TypeOf gives kType<T>, which MakeType fills with size, construction and assignment; for types
 * that are not plain, an overload of Complete adds the rest and points at the kType of any item or
 * key. Carried, Carry, Unpack and Apply agree on how arguments and results lie in memory, and
 * MakeParameter and ResultType describe that same layout, so a change to one must reach the
 * others.
 */
#pragma once

// Derives the run-time TypeInfo and Signature from C++ types.

#include <array>
#include <deque>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "velto/core/Bytes.h"
#include "velto/core/Color.h"
#include "velto/core/Enum.h"
#include "velto/core/Handle.h"
#include "velto/core/Quaternion.h"
#include "velto/core/Ref.h"
#include "velto/core/Type.h"
#include "velto/core/Vector.h"

namespace velto {

template <class T>
const ClassInfo& ClassOf();

template <class F>
class Callback;

namespace detail {

template <class T>
constexpr TypeInfo MakeType();

template <class T>
inline constexpr TypeInfo kType = MakeType<T>();

template <class T>
concept SharedClass = std::is_base_of_v<Shared, std::remove_cvref_t<T>>;

template <class T>
concept PassedByPointer = SharedClass<T> || std::is_same_v<std::remove_cvref_t<T>, ClassInfo>;

// How a parameter or result of type P lies in memory while it crosses a call: objects as a pointer
// to them, everything else as itself.
template <class P, class T = std::remove_cvref_t<P>>
using Carried = std::conditional_t<PassedByPointer<T>, T*, T>;

// Gives a pointer or a reference and never a copy, so `value` must outlive the result. The const
// is cast away because Carried is a pointer to non-const.
template <class P>
decltype(auto) Carry(const P& value) {
  if constexpr (PassedByPointer<P>) {
    return const_cast<P*>(&value);
  } else {
    return value;
  }
}

template <class P>
decltype(auto) Unpack(void* carried) {
  if constexpr (PassedByPointer<P>) {
    // The slot holds a pointer: the first star reads it, the second gives the object. It must not
    // be null, which is why MakeParameter marks such a parameter as required.
    return **static_cast<Carried<P>*>(carried);
  } else {
    // Gives the slot itself, so a function that takes `int&` writes its further result there.
    return *static_cast<Carried<P>*>(carried);
  }
}

template <class P>
constexpr Parameter MakeParameter() {
  constexpr bool isMutable =
      std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;
  // `int&` is out and not required, `const int&` is neither, and `Node&`, for a Shared class Node,
  // is required and not out. `Node*` is carried as a plain value and may be null.
  return {&kType<Carried<P>>, PassedByPointer<P>, isMutable && !PassedByPointer<P>};
}

template <class R>
constexpr const TypeInfo* ResultType() {
  if constexpr (std::is_void_v<R>) {
    return nullptr;
  } else {
    return &kType<Carried<R>>;
  }
}

template <class... A>
inline constexpr std::array<Parameter, sizeof...(A)> kParameters = {MakeParameter<A>()...};

template <class R, class... A>
inline constexpr Signature kSignature = {ResultType<R>(), kParameters<A...>};

// Calls f(leading..., arguments...) and assigns what it gives to `result`.
template <class R, class... A>
struct Apply {
  // `arguments` needs a slot for each A, in order, that points to a Carried<A>. `result` is
  // assigned to, so it must already hold a live Carried<R>, as a Variable does; for void it is not
  // touched.
  template <class F, std::size_t... I>
  static void To(F&& f, void** arguments, void* result, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      f(Unpack<A>(arguments[I])...);
    } else if constexpr (PassedByPointer<R>) {
      *static_cast<Carried<R>*>(result) = Carry(f(Unpack<A>(arguments[I])...));
    } else {
      *static_cast<Carried<R>*>(result) = f(Unpack<A>(arguments[I])...);
    }
  }
};

// Struct stands for every type not listed below and sends MakeType on to Complete. bool has to be
// listed, or Complete would take it for an Integer, and so do the ClassInfo pointers, which
// Complete would treat as pointers to objects.
template <class T>
inline constexpr Kind kPlainKind = Kind::Struct;
template <>
inline constexpr Kind kPlainKind<bool> = Kind::Bool;
template <>
inline constexpr Kind kPlainKind<float> = Kind::Float;
template <>
inline constexpr Kind kPlainKind<double> = Kind::Double;
template <>
inline constexpr Kind kPlainKind<std::string> = Kind::String;
template <>
inline constexpr Kind kPlainKind<std::string_view> = Kind::StringView;
template <>
inline constexpr Kind kPlainKind<Bytes> = Kind::Bytes;
template <>
inline constexpr Kind kPlainKind<Vector2> = Kind::Vector2;
template <>
inline constexpr Kind kPlainKind<Vector3> = Kind::Vector3;
template <>
inline constexpr Kind kPlainKind<Vector4> = Kind::Vector4;
template <>
inline constexpr Kind kPlainKind<Quaternion> = Kind::Quaternion;
template <>
inline constexpr Kind kPlainKind<Color> = Kind::Color;
template <>
inline constexpr Kind kPlainKind<ClassInfo*> = Kind::Class;
template <>
inline constexpr Kind kPlainKind<const ClassInfo*> = Kind::Class;

// Holder is T*, Ref<T> or Handle<T>. Const is dropped from the class, so `const Node*` and `Node*`
// have different TypeInfos but one objectClass, and Convert can take one to the other through
// ConvertObject.
template <class Holder, class T>
constexpr void CompleteObject(TypeInfo& type, Ownership ownership) {
  using Target = std::remove_const_t<T>;
  static_assert(SharedClass<T>, "only pointers to Shared classes can be described");
  type.kind = Kind::Object;
  type.ownership = ownership;
  type.objectClass = &ClassOf<Target>;
  type.getObject = [](const void* value) -> Shared* {
    if constexpr (std::is_pointer_v<Holder>) {
      return const_cast<Target*>(*static_cast<const Holder*>(value));
    } else {
      return static_cast<const Holder*>(value)->GetShared();
    }
  };
  type.setObject = [](void* value, Shared* object) {
    *static_cast<Holder*>(value) = static_cast<Target*>(object);
  };
}

// The overloads of Complete fill in what is particular to each kind.
template <class T>
constexpr void Complete(TypeInfo& type, T*) {
  // Types without an overload of their own come here. The pointer argument is null and serves only
  // to choose the overload. A described class keeps the Kind::Struct that MakeType has set.
  if constexpr (std::is_integral_v<T>) {
    type.kind = Kind::Integer;
    type.isSigned = std::is_signed_v<T>;
  } else if constexpr (std::is_enum_v<T>) {
    type.kind = Kind::Enum;
    type.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
    type.enumeration = &EnumOf<T>;
  } else if constexpr (std::is_pointer_v<T>) {
    CompleteObject<T, std::remove_pointer_t<T>>(type, Ownership::Pointer);
  } else if constexpr (requires { T::kScriptType; }) {
    type.kind = Kind::Script;
    type.scriptType = T::kScriptType;
    type.convert = &T::ConvertTo;
  } else {
    static_assert(!SharedClass<T>, "hold a Shared class through Ref or Handle");
    type.objectClass = &ClassOf<T>;
  }
}

template <class T>
constexpr void Complete(TypeInfo& type, Ref<T>*) {
  CompleteObject<Ref<T>, T>(type, Ownership::Ref);
}

template <class T>
constexpr void Complete(TypeInfo& type, Handle<T>*) {
  CompleteObject<Handle<T>, T>(type, Ownership::Handle);
}

template <class R, class... A>
constexpr void Complete(TypeInfo& type, Callback<R(A...)>*) {
  using Self = Callback<R(A...)>;
  type.kind = Kind::Callback;
  type.signature = &kSignature<R, A...>;
  type.getObject = [](const void* value) -> Shared* {
    return static_cast<const Self*>(value)->GetCallable();
  };
  // objectClass stays null for a callback, so the caller has no class to test and must pass a
  // Callable.
  type.setObject = [](void* value, Shared* object) {
    *static_cast<Self*>(value) = Self::FromCallable(object);
  };
}

template <class List>
constexpr void CompleteList(TypeInfo& type) {
  using T = typename List::value_type;
  type.kind = Kind::List;
  type.item = &kType<T>;
  type.count = [](const void* list) { return static_cast<const List*>(list)->size(); };
  type.clear = [](void* list) { static_cast<List*>(list)->clear(); };
  // The key is ignored. A vector may move its items as it grows, so finish with the item from one
  // add before calling the next.
  type.add = [](void* list, const void*) -> void* {
    return &static_cast<List*>(list)->emplace_back();
  };
  type.visit = [](void* list, TypeInfo::Visitor visitor, void* context) {
    for (T& item : *static_cast<List*>(list)) visitor(context, nullptr, &item);
  };
}

template <class T>
constexpr void Complete(TypeInfo& type, std::vector<T>*) {
  static_assert(!std::is_same_v<T, bool>, "std::vector<bool> has no items: use std::deque<bool>");
  CompleteList<std::vector<T>>(type);
}

// A list whose items are where they stay, for flags.
template <class T>
constexpr void Complete(TypeInfo& type, std::deque<T>*) {
  CompleteList<std::deque<T>>(type);
}

template <class K, class V, class Less>
constexpr void Complete(TypeInfo& type, std::map<K, V, Less>*) {
  using Map = std::map<K, V, Less>;
  type.kind = Kind::Map;
  type.item = &kType<V>;
  type.key = &kType<K>;
  type.count = [](const void* map) { return static_cast<const Map*>(map)->size(); };
  type.clear = [](void* map) { static_cast<Map*>(map)->clear(); };
  // Items of a std::map stay in place as others are added, so this pointer holds until its own
  // item is erased.
  type.add = [](void* map, const void* key) -> void* {
    return &(*static_cast<Map*>(map))[*static_cast<const K*>(key)];
  };
  type.visit = [](void* map, TypeInfo::Visitor visitor, void* context) {
    for (auto& [key, item] : *static_cast<Map*>(map)) visitor(context, &key, &item);
  };
}

template <class T>
constexpr void Complete(TypeInfo& type, std::optional<T>*) {
  using Optional = std::optional<T>;
  type.kind = Kind::Optional;
  type.item = &kType<T>;
  type.count = [](const void* box) -> std::size_t {
    return static_cast<const Optional*>(box)->has_value();
  };
  type.clear = [](void* box) { static_cast<Optional*>(box)->reset(); };
  // A second add replaces the first item with a default one, so the count never passes 1.
  type.add = [](void* box, const void*) -> void* {
    return &static_cast<Optional*>(box)->emplace(T());
  };
  type.visit = [](void* box, TypeInfo::Visitor visitor, void* context) {
    if (auto& item = *static_cast<Optional*>(box)) visitor(context, nullptr, &*item);
  };
}

template <class T>
constexpr TypeInfo MakeType() {
  TypeInfo type;
  type.kind = kPlainKind<T>;
  type.size = sizeof(T);
  // Needs raw memory, and T() makes plain numbers zero. Assigning, by contrast, needs a live value
  // on both sides.
  type.construct = [](void* memory) { new (memory) T(); };
  type.assign = [](void* to, const void* from) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
  };
  if constexpr (!std::is_trivially_destructible_v<T>) {
    type.destroy = [](void* value) { static_cast<T*>(value)->~T(); };
  }
  // Ordinary lookup sees only the overloads declared above, so a new one in this namespace belongs
  // before MakeType.
  if constexpr (kPlainKind<T> == Kind::Struct) Complete(type, static_cast<T*>(nullptr));
  return type;
}

}  // namespace detail

template <class T>
constexpr const TypeInfo& TypeOf() {
  return detail::kType<T>;
}

// Lends a value to a call. An object goes as a pointer, a Ref or a Handle.
template <class T>
Argument ArgumentOf(const T& value) {
  // Keeps the address of `value`, so the Argument must not outlive it. A temporary lasts to the
  // end of the full expression, which is enough for a call.
  return {&TypeOf<T>(), &value};
}

}  // namespace velto
