/*
 * Runs described members on objects whose C++ type the caller does not know. A property is reached
 * through its field's address or its getter and setter, a method by searching from the object's
 * class up through its bases. Where an argument's type may differ from the parameter's, TryCall
 * converts it into a temporary first and reports a misfit instead of calling.
 */
#include "velto/core/ClassInfo.h"

#include <atomic>

#include "velto/core/Enum.h"
#include "velto/core/Error.h"

namespace velto {
namespace {

void CallDroppingResult(const FunctionInfo& function, void* self, void* argument) {
  if (!function.signature->result) return function.Call(self, &argument, nullptr);
  // The function writes its result somewhere even if nobody wants it, so a temporary takes it.
  const Variable result(*function.signature->result);
  function.Call(self, &argument, result.Get());
}

bool TryCall(const FunctionInfo& function, void* self, Argument argument) {
  const Parameter& parameter = function.signature->parameters[0];
  const TypeInfo& type = *parameter.type;
  const Variable value(type);
  if (!Convert(argument, type, value.Get())) return false;
  // A conversion can succeed and still yield null, which a required parameter refuses.
  if (parameter.isRequired && type.getObject && !type.getObject(value.Get())) return false;
  CallDroppingResult(function, self, value.Get());
  return true;
}

}  // namespace

void PropertyInfo::Get(void* self, void* value) const {
  if (locate) return type->assign(value, locate(field, self));
  getter.Call(self, nullptr, value);
}

void PropertyInfo::Set(void* self, const void* value) const {
  if (locate) return type->assign(locate(field, self), value);
  const Parameter& parameter = setter.signature->parameters[0];
  // With equal types the value is passed on directly, without a temporary.
  if (parameter.type == type && !parameter.isRequired) {
    return CallDroppingResult(setter, self, const_cast<void*>(value));
  }
  Require(TryCall(setter, self, {type, value}), "{0} cannot take this value", name);
}

namespace {

constexpr unsigned kClassBits = 64;
std::atomic<unsigned> classesMade = 0;

}  // namespace

// The 1st and the 65th class share bit 0, so only a missing bit is proof.
ClassInfo::ClassInfo(const std::type_info& type)
    : name(DottedNameOf(type)), bit_(std::uint64_t{1} << (classesMade++ % kClassBits)) {}

const PropertyInfo* ClassInfo::FindProperty(std::string_view propertyName) const {
  // Own properties come first and hide a base's of the same name.
  for (const PropertyInfo& property : properties) {
    if (property.name == propertyName) return &property;
  }
  return base ? base->FindProperty(propertyName) : nullptr;
}

Ref<Shared> ClassInfo::Create() const {
  Require(CanCreate(), "{0} cannot be created on its own", name);
  Shared* object = create_();
  Adopt(*object);
  return object;
}

bool CallByName(Shared& object, std::string_view name, std::span<const Argument> choices) {
  const FunctionInfo* lastResort = nullptr;
  for (const ClassInfo* info = &object.GetClass(); info; info = info->base) {
    for (const MethodInfo& method : info->methods) {
      if (method.name != name || method.isStatic) continue;
      const std::size_t parameters = method.function.signature->parameters.size();
      // Keeps the most derived method without parameters, yet a base's method that accepts a
      // choice still wins over it.
      if (parameters == 0 && !lastResort) lastResort = &method.function;
      if (parameters != 1) continue;
      // Methods outrank choices: the first method that takes any choice is called, even if a later
      // one would take an earlier choice.
      for (Argument choice : choices) {
        if (TryCall(method.function, &object, choice)) return true;
      }
    }
  }
  if (lastResort) CallDroppingResult(*lastResort, &object, nullptr);
  return lastResort != nullptr;
}

}  // namespace velto
