/*
 * Moves values between types that are known only at run time: it reads and writes integers of any
 * width, holds a default-made value and converts one value to another. Convert takes the value out
 * by the kind of the source, then hands it to a helper that looks at the kind of the target. Where
 * a helper gives false, the target is left as it was.
 */
#include "velto/core/Type.h"

#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "velto/core/ClassInfo.h"
#include "velto/core/Enum.h"

namespace velto {
namespace {

// Calls f with a zero of the integer type that has this width and sign.
template <class F>
auto WithIntegerType(const TypeInfo& type, F f) {
  switch (type.size) {
    case 1:
      return type.isSigned ? f(std::int8_t{}) : f(std::uint8_t{});
    case 2:
      return type.isSigned ? f(std::int16_t{}) : f(std::uint16_t{});
    case 4:
      return type.isSigned ? f(std::int32_t{}) : f(std::uint32_t{});
    default:
      return type.isSigned ? f(std::int64_t{}) : f(std::uint64_t{});
  }
}

template <class T>
bool Put(void* to, T value) {
  *static_cast<T*>(to) = std::move(value);
  return true;
}

bool ConvertInteger(std::int64_t number, const TypeInfo& type, void* to) {
  if (type.kind == Kind::Float) return Put(to, static_cast<float>(number));
  if (type.kind == Kind::Double) return Put(to, static_cast<double>(number));
  return (type.kind == Kind::Integer || type.kind == Kind::Enum) && type.WriteInteger(to, number);
}

bool ConvertText(std::string_view text, const TypeInfo& type, void* to) {
  if (type.kind == Kind::String) return Put(to, std::string(text));
  // Stores a view of the source's characters and not a copy, so the source must outlive the
  // target.
  return type.kind == Kind::StringView && Put(to, text);
}

bool ConvertObject(Shared* object, const TypeInfo& type, void* to) {
  if (type.kind != Kind::Object) return false;
  // setObject casts without a check, so the class is tested first. Null fits every class and
  // passes.
  if (object && !object->GetClass().IsA(type.objectClass())) return false;
  type.setObject(to, object);
  return true;
}

}  // namespace

std::int64_t TypeInfo::ReadInteger(const void* value) const {
  return WithIntegerType(*this, [&](auto number) {
    std::memcpy(&number, value, sizeof number);
    return static_cast<std::int64_t>(number);
  });
}

bool TypeInfo::WriteInteger(void* value, std::int64_t number) const {
  if (kind == Kind::Enum && !enumeration().Accepts(number)) return false;
  return WithIntegerType(*this, [&](auto narrow) {
    // Tested before the cast, which would wrap: 300 for a std::uint8_t is refused, not stored as
    // 44.
    if (!std::in_range<decltype(narrow)>(number)) return false;
    narrow = static_cast<decltype(narrow)>(number);
    std::memcpy(value, &narrow, sizeof narrow);
    return true;
  });
}

Variable::Variable(const TypeInfo& type)
    : type_(type), value_(type.size <= kInlineSize ? inline_ : ::operator new(type.size)) {
  type.construct(value_);
}

Variable::~Variable() {
  if (type_.destroy) type_.destroy(value_);
  // Only a type larger than kInlineSize was given memory of its own.
  if (value_ != inline_) ::operator delete(value_);
}

bool Convert(Argument from, const TypeInfo& type, void* to) {
  // A type has one TypeInfo, so equal addresses mean equal types. This is the only way through for
  // source kinds that the switch does not name, such as Float and Enum.
  if (from.type == &type) {
    type.assign(to, from.value);
    return true;
  }
  switch (from.type->kind) {
    case Kind::Integer:
      return ConvertInteger(from.type->ReadInteger(from.value), type, to);
    case Kind::String:
      return ConvertText(*static_cast<const std::string*>(from.value), type, to);
    case Kind::StringView:
      return ConvertText(*static_cast<const std::string_view*>(from.value), type, to);
    case Kind::Object:
      return ConvertObject(from.type->getObject(from.value), type, to);
    case Kind::Script:
      return from.type->convert(from.value, type, to);
    default:
      return false;
  }
}

}  // namespace velto
