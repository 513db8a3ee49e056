#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "velto/core/Ref.h"
#include "velto/core/Type.h"

namespace velto {

// Who may use a member.
enum Access : std::uint8_t {
  Stored = 1,     // part of the stored form, and copied by cloning
  Script = 2,     // seen by Lua
  ReadOnly = 4,   // Lua may not assign it
  WriteOnly = 8,  // Lua may not read it
  // A property's getter and setter only compute: they reach no script, directly or through what
  // they call, so a script may run them without a C function's frame. A field is so always. A
  // method so described also fails, if it does, before it changes anything.
  Plain = 16,
};

constexpr Access operator|(Access a, Access b) { return Access(unsigned{a} | unsigned{b}); }

// Room for a pointer to any function, member or variable.
struct MemberPointer {
  alignas(void*) std::byte bytes[2 * sizeof(void*)] = {};
};

// In the calls below `self` is the object as a Shared*, or the address of a struct, or null for a
// static member.

// A C++ function that can be called without knowing its type.
struct FunctionInfo {
  const Signature* signature = nullptr;
  void (*thunk)(const MemberPointer& target, void* self, void** arguments, void* result) = nullptr;
  MemberPointer target;

  explicit operator bool() const { return thunk != nullptr; }

  // Each argument and the result point at a value of the type that the signature gives.
  void Call(void* self, void** arguments, void* result) const {
    thunk(target, self, arguments, result);
  }
};

// One overload of a method, or a constructor (which gives the new object as its result).
struct MethodInfo {
  std::string_view name;
  std::string_view parameterNames;  // "a, b"; may be empty
  std::string_view doc;
  bool isStatic = false;
  bool isScript = true;
  bool isPlain = false;  // see Plain
  FunctionInfo function;
};

// A field, which has an address, or a property, which has a getter or a setter or both.
struct PropertyInfo {
  std::string_view name;
  std::string_view doc;
  const TypeInfo* type = nullptr;
  Access access = Script;
  bool isStatic = false;
  void* (*locate)(const MemberPointer& field, void* self) = nullptr;
  MemberPointer field;
  FunctionInfo getter;
  FunctionInfo setter;

  bool CanGet() const { return locate || getter; }
  bool CanSet() const { return locate || setter; }
  // Null for a property.
  void* GetAddress(void* self) const { return locate ? locate(field, self) : nullptr; }
  // `value` points at a value of `type`. The setter's own parameter type may differ, as a
  // string_view does from a string.
  void Get(void* self, void* value) const;
  void Set(void* self, const void* value) const;
};

// All that is known of a class at run time: what its Describe function said. Get one with
// ClassOf<T>(); there is one for each class, and it lives as long as the process.
class ClassInfo {
 public:
  using Getter = const ClassInfo& (*)();

  explicit ClassInfo(const std::type_info& type);
  ClassInfo(const ClassInfo&) = delete;

  std::string name;  // dotted, as Lua knows it: "Velto.Transform", "HeroComponent"
  std::string_view doc;
  const ClassInfo* base = nullptr;       // null for Shared itself, structs and static classes
  const TypeInfo* structType = nullptr;  // set for a struct
  std::vector<PropertyInfo> properties;  // its own, without those of its bases
  std::vector<MethodInfo> methods;       // likewise; overloads in the order described
  std::vector<MethodInfo> constructors;  // those that Lua may call

  // For components. A derived class starts with its base's order and companions.
  std::uint32_t hooks = 0;
  int order = 0;
  std::vector<Getter> companions;

  // Whether this is `other` or derives from it.
  bool IsA(const ClassInfo& other) const {
    const std::size_t depth = other.lineage_.size() - 1;
    return depth < lineage_.size() && lineage_[depth] == &other;
  }

  // The root class first, this one last.
  std::span<const ClassInfo* const> GetLineage() const { return lineage_; }

  // Each class has one of 64 bits, which many share. An object whose components' lineage bits
  // lack a class's bit holds no component of that class, which spares a look at each of them.
  std::uint64_t GetBit() const { return bit_; }
  std::uint64_t GetLineageBits() const { return lineageBits_; }

  // The stored members of the whole lineage, bases first.
  std::span<const PropertyInfo* const> GetStoredProperties() const { return stored_; }

  // Looks in the bases too.
  const PropertyInfo* FindProperty(std::string_view propertyName) const;

  // A default-made object of a Shared class. Scene objects and components have their own ways.
  bool CanCreate() const { return create_ != nullptr; }
  Ref<Shared> Create() const;

  // Tells an object that was just made with `new` which class it has.
  void Adopt(Shared& object) const { object.class_ = this; }

 private:
  friend class ClassBuilder;

  Shared* (*create_)() = nullptr;
  std::vector<const ClassInfo*> lineage_;
  std::vector<const PropertyInfo*> stored_;
  std::uint64_t bit_;
  std::uint64_t lineageBits_ = 0;
};

// Calls the object's described method of this name. A method with one parameter gets the first of
// `choices` that converts to it; one without parameters fits always, but is the last resort. Says
// whether there was such a method.
bool CallByName(Shared& object, std::string_view name, std::span<const Argument> choices = {});

}  // namespace velto
