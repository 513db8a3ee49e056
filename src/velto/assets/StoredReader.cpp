/*
 * Reads JSON into described values and objects. Read sends a shared object to ReadFields and
 * anything else to ReadValue, which comes back to itself through lists, maps, optionals, structs
 * and objects written in place. The Steps taken on the way build up field_ and count the nesting,
 * so that ReadDocument can name the field at which an Error was raised. Paths that start with "."
 * or "/" are followed from anchor_, other paths are loaded as assets in the scope of the file's
 * source.
 */
#include "velto/assets/StoredReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "velto/assets/AssetStore.h"
#include "velto/assets/TemplateReader.h"
#include "velto/core/ClassList.h"
#include "velto/core/Digest.h"
#include "velto/core/Text.h"
#include "velto/scene/LayerMask.h"

namespace velto {
namespace {

// Counted over all the documents that this thread is reading, since they share its stack.
constexpr int kMaxNesting = 400;
thread_local int nesting = 0;

// `to` must point at a live T. Nothing checks this here, so each case in ReadValue has to pass the
// very type that its Kind stands for.
template <class T>
void Put(void* to, T value) {
  *static_cast<T*>(to) = std::move(value);
}

const std::string& ToText(const Json& json) {
  Require(json.is_string(), "expected a text, found {0}", json.type_name());
  return json.get_ref<const std::string&>();
}

double ToDouble(const Json& json) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // JSON has no number for infinity, so it is written as a text.
  if (json == "inf") return kInfinity;
  if (json == "-inf") return -kInfinity;
  Require(json.is_number(), "expected a number, found {0}", json.type_name());
  return json.get<double>();
}

float ToFloat(const Json& json) {
  const double number = ToDouble(json);
  const float narrow = static_cast<float>(number);
  // 1e39 is finite as a double but too large for a float, so it is refused, while a written "inf"
  // is infinite from the start and passes.
  Require(std::isinf(number) || std::isfinite(narrow), "{0} is out of range", number);
  return narrow;
}

std::int64_t ToInteger(const Json& json) {
  // The form of the number decides, not its value: 3 is accepted, 3.0 is not.
  Require(json.is_number_integer(), "expected a whole number, found {0}",
          json.is_number() ? json.dump() : json.type_name());
  // The parser keeps non-negative whole numbers as unsigned, and one above the largest
  // std::int64_t would turn negative in the conversion below.
  Require(!json.is_number_unsigned() || std::in_range<std::int64_t>(json.get<std::uint64_t>()),
          "{0} is out of range", json.dump());
  return json.get<std::int64_t>();
}

template <class V>
V ToVector(const Json& json) {
  Require(json.is_array() && std::cmp_equal(json.size(), V::length()),
          "expected a list of {0} numbers", V::length());
  V vector;
  for (int i = 0; i < V::length(); ++i) {
    vector[i] = ToFloat(json[i]);
    // ToFloat lets "inf" through, which a single number may be but a component of a vector may
    // not.
    Require(std::isfinite(vector[i]), "expected finite numbers");
  }
  return vector;
}

Quaternion ToRotation(const Json& json) {
  // Four numbers are x, y, z, w, though the constructor below takes w first. Any other count goes
  // to ToVector, which insists on three, the Euler angles.
  if (json.size() != 4) return FromEuler(ToVector<Vector3>(json));
  const Vector4 q = ToVector<Vector4>(json);
  return Normalized(Quaternion(q.w, q.x, q.y, q.z));
}

Color ToColor(const Json& json) {
  if (json.is_string()) {
    const std::optional<Color> color = Color::FromHtml(ToText(json));
    Require(color, "\"{0}\" is not a colour", ToText(json));
    return *color;
  }
  // Three numbers make an opaque colour: [1, 0, 0] gets the alpha 1.
  const Vector4 c =
      json.size() == 4 ? ToVector<Vector4>(json) : Vector4(ToVector<Vector3>(json), 1);
  return {c.x, c.y, c.z, c.w};
}

Bytes ToData(const Json& json) {
  std::optional<Bytes> data = FromBase64(ToText(json));
  Require(data, "expected Base64");
  return std::move(*data);
}

std::int64_t ToEnumValue(const Json& json, const EnumInfo& info) {
  if (!json.is_string()) return ToInteger(json);
  const std::optional<std::int64_t> number = info.FindNumber(ToText(json));
  Require(number, "{0} has no value \"{1}\"", info.GetName(), ToText(json));
  return *number;
}

void ReadEnum(const Json& json, const TypeInfo& type, void* value) {
  const EnumInfo& info = type.enumeration();
  std::int64_t number = 0;
  if (json.is_array()) {
    // Flags may be names or numbers and are joined bit by bit, so values 1 and 4 give 5, and an
    // empty list gives 0.
    for (const Json& flag : json) number |= ToEnumValue(flag, info);
  } else {
    number = ToEnumValue(json, info);
  }
  Require(type.WriteInteger(value, number), "{0} has no value {1}", info.GetName(), number);
}

const ClassInfo& ToClass(std::string_view name) {
  const ClassInfo* found = FindClass(name);
  Require(found, "there is no class \"{0}\"", name);
  return *found;
}

bool IsInScene(const ClassInfo& info) {
  return info.IsA(ClassOf<SceneObject>()) || info.IsA(ClassOf<Component>());
}

// Cuts the last ":suffix" off the path.
std::string_view CutSuffix(std::string_view& path) {
  // "Arm:Collider:1" gives "1" and leaves "Arm:Collider". Without a colon the path stays whole and
  // the result is empty.
  const std::size_t mark = path.rfind(':');
  if (mark == path.npos) return {};
  return std::exchange(path, path.substr(0, mark)).substr(mark + 1);
}

}  // namespace

