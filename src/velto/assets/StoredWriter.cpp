/*
 * Walks a described value by its type and builds JSON from it: Write starts with either a whole
 * object or a plain value, WriteValue chooses by kind, and containers, structs and properties lead
 * back into WriteValue. A reference ends the walk where a path can stand for the object; otherwise
 * the object is stored in place. Scene objects become a tree, and root_ remembers which tree the
 * paths start from while its components are written. A value with no stored form, such as NaN or a
 * function, raises an Error.
 */
#include "velto/assets/StoredWriter.h"

#include <algorithm>
#include <cmath>

#include "velto/assets/AssetStore.h"
#include "velto/core/ClassList.h"
#include "velto/core/Digest.h"
#include "velto/core/Text.h"

namespace velto {
namespace {

using Json = StoredWriter::Json;

// Limits how many WriteFields calls may be open at once. The 65th level raises an Error, which
// also stops a record that holds itself before the stack runs out.
constexpr int kMaxDepth = 64;

// The cast is unchecked, so T has to be the very type that the value's kind stands for.
template <class T>
const T& As(const void* value) {
  return *static_cast<const T*>(value);
}

// JSON has no number for infinity and the library would print null for it, so infinities become
// the strings "inf" and "-inf".
Json WriteDouble(double number) {
  Require(!std::isnan(number), "NaN cannot be stored");
  if (std::isinf(number)) return number > 0 ? "inf" : "-inf";
  return number;
}

// Through the float's shortest digits, so that 0.1 is not written as 0.10000000149011612.
Json WriteFloat(float number) {
  return WriteDouble(ParseDouble(Format("{0:R}", number)).value_or(static_cast<double>(number)));
}

template <class V>
Json WriteVector(const V& vector) {
  Json json = Json::array();
  for (int i = 0; i < V::length(); ++i) json.push_back(WriteFloat(vector[i]));
  return json;
}

Json WriteRotation(const Quaternion& q) { return WriteVector(Vector4(q.x, q.y, q.z, q.w)); }

Json WriteColor(const Color& c) { return WriteVector(Vector4(c.r, c.g, c.b, c.a)); }

// NameOf may give text that is not a declared name. Only a name that FindNumber finds again is
// written; otherwise the number itself is stored, so the value is not lost.
Json WriteEnum(const EnumInfo& info, std::int64_t number) {
  const std::string name = info.NameOf(number);
  return info.FindNumber(name) ? Json(name) : Json(number);
}

// Builds the path from the root downwards by recursion: the root gives "", its child Body "/Body",
// and Lamp below that "/Body/Lamp". The object must be the root or one of its descendants, since
// the climb ends only at the root.
std::string PathBelow(const SceneObject& root, const SceneObject& object) {
  if (&object == &root) return "";
  const SceneObject& parent = *object.GetParent();
  // Looking the name up from the parent must lead back to this very object. If two siblings share
  // a name, a path to the one that Find does not return would silently mean the other, so it
  // raises an Error instead.
  Require(parent.GetTransform().Find(object.GetName()) == &object.GetTransform(),
          "\"{0}\" cannot be told from its siblings by name", object.GetName());
  return PathBelow(root, parent) + '/' + object.GetName();
}

}  // namespace

Json StoredWriter::Write(StoredTarget source) {
  return source.object ? WriteInPlace(*source.object) : WriteValue(*source.type, source.value);
}

Json StoredWriter::WriteValue(const TypeInfo& type, const void* value) {
  switch (type.kind) {
    case Kind::Bool:
      return As<bool>(value);
    case Kind::Integer:
      return type.ReadInteger(value);
    case Kind::Float:
      return WriteFloat(As<float>(value));
    case Kind::Double:
      return WriteDouble(As<double>(value));
    case Kind::String:
      return RepairUtf8(As<std::string>(value));
    case Kind::StringView:
      return RepairUtf8(As<std::string_view>(value));
    case Kind::Bytes:
      return ToBase64(As<Bytes>(value));
    case Kind::Vector2:
      return WriteVector(As<Vector2>(value));
    case Kind::Vector3:
      return WriteVector(As<Vector3>(value));
    case Kind::Vector4:
      return WriteVector(As<Vector4>(value));
    case Kind::Quaternion:
      return WriteRotation(As<Quaternion>(value));
    case Kind::Color:
      return WriteColor(As<Color>(value));
    case Kind::Enum:
      return WriteEnum(type.enumeration(), type.ReadInteger(value));
    case Kind::Struct:
      return WriteFields(type.objectClass(), const_cast<void*>(value), Json::object());
    case Kind::Object:
      return WriteReference(type.getObject(value));
    case Kind::Class:
      return As<const ClassInfo*>(value) ? Json(As<const ClassInfo*>(value)->name) : Json();
    case Kind::List:
    case Kind::Map:
    case Kind::Optional:
      return WriteContainer(type, value);
    case Kind::Callback:
    case Kind::Script:
      break;
  }
  Fail("a file cannot hold a function or a Lua value");
}

// Starts from the empty form of each kind: [] for a list, {} for a map and null for an optional,
// which its item replaces if there is one. JSON keys must be strings, so a key that is not written
// as one is dumped as text: the integer 3 becomes "3".
Json StoredWriter::WriteContainer(const TypeInfo& type, const void* container) {
  Json json = type.kind == Kind::List ? Json::array() : type.key ? Json::object() : Json();
  type.ForEach(container, [&](const void* key, void* item) {
    Json written = WriteValue(*type.item, item);
    if (type.kind == Kind::List) return json.push_back(std::move(written));
    if (type.kind == Kind::Optional) return json.swap(written);
    const Json name = WriteValue(*type.key, key);
    json[name.is_string() ? name.get<std::string>() : name.dump()] = std::move(written);
  });
  return json;
}

// Adds the stored properties to the given object, which may already hold "class"; as the JSON
// keeps insertion order, that key stays in front. Each property is fetched into a temporary of its
// own type, so those with a getter work like plain fields.
Json StoredWriter::WriteFields(const ClassInfo& info, void* self, Json json) {
  Require(++depth_ <= kMaxDepth, "{0} is nested too deeply, or holds itself", info.name);
  for (const PropertyInfo* property : info.GetStoredProperties()) {
    const Variable value(*property->type);
    property->Get(self, value.Get());
    json[std::string(property->name)] = WriteValue(*property->type, value.Get());
  }
  --depth_;
  return json;
}

Json StoredWriter::WriteInPlace(Shared& object) {
  if (SceneObject* tree = Cast<SceneObject>(&object)) {
    // A tree stored inside another one is the start of its own paths, so the outer root is set
    // aside and put back afterwards. WriteTree recurses into children directly, without coming
    // through here, which keeps the paths of a whole tree relative to its top.
    SceneObject* outerRoot = std::exchange(root_, tree);
    Json json = WriteTree(*tree);
    root_ = outerRoot;
    return json;
  }
  // A record that is not registered can only be read as the class of the field that holds it.
  const ClassInfo& info = object.GetClass();
  const bool isNamed = Cast<Object>(&object) || FindClass(info.name);
  return WriteFields(info, &object, isNamed ? Json{{"class", info.name}} : Json::object());
}

// The lists "components" and "children" come into being with their first push_back, so an object
// without any lacks the key.
Json StoredWriter::WriteTree(SceneObject& object) {
  Transform& transform = object.GetTransform();
  Json json = {{"name", RepairUtf8(object.GetName())},
               {"active", object.IsActiveSelf()},
               {"layer", object.GetLayer()},
               {"tag", RepairUtf8(object.GetTag())},
               {"position", WriteVector(transform.GetLocalPosition())},
               {"rotation", WriteRotation(transform.GetLocalRotation())},
               {"scale", WriteVector(transform.GetLocalScale())}};
  for (Component* component : object.GetComponents()) {
    // A plain Transform is already covered by position, rotation and scale. The comparison is
    // exact, so a class derived from Transform is still listed, with its class name and its own
    // fields.
    if (&component->GetClass() == &ClassOf<Transform>()) continue;
    json["components"].push_back(WriteInPlace(*component));
  }
  for (SceneObject* child : object.GetChildren()) json["children"].push_back(WriteTree(*child));
  return json;
}

// Scene objects and components are handled first, because inside the tree being stored they need a
// path relative to its root. An asset that has a path is stored as that path; without one it is
// written out whole, like a record.
Json StoredWriter::WriteReference(Shared* object) {
  if (!object) return nullptr;
  if (auto* tree = Cast<SceneObject>(object)) return WriteSceneReference(*tree, nullptr);
  if (auto* part = Cast<Component>(object))
    return WriteSceneReference(part->GetSceneObject(), part);
  if (const Asset* asset = Cast<Asset>(object)) {
    if (const std::optional<std::string> path = AssetStore::FindPathOf(*asset)) return *path;
  }
  return WriteInPlace(*object);
}

Json StoredWriter::WriteSceneReference(SceneObject& object, Component* component) {
  // Outside of the current tree, or with no tree at all, an object can be named only by its asset
  // path. Failing that, a template is embedded whole, but a component or a live scene object
  // raises an Error.
  if (!root_ || !object.GetTransform().IsChildOf(root_->GetTransform())) {
    if (const std::optional<std::string> path = AssetStore::FindPathOf(object)) return *path;
    Require(object.IsTemplate() && !component, "\"{0}\" is outside of what is being stored",
            object.GetName());
    return WriteInPlace(object);
  }
  // PathBelow gives an empty string for the root, so the root gets "/" here.
  const std::string path = &object == root_ ? "/" : PathBelow(*root_, object);
  if (!component) return path;
  // The index counts among the components that the object returns for this class, from 0: the
  // second Light of "/Body" becomes "/Body:Light:1". Reordering such components therefore changes
  // what a stored reference means.
  const std::vector<Component*> alike = object.GetComponents(component->GetClass());
  const auto index = std::find(alike.begin(), alike.end(), component) - alike.begin();
  return Format("{0}:{1}:{2}", path, component->GetClass().name, index);
}

}  // namespace velto
