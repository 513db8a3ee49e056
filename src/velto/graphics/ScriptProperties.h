// Scripts name a shader property by its text or by its id. These describe both overloads at once.
#pragma once

#include <string_view>
#include <vector>

#include "velto/core/Class.h"
#include "velto/graphics/PropertyId.h"

namespace velto {

// For a function that takes the object first. It registers two methods under one name, one taking
// the id's number and one its text, which converts to a PropertyId in the call. The unnamed
// pointer only lets T, R and A be deduced.
template <auto kFunction, class T, class R, class... A>
void DescribeByProperty(Class<T>& c, const char* name, R (*)(T&, PropertyId, A...)) {
  c.Method(name, [](T& self, int id, A... rest) -> R {
     return kFunction(self, PropertyId::FromNumber(id), rest...);
   }).Method(name, [](T& self, std::string_view id, A... rest) -> R {
    return kFunction(self, id, rest...);
  });
}

template <auto kFunction, class T, class R, class... A>
void DescribeByProperty(Class<T>& c, const char* name, R (*)(PropertyId, A...)) {
  c.StaticMethod(name, [](int id, A... rest) -> R {
     return kFunction(PropertyId::FromNumber(id), rest...);
   }).StaticMethod(name, [](std::string_view id, A... rest) -> R {
    return kFunction(id, rest...);
  });
}

// Gives a method the shape of a plain function, so that const and other methods share the overload
// above.
template <auto kMethod, class T, class R, class... A>
R CallWithProperty(T& self, PropertyId id, A... rest) {
  return (self.*kMethod)(id, rest...);
}

template <auto kMethod, class T, class R, class... A>
void DescribeByProperty(Class<T>& c, const char* name, R (T::*)(PropertyId, A...)) {
  // With all its template arguments fixed, this address is a constant and can be a template
  // argument itself.
  constexpr auto kFunction = &CallWithProperty<kMethod, T, R, A...>;
  DescribeByProperty<kFunction>(c, name, kFunction);
}

template <auto kMethod, class T, class R, class... A>
void DescribeByProperty(Class<T>& c, const char* name, R (T::*)(PropertyId, A...) const) {
  constexpr auto kFunction = &CallWithProperty<kMethod, T, R, A...>;
  DescribeByProperty<kFunction>(c, name, kFunction);
}

// kFunction is a method or a static function whose first parameter is a PropertyId.
template <auto kFunction, class T>
void DescribeByProperty(Class<T>& c, const char* name) {
  // Passing the function as a value too lets its type choose the overload.
  DescribeByProperty<kFunction>(c, name, kFunction);
}

// A view and not a copy, so the vector must outlive it unchanged. Two vectors give eight floats.
inline std::span<const float> AsFloats(const std::vector<Vector4>& vectors) {
  return {reinterpret_cast<const float*>(vectors.data()), vectors.size() * 4};
}

}  // namespace velto