StoredReader::Step::Step(StoredReader& reader, std::string_view key)
    : reader_(reader), lengthBefore_(reader.field_.size()) {
  // This check comes before the count goes up, because a constructor that throws gets no
  // destructor call to bring it down again.
  Require(nesting < kMaxNesting, "nested too deeply");
  ++nesting;
  // Indices attach without a dot, so the steps "objects", 2 and "name" make "objects[2].name".
  if (!reader.field_.empty() && !key.starts_with('[')) reader.field_ += '.';
  reader.field_ += key;
}

StoredReader::Step::Step(StoredReader& reader, std::size_t index)
    : Step(reader, '[' + std::to_string(index) + ']') {}

StoredReader::Step::~Step() {
  --nesting;
  // A mistake leaves the field's name standing, for ReadDocument to report.
  if (std::uncaught_exceptions() == exceptionsBefore_) reader_.field_.resize(lengthBefore_);
}

void StoredReader::ReadDocument(std::string_view text,
                                const std::function<void(const Json&)>& read) {
  try {
    read(Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true));
  } catch (const Json::exception& mistake) {
    const std::string_view reason = mistake.what();
    // The library's messages start with a bracketed code and a space. Without any space, find
    // gives npos, and npos + 1 is 0, which keeps the whole message.
    Fail("{0}", reason.substr(reason.find(' ') + 1));  // without the library's error code
  } catch (const Error& mistake) {
    // With no field to name, the Error goes on unchanged.
    if (field_.empty()) throw;
    Fail("{0}: {1}", field_, mistake.what());
  }
}

void StoredReader::Read(const Json& json, StoredTarget target) {
  if (target.object) return ReadFields(json, target.object->GetClass(), target.object);
  ReadValue(json, *target.type, target.value);
}

