/*
 * Builds type annotations by walking a TypeInfo: NameType names simple kinds directly and calls
 * itself for the parts of lists, maps and optionals. Callbacks go through NameFunction, which
 * calls NameType again for parameters and result.
 */
#include "velto/lua/TypeName.h"

#include "velto/core/ClassInfo.h"
#include "velto/core/Enum.h"

namespace velto::lua {
namespace {

// Signatures carry no parameter names here, so letters stand in: an Integer and a String with a
// Bool result give "fun(a: integer, b: string): boolean". The letter 'a' also marks the first
// parameter, which gets no comma.
std::string NameFunction(const Signature& signature) {
  std::string name = "fun(";
  char letter = 'a';
  for (const Parameter& parameter : signature.parameters) {
    name += std::string(letter == 'a' ? "" : ", ") + letter + ": " + NameType(*parameter.type);
    ++letter;
  }
  return name + (signature.result ? "): " + NameType(*signature.result) : ")");
}

}  // namespace

// Suffixes follow the nesting from the inside out: a List of Optional Integer becomes
// "integer?[]", an Optional List of Integer "integer[]?".
std::string NameType(const TypeInfo& type) {
  switch (type.kind) {
    case Kind::Bool:
      return "boolean";
    case Kind::Integer:
      return "integer";
    case Kind::Float:
    case Kind::Double:
      return "number";
    case Kind::String:
    case Kind::StringView:
      return "string";
    case Kind::Bytes:
      return "Velto.ByteArray|string";
    case Kind::Vector2:
      return "Velto.Vector2";
    case Kind::Vector3:
      return "Velto.Vector3";
    case Kind::Vector4:
      return "Velto.Vector4";
    case Kind::Quaternion:
      return "Velto.Quaternion";
    case Kind::Color:
      return "Velto.Color";
    case Kind::Enum:
      return type.enumeration().GetName();
    case Kind::Struct:
    case Kind::Object:
      return type.objectClass().name;
    case Kind::Class:
      return "Velto.Class";
    case Kind::List:
      return NameType(*type.item) + "[]";
    case Kind::Map:
      return "table<" + NameType(*type.key) + ", " + NameType(*type.item) + ">";
    case Kind::Optional:
      return NameType(*type.item) + "?";
    case Kind::Callback:
      return NameFunction(*type.signature);
    case Kind::Script:
      break;
  }
  // Reached by Kind::Script, where scriptType decides. Any and Rest both end as "any".
  if (type.scriptType == ScriptType::Table) return "table";
  return type.scriptType == ScriptType::Function ? "function" : "any";
}

}  // namespace velto::lua
