#include "velto/lua/Reference.h"

#include <algorithm>
#include <set>

#include "velto/core/ClassList.h"
#include "velto/core/Text.h"
#include "velto/lua/Stack.h"
#include "velto/lua/TypeName.h"

namespace velto::lua {
namespace {

constexpr std::string_view kHeading = R"(---@meta
-- Made from the class descriptions by `./dev reference`. Do not edit.
)";

constexpr std::string_view kKeywords[] = {"end", "function", "in",   "local",
                                          "nil", "repeat",   "then", "until"};

// A name that the description ends in "!" is refused as nil by the function itself.
bool IsRefusedAsNil(const std::vector<std::string>& names, std::size_t index) {
  return index < names.size() && Trim(names[index]).ends_with('!');
}

std::string NameParameter(const std::vector<std::string>& names, std::size_t index) {
  std::string name(index < names.size() ? Trim(names[index]) : "");
  if (name.ends_with('!')) name.pop_back();
  if (name.empty()) return Format("argument{0}", index + 1);
  return std::count(std::begin(kKeywords), std::end(kKeywords), name) ? name + "_" : name;
}

void Append(std::string& list, const std::string& item) {
  list += list.empty() ? item : ", " + item;
}

std::string NameResult(const TypeInfo& type) {
  return type.kind == Kind::Bytes ? "Velto.ByteArray" : NameType(type);
}

class ReferenceWriter {
 public:
  std::string Write(const ClassList& classes) {
    for (const ClassList::Entry& entry : classes.GetEntries()) {
      if (entry.isScript) Enqueue(entry);
    }
    for (std::size_t i = 0; i < queue_.size(); ++i) {
      const ClassList::Entry entry = queue_[i];
      entry.objectClass ? WriteClass(*entry.objectClass, entry.isScript)
                        : WriteEnum(*entry.enumeration, entry.isScript);
    }
    return text_;
  }

 private:
  void Enqueue(const ClassList::Entry& entry) {
    const std::string& name =
        entry.objectClass ? entry.objectClass->name : entry.enumeration->GetName();
    if (known_.insert(name).second) queue_.push_back(entry);
  }

  void Mention(const TypeInfo& type) {
    if (type.kind == Kind::Enum) Enqueue({.enumeration = &type.enumeration()});
    if (type.kind == Kind::Struct || type.kind == Kind::Object) Enqueue({&type.objectClass()});
    if (type.key) Mention(*type.key);
    if (type.item) Mention(*type.item);
    if (type.signature) Mention(*type.signature);
  }

  void Mention(const Signature& signature) {
    if (signature.result) Mention(*signature.result);
    for (const Parameter& parameter : signature.parameters) Mention(*parameter.type);
  }

  void WriteEnum(const EnumInfo& enumeration, bool isGlobal) {
    if (!isGlobal) {
      text_ += Format("\n---@alias {0} integer\n", enumeration.GetName());
      return;
    }
    text_ += "\n---@enum " + enumeration.GetName() + "\n" + enumeration.GetName() + " = {\n";
    for (const EnumInfo::Value& value : enumeration.GetValues()) {
      text_ += Format("  {0} = {1},\n", value.name, value.number);
    }
    text_ += "}\n";
  }

  void WriteClass(const ClassInfo& info, bool isGlobal) {
    text_ += info.doc.empty() ? "\n" : Format("\n---{0}\n", info.doc);
    text_ += "---@class " + info.name + (info.base ? " : " + info.base->name : "") + "\n";
    if (info.base) Enqueue({info.base});
    for (const PropertyInfo& property : info.properties) {
      if (property.access & Script) WriteProperty(property);
    }
    for (const MethodInfo& method : info.methods) {
      if (method.isScript) WriteMethod(info, method);
    }
    if (!isGlobal) return;
    for (const MethodInfo& constructor : info.constructors) {
      text_ += "---@overload " + NameFunction(constructor, "") + "\n";
    }
    text_ += info.name + " = {}\n";
  }

  void WriteProperty(const PropertyInfo& property) {
    Mention(*property.type);
    std::string notes = property.isStatic ? "(static) " : "";
    if (!property.CanSet() || property.access & ReadOnly) notes += "(read only) ";
    if (!property.CanGet() || property.access & WriteOnly) notes += "(write only) ";
    WriteField(property.name, NameResult(*property.type), notes.append(property.doc));
  }

  void WriteMethod(const ClassInfo& owner, const MethodInfo& method) {
    const Signature& signature = *method.function.signature;
    if (!method.name.starts_with("__")) {
      const std::string self = method.isStatic ? "" : "self: " + owner.name;
      return WriteField(method.name, NameFunction(method, self), method.doc);
    }
    // LuaLS knows only the arithmetic operators.
    if (!signature.result || signature.result->kind == Kind::Bool) return;
    const std::string operand =
        method.name == "__unm" ? "" : "(" + NameType(*signature.parameters.back().type) + ")";
    text_ += Format("---@operator {0}{1}: {2}\n", method.name.substr(2), operand,
                    NameResult(*signature.result));
  }

  void WriteField(std::string_view name, std::string_view type, std::string_view doc) {
    text_ += Format("---@field {0} {1}{2}{3}\n", name, type, doc.empty() ? "" : " # ", Trim(doc));
  }

  std::string NameFunction(const MethodInfo& method, std::string parameters) {
    const Signature& signature = *method.function.signature;
    Mention(signature);
    const std::vector<std::string> names = Split(method.parameterNames, ',');
    std::string results = signature.result ? NameResult(*signature.result) : "";
    std::size_t index = 0;
    for (const Parameter& parameter : signature.parameters) {
      const TypeInfo& type = *parameter.type;
      if (parameter.isOut) {
        Append(results, NameResult(type));
      } else if (type.scriptType == ScriptType::Rest) {
        Append(parameters, "...: any");
      } else {
        const bool mayBeNil = TakesNil(parameter) && !IsRefusedAsNil(names, index);
        Append(parameters, NameParameter(names, index++) + (mayBeNil ? "?: " : ": ") +
                               NameOperand(type.kind == Kind::Optional ? *type.item : type));
      }
    }
    return "fun(" + parameters + (results.empty() ? ")" : "): " + results);
  }

  // Without brackets a function's result would swallow the parameters after it.
  static std::string NameOperand(const TypeInfo& type) {
    return type.kind == Kind::Callback ? "(" + NameType(type) + ")" : NameType(type);
  }

  std::string text_{kHeading};
  std::vector<ClassList::Entry> queue_;
  std::set<std::string> known_;
};

}  // namespace

std::string MakeReference(const ClassList& classes) { return ReferenceWriter().Write(classes); }

}  // namespace velto::lua