void StoredReader::ReadValue(const Json& json, const TypeInfo& type, void* value) {
  switch (type.kind) {
    case Kind::Bool:
      Require(json.is_boolean(), "expected true or false, found {0}", json.type_name());
      return Put(value, json.get<bool>());
    case Kind::Integer:
      return ReadInteger(json, type, value);
    case Kind::Float:
      return Put(value, ToFloat(json));
    case Kind::Double:
      return Put(value, ToDouble(json));
    case Kind::String:
      return Put(value, ToText(json));
    case Kind::StringView:  // only ever on its way to a setter
      // The view points into the JSON's own text, so it must not be used after that JSON is gone.
      return Put<std::string_view>(value, ToText(json));
    case Kind::Bytes:
      return Put(value, ToData(json));
    case Kind::Vector2:
      return Put(value, ToVector<Vector2>(json));
    case Kind::Vector3:
      return Put(value, ToVector<Vector3>(json));
    case Kind::Vector4:
      return Put(value, ToVector<Vector4>(json));
    case Kind::Quaternion:
      return Put(value, ToRotation(json));
    case Kind::Color:
      return Put(value, ToColor(json));
    case Kind::Enum:
      return ReadEnum(json, type, value);
    case Kind::Struct:
      return ReadStruct(json, type.objectClass(), value);
    case Kind::Object:
      // The object already in the field is passed along, since ReadInPlace may fill it instead of
      // making a new one.
      return type.setObject(value, ReadReference(json, type, type.getObject(value)).Get());
    case Kind::Class:
      return Put(value, json.is_null() ? nullptr : &ToClass(ToText(json)));
    case Kind::List:
      return ReadList(json, type, value);
    case Kind::Map:
      return ReadMap(json, type, value);
    case Kind::Optional:
      if (json.is_null()) return type.clear(value);
      // add makes room for the item and gives its address, into which the item is then read. Lists
      // and maps are filled in the same way.
      return ReadValue(json, *type.item, type.add(value, nullptr));
    case Kind::Callback:
    case Kind::Script:
      Fail("a file cannot hold a value of this field's type");
  }
}

void StoredReader::ReadInteger(const Json& json, const TypeInfo& type, void* value) {
  // Only a signed field of int's size takes a list, which is then a mask of layers: layers 0 and 3
  // give 1 + 8 = 9. For other integers, ToInteger refuses the list.
  if (json.is_array() && type.size == sizeof(int) && type.isSigned) {
    unsigned mask = 0;
    for (const Json& layer : json) {
      Require(layer.is_string(), "expected a whole number or the names of layers");
      mask |= 1u << ReadLayer(layer);
    }
    return Put(value, static_cast<int>(mask));
  }
  Require(type.WriteInteger(value, ToInteger(json)), "{0} is out of range", ToInteger(json));
}

int StoredReader::ReadLayer(const Json& json) {
  if (!json.is_string()) return Read<int>(json);
  const int layer = LayerMask::NameToLayer(ToText(json));
  Require(layer >= 0, "there is no layer \"{0}\"", ToText(json));
  return layer;
}

void StoredReader::ReadList(const Json& json, const TypeInfo& type, void* list) {
  Require(json.is_array(), "expected a list, found {0}", json.type_name());
  // A list in the file replaces the old items and is not added to them. ReadMap does the same.
  type.clear(list);
  for (std::size_t i = 0; i < json.size(); ++i) {
    const Step step(*this, i);
    ReadValue(json[i], *type.item, type.add(list, nullptr));
  }
}

void StoredReader::ReadMap(const Json& json, const TypeInfo& type, void* map) {
  Require(json.is_object(), "expected an object, found {0}", json.type_name());
  type.clear(map);
  for (const auto& entry : json.items()) {
    const Step step(*this, entry.key());
    const bool isNumeric = type.key->kind == Kind::Integer || type.key->kind == Kind::Enum;
    // JSON keys are texts, so "12" is turned into the number 12 for an integer or enum key. Text
    // that is no number stays as it is: an enum looks it up as a name, and an integer refuses it.
    const std::optional<std::int64_t> number = isNumeric ? ParseInt64(entry.key()) : std::nullopt;
    const Variable key(*type.key);
    ReadValue(number ? Json(*number) : Json(entry.key()), *type.key, key.Get());
    ReadValue(entry.value(), *type.item, type.add(map, key.Get()));
  }
}

void StoredReader::ReadStruct(const Json& json, const ClassInfo& info, void* self) {
  // A struct may also be a plain list of its stored fields in the order of the description. A
  // shorter list leaves the remaining fields as they are, so reordering a description changes what
  // such files mean.
  if (!json.is_array()) return ReadFields(json, info, self);
  // A curve's list holds its keyframes, not its fields, so it has to be caught before the general
  // case.
  if (&info == &ClassOf<AnimationCurve>()) {
    return ReadList(json, TypeOf<std::vector<Keyframe>>(),
                    &static_cast<AnimationCurve*>(self)->keys);
  }
  const auto properties = info.GetStoredProperties();
  Require(json.size() <= properties.size(), "{0} has only {1} fields", info.name,
          properties.size());
  for (std::size_t i = 0; i < json.size(); ++i) ReadProperty(json[i], *properties[i], self);
}

