#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "velto/core/Class.h"

namespace velto::lua {

// A C++ value in the form that ArgumentOf takes: a literal as a view, an object as a pointer.
template <class T>
decltype(auto) Lend(const T& value) {
  if constexpr (std::is_null_pointer_v<T>) {
    return static_cast<Shared*>(nullptr);
  } else if constexpr (std::is_convertible_v<const T&, const char*>) {
    return std::string_view(value);
  } else {
    return detail::Carry(value);
  }
}

// Any Lua value, kept for as long as the engine side likes; nil by default. As a parameter of a
// described function it takes whatever the script passes.
//
// Nil, booleans, numbers and strings stand on their own. Anything else that came from Lua belongs
// to its machine, and is stale once that is disposed of. Any thread may drop a Value.
class Value {
 public:
  enum class Type : std::uint8_t {
    Nil,
    Boolean,
    Number,
    String,
    Table,  // vectors, quaternions and colours too
    Function,
    Coroutine,
    Object,  // an engine object, record or struct
    Other,
  };
  struct Payload;

  static constexpr ScriptType kScriptType = ScriptType::Any;
  static bool ConvertTo(const void* value, const TypeInfo& to, void* result);

  Value() = default;

  // From a value of any described type. It needs no machine: a list or a vector is copied, and
  // becomes a new table each time that it reaches Lua.
  template <class T>
  static Value From(const T& value) {
    return FromArgument(ArgumentOf(Lend(value)));
  }
  static Value FromArgument(Argument argument);

  Type GetType() const { return type_; }
  bool IsNil() const { return type_ == Type::Nil; }
  bool IsBoolean() const { return type_ == Type::Boolean; }
  bool IsNumber() const { return type_ == Type::Number; }
  bool IsString() const { return type_ == Type::String; }
  bool IsTable() const { return type_ == Type::Table; }
  bool IsFunction() const { return type_ == Type::Function; }
  bool IsCoroutine() const { return type_ == Type::Coroutine; }
  bool IsObject() const { return type_ == Type::Object; }

  // The boolean true, and nothing else.
  bool IsTrue() const { return IsBoolean() && number_ != 0; }
  // Anything but nil and false.
  bool IsTruthy() const { return !IsNil() && (!IsBoolean() || IsTrue()); }
  // Nil, or an engine object that has been destroyed.
  bool IsNull() const;
  bool IsStale() const;

  // The value as a parameter of type T would take it (see Class<T>), or nothing when it would not.
  // So As<Table>() of nil is an empty Table, and As<Transform*>() of nil is a null pointer.
  template <class T>
  std::optional<T> As() const {
    std::optional<T> result(std::in_place);
    if (!ConvertTo(this, TypeOf<T>(), &*result)) result.reset();
    return result;
  }

  // The live engine object or record, or null.
  Shared* GetObject() const;

  // What Lua's tostring gives.
  std::string ToString() const;

  // As Lua's rawequal.
  bool operator==(const Value& other) const;

 private:
  friend struct ValueAccess;

  Type type_ = Type::Nil;
  double number_ = 0;
  std::shared_ptr<const Payload> payload_;
};

}  // namespace velto::lua
