#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace velto {

class ClassInfo;
class EnumInfo;
class Shared;
struct Signature;

// The shapes of value that a class description can name, with the C++ types that have them.
enum class Kind : std::uint8_t {
  Bool,
  Integer,  // of any width and sign
  Float,
  Double,
  String,
  StringView,
  Bytes,
  Vector2,
  Vector3,
  Vector4,
  Quaternion,
  Color,
  Enum,      // described with VELTO_ENUM
  Struct,    // a described class that is not Shared; it is copied wherever it goes
  Object,    // T*, Ref<T> or Handle<T> of a Shared class
  Class,     // const ClassInfo*
  List,      // std::vector<T>
  Map,       // std::map<K, V>
  Optional,  // std::optional<T>
  Callback,  // Callback<R(A...)>
  Script,    // a Lua value as it is: lua::Value, lua::Table, lua::Function, lua::Arguments
};

enum class Ownership : std::uint8_t { Pointer, Ref, Handle };

enum class ScriptType : std::uint8_t { Any, Table, Function, Rest };

// A C++ type at run time. The asset loader, cloning and the Lua layer each walk values through
// these, so a class's description compiles to no code of theirs. Get one with TypeOf<T>().
struct TypeInfo {
  using Visitor = void (*)(void* context, const void* key, void* item);

  Kind kind = Kind::Bool;
  std::uint32_t size = 0;
  void (*construct)(void* memory) = nullptr;
  void (*destroy)(void* value) = nullptr;  // null when there is nothing to do
  void (*assign)(void* to, const void* from) = nullptr;

  // Integer and Enum.
  bool isSigned = false;
  const EnumInfo& (*enumeration)() = nullptr;

  // Struct and Object.
  const ClassInfo& (*objectClass)() = nullptr;

  // Object and Callback (whose object is a Callable). `setObject` trusts its caller on the class.
  Ownership ownership = Ownership::Pointer;
  Shared* (*getObject)(const void* value) = nullptr;
  void (*setObject)(void* value, Shared* object) = nullptr;
  const Signature* signature = nullptr;

  // List, Map and Optional (a container of at most one). Only a Map has keys. `add` gives a
  // default item, or the one that the key has already.
  const TypeInfo* item = nullptr;
  const TypeInfo* key = nullptr;
  std::size_t (*count)(const void* container) = nullptr;
  void (*clear)(void* container) = nullptr;
  void* (*add)(void* container, const void* key) = nullptr;
  void (*visit)(void* container, Visitor visitor, void* context) = nullptr;

  // Script. `convert` fills a value of another type, and says whether it could.
  ScriptType scriptType = ScriptType::Any;
  bool (*convert)(const void* value, const TypeInfo& to, void* result) = nullptr;

  // Calls f(key, item) for each item of a container, in order.
  template <class F>
  void ForEach(const void* container, F f) const {
    const Visitor call = [](void* context, const void* itemKey, void* value) {
      (*static_cast<F*>(context))(itemKey, value);
    };
    visit(const_cast<void*>(container), call, &f);
  }

  // Integer and Enum. Writing refuses a number that the type cannot hold.
  std::int64_t ReadInteger(const void* value) const;
  [[nodiscard]] bool WriteInteger(void* value, std::int64_t number) const;
};

struct Parameter {
  const TypeInfo* type = nullptr;
  bool isRequired = false;  // an object or class taken by reference: never null
  bool isOut = false;       // a value taken by mutable reference: a further result
};

struct Signature {
  const TypeInfo* result = nullptr;  // null for void
  std::span<const Parameter> parameters;
};

// A value of any described type, borrowed for the length of a call.
struct Argument {
  const TypeInfo* type = nullptr;
  const void* value = nullptr;
};

// A default-made value of a type that is known only at run time.
class Variable {
 public:
  explicit Variable(const TypeInfo& type);
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;
  ~Variable();

  void* Get() const { return value_; }

 private:
  static constexpr std::size_t kInlineSize = 64;

  const TypeInfo& type_;
  void* value_;
  alignas(std::max_align_t) std::byte inline_[kInlineSize];
};

// Assigns a value to one of another type where the meaning survives: among texts, from an integer
// to any number, to a class that the object has, from Lua. Says whether it did.
bool Convert(Argument from, const TypeInfo& type, void* to);

}  // namespace velto