// Setters run in the order of the description, as they do in cloning, whatever the file's order.
void StoredReader::ReadFields(const Json& json, const ClassInfo& info, void* self) {
  Require(json.is_object(), "expected an object, found {0}", json.type_name());
  const auto properties = info.GetStoredProperties();
  // The first pass only looks for unknown keys, so a misspelt field is reported before any stored
  // property is set.
  for (const auto& entry : json.items()) {
    const std::string& key = entry.key();
    const auto isNamed = [&](const PropertyInfo* property) { return property->name == key; };
    // ReadClass has dealt with "class" where it matters, so here it is no unknown field.
    if (key == "class" || std::any_of(properties.begin(), properties.end(), isNamed)) continue;
    const Step step(*this, key);
    // An asset's name need not be among its stored properties, yet a file may give it.
    if (key == "name" && info.IsA(ClassOf<Asset>())) {
      static_cast<Asset*>(static_cast<Shared*>(self))->SetName(ToText(entry.value()));
      continue;
    }
    Require(passOverUnknown_, "{0} has no such stored field", info.name);
  }
  for (const PropertyInfo* property : properties) {
    const auto value = json.find(property->name);
    if (value != json.end()) ReadProperty(*value, *property, self);
  }
}

void StoredReader::ReadProperty(const Json& json, const PropertyInfo& property, void* self) {
  const Step step(*this, property.name);
  // A property with an address is read straight into the object. The others go through a temporary
  // value and the setter.
  if (void* field = property.GetAddress(self)) return ReadValue(json, *property.type, field);
  const Variable value(*property.type);
  // Starting from the present value keeps the parts that an object or list in the file leaves out.
  // A plain number or text replaces the value whole, so nothing needs fetching for it.
  if (json.is_structured() && property.CanGet()) property.Get(self, value.Get());
  ReadValue(json, *property.type, value.Get());
  property.Set(self, value.Get());
}

const ClassInfo& StoredReader::ReadClass(const Json& object, const ClassInfo& base) {
  Require(object.is_object(), "expected an object, found {0}", object.type_name());
  Require(object.contains("class"), "\"class\" is missing");
  const Step step(*this, "class");
  const ClassInfo& named = ToClass(ToText(object["class"]));
  // Without this check a file could put an object of an unrelated class into the field.
  Require(named.IsA(base), "{0} is not a {1}", named.name, base.name);
  return named;
}

Ref<Shared> StoredReader::ReadNew(const Json& object, const ClassInfo& objectClass) {
  Require(!IsInScene(objectClass), "a {0} can only be referred to by path", objectClass.name);
  const Ref<Shared> made = objectClass.Create();
  Asset* asset = Cast<Asset>(made.Get());
  // An empty field_ means that this object is the document itself, so it is named after the file.
  // This comes before ReadFields, so a "name" in the file wins.
  if (asset && field_.empty()) asset->SetName(std::string(AssetNameOf(file_.path)));
  // An asset is shared among a template's copies, so it cannot point into one of them.
  const Anchor outer = SwapAnchor(asset ? Anchor() : anchor_);
  ReadFields(object, objectClass, made.Get());
  SwapAnchor(outer);
  // Called only once all fields are read, so that the asset sees its final values.
  if (asset) asset->OnEnabled();
  return made;
}

Ref<Object> StoredReader::Load(std::string_view path, const ClassInfo& wanted) const {
  return AssetStore::Load(AssetStore::GetScopeOf(file_.source), path, wanted);
}

// The form of the JSON decides. Null and "" give no object, "./Arm" or "/Hero" one inside this
// file, any other text an asset, and an object in braces is read in place.
Ref<Shared> StoredReader::ReadReference(const Json& json, const TypeInfo& type, Shared* present) {
  if (json.is_null()) return nullptr;
  const ClassInfo& wanted = type.objectClass();
  const std::string_view path = json.is_string() ? ToText(json) : std::string_view();
  if (path.starts_with('.') || path.starts_with('/')) return FindInside(path, wanted);
  // A handle does not own what it points to, so an object loaded or made here for it could be left
  // without an owner.
  Require(type.ownership != Ownership::Handle,
          "expected a path inside this file, such as \"./Child\"");
  if (!json.is_string()) return ReadInPlace(json, wanted, present);
  if (path.empty()) return nullptr;
  const Ref<Object> asset = Load(path, wanted);
  // A missing asset is logged and leaves the field empty, so the rest of the file is still read.
  if (!asset)
    Log::Error("{0}: {1}: there is no {2} \"{3}\"", file_.path, field_, wanted.name, path);
  return asset;
}

Ref<Shared> StoredReader::ReadInPlace(const Json& json, const ClassInfo& wanted, Shared* present) {
  if (&wanted == &ClassOf<SceneObject>()) return TemplateReader(*this).ReadTemplate(json);
  if (json.contains("class")) return ReadNew(json, ReadClass(json, wanted));
  // A present object that is no Object belongs to its field as a part of it, so it is filled in
  // place and keeps what the file leaves out. An Object may be shared with others and is replaced
  // by a new one.
  const bool isOwnRecord = present && !Cast<Object>(present);
  if (!isOwnRecord) return ReadNew(json, wanted);
  ReadFields(json, present->GetClass(), present);
  return present;
}

Shared* StoredReader::FindInside(std::string_view path, const ClassInfo& wanted) const {
  Require(anchor_.owner, "only a component can refer to \"{0}\"", path);
  const ClassInfo* sought = &wanted;
  int index = 0;
  // Bones often have a colon in their names, so the whole path is tried first.
  SceneObject* object = FindObject(path);
  if (std::string_view rest = path; !object && rest.find(':') != rest.npos) {
    std::string_view className = CutSuffix(rest);
    // In "Arm:Collider:1" the 1 picks the second Collider of Arm. In "Arm:Collider" the text is no
    // number, so it is the class itself and the index stays 0.
    if (const std::optional<int> number = ParseInt(className)) {
      index = *number;
      className = CutSuffix(rest);
    }
    object = FindObject(rest);
    if (object) sought = &ToClass(className);
    Require(sought->IsA(wanted), "{0} is not a {1}", sought->name, wanted.name);
  }
  Require(object, "there is no object \"{0}\"", path);
  // True when SceneObject itself or one of its bases is sought; then the object is the answer, not
  // a component of it.
  if (ClassOf<SceneObject>().IsA(*sought)) return object;
  const std::vector<Component*> components = object->GetComponents(*sought);
  // This also catches an object without any such component, as no index is less than 0.
  Require(index >= 0 && std::cmp_less(index, components.size()), "\"{0}\" has no such {1}", path,
          sought->name);
  return components[index];
}

// While walking, null stands for the scene itself, whose children are its roots.
SceneObject* StoredReader::FindObject(std::string_view path) const {
  SceneObject* object = anchor_.owner;
  // In a template "/" starts at the topmost object, so "/Arm" is its child. In a scene it starts
  // above the roots, so the first name picks a root, as in "/Hero/Arm".
  if (path.starts_with('/')) object = anchor_.sceneRoots.empty() ? &object->GetRoot() : nullptr;
  for (const std::string& name : Split(path, '/')) {
    // Splitting "/Hero" gives an empty first step, which is skipped just like ".".
    if (name.empty() || name == ".") continue;
    if (!object) {
      const auto root = std::find_if(anchor_.sceneRoots.begin(), anchor_.sceneRoots.end(),
                                     [&](const auto& one) { return one->GetName() == name; });
      if (root == anchor_.sceneRoots.end()) return nullptr;
      object = root->Get();
    } else if (name == "..") {
      // Going up from a root leads to null, from where "../Other" finds another root of the scene.
      // A template has no scene roots, so there the next name is not found.
      object = object->GetParent();
    } else {
      Transform* child = object->GetTransform().Find(name);
      if (!child) return nullptr;
      object = &child->GetSceneObject();
    }
  }
  return object;
}

}  // namespace velto
