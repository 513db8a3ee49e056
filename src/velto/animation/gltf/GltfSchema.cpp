/*
 * Checks the JSON of a glTF document and raises an error that names the first place found to be
 * wrong. The format is described by constant tables, one for each sort of object, which refer to
 * each other from the document down to the smallest part. The version and the required extensions
 * are looked at first, then a checker walks the document and the tables together. It tests the
 * type of each listed field that is present and makes sure that each index names an existing item.
 * Fields that are absent or not listed are passed over.
 */
#include "velto/animation/gltf/GltfSchema.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "velto/core/Error.h"

namespace velto {
namespace {

using Json = nlohmann::json;

// Each plural kind is an array whose items are of the singular kind; KindOfItems pairs them up, so
// a new array kind needs a case there.
enum class Kind {
  Text,
  Number,
  Flag,
  Count,     // a whole number of 0 or more
  Index,     // a count that names an item of the document's array `target`
  OwnIndex,  // the same for an array of the item that holds it
  Object,    // with the fields of `shape`
  Texts,
  Numbers,
  Indices,
  Objects,
  IndexMap,   // an object whose values are indices
  IndexMaps,  // an array of them
};

// One entry of a table. `shape` counts only for objects and arrays of them, and `target` only for
// the index kinds. Both merely point to their data, which is why the tables are constants that
// live as long as the program.
struct Field {
  std::string_view name;
  Kind kind;
  std::span<const Field> shape = {};
  std::string_view target = {};
};

constexpr Field Of(std::string_view name, Kind kind) { return {name, kind}; }
// `kind` can be any of the index kinds, including the lists and maps of indices.
constexpr Field IndexOf(std::string_view name, std::string_view target, Kind kind = Kind::Index) {
  return {name, kind, {}, target};
}
constexpr Field ObjectOf(std::string_view name, std::span<const Field> shape,
                         Kind kind = Kind::Object) {
  return {name, kind, shape};
}

// The fields of the format that a model's look depends on; others are left to the parser.
constexpr Field kTextureInfo[] = {IndexOf("index", "textures"), Of("texCoord", Kind::Count),
                                  Of("scale", Kind::Number), Of("strength", Kind::Number)};
// A table has to stand below those it refers to. None can contain itself, so the depth of the
// check is bounded by the tables and not by the document.
constexpr Field kMetallicRoughness[] = {
    Of("baseColorFactor", Kind::Numbers), ObjectOf("baseColorTexture", kTextureInfo),
    Of("metallicFactor", Kind::Number), Of("roughnessFactor", Kind::Number),
    ObjectOf("metallicRoughnessTexture", kTextureInfo)};
constexpr Field kMaterial[] = {ObjectOf("pbrMetallicRoughness", kMetallicRoughness),
                               ObjectOf("normalTexture", kTextureInfo),
                               ObjectOf("occlusionTexture", kTextureInfo),
                               ObjectOf("emissiveTexture", kTextureInfo),
                               Of("emissiveFactor", Kind::Numbers),
                               Of("alphaMode", Kind::Text),
                               Of("alphaCutoff", Kind::Number),
                               Of("doubleSided", Kind::Flag)};
// The attributes are an object such as {"POSITION": 0, "NORMAL": 1}, whose keys are free and whose
// values name accessors. The targets are an array of such objects.
constexpr Field kPrimitive[] = {IndexOf("attributes", "accessors", Kind::IndexMap),
                                IndexOf("indices", "accessors"), IndexOf("material", "materials"),
                                Of("mode", Kind::Count),
                                IndexOf("targets", "accessors", Kind::IndexMaps)};
constexpr Field kMesh[] = {ObjectOf("primitives", kPrimitive, Kind::Objects),
                           Of("weights", Kind::Numbers)};
// The children are only checked to exist. Loops and nodes with two parents pass here, and are
// refused when the hierarchy is built.
constexpr Field kNode[] = {
    IndexOf("camera", "cameras"), IndexOf("children", "nodes", Kind::Indices),
    IndexOf("skin", "skins"),     Of("matrix", Kind::Numbers),
    IndexOf("mesh", "meshes"),    Of("rotation", Kind::Numbers),
    Of("scale", Kind::Numbers),   Of("translation", Kind::Numbers),
    Of("weights", Kind::Numbers)};
constexpr Field kSparseIndices[] = {IndexOf("bufferView", "bufferViews"),
                                    Of("byteOffset", Kind::Count),
                                    Of("componentType", Kind::Count)};
constexpr Field kSparseValues[] = {IndexOf("bufferView", "bufferViews"),
                                   Of("byteOffset", Kind::Count)};
constexpr Field kSparse[] = {Of("count", Kind::Count), ObjectOf("indices", kSparseIndices),
                             ObjectOf("values", kSparseValues)};
// The component type and the type are only checked to be a whole number and a text, not to be
// among the values that the format knows.
constexpr Field kAccessor[] = {IndexOf("bufferView", "bufferViews"),
                               Of("byteOffset", Kind::Count),
                               Of("componentType", Kind::Count),
                               Of("normalized", Kind::Flag),
                               Of("count", Kind::Count),
                               Of("type", Kind::Text),
                               Of("max", Kind::Numbers),
                               Of("min", Kind::Numbers),
                               ObjectOf("sparse", kSparse)};
constexpr Field kChannelTarget[] = {IndexOf("node", "nodes"), Of("path", Kind::Text)};
// The sampler is one of the same animation's `samplers`. The document has an array of that name
// too, which holds the samplers of textures, so a plain index would be checked against the wrong
// one.
constexpr Field kChannel[] = {IndexOf("sampler", "samplers", Kind::OwnIndex),
                              ObjectOf("target", kChannelTarget)};
constexpr Field kAnimationSampler[] = {
    IndexOf("input", "accessors"), Of("interpolation", Kind::Text), IndexOf("output", "accessors")};
constexpr Field kAnimation[] = {ObjectOf("channels", kChannel, Kind::Objects),
                                ObjectOf("samplers", kAnimationSampler, Kind::Objects)};
constexpr Field kAsset[] = {Of("copyright", Kind::Text), Of("generator", Kind::Text),
                            Of("version", Kind::Text), Of("minVersion", Kind::Text)};
constexpr Field kBuffer[] = {Of("uri", Kind::Text), Of("byteLength", Kind::Count)};
constexpr Field kBufferView[] = {IndexOf("buffer", "buffers"), Of("byteOffset", Kind::Count),
                                 Of("byteLength", Kind::Count), Of("byteStride", Kind::Count),
                                 Of("target", Kind::Count)};
constexpr Field kOrthographic[] = {Of("xmag", Kind::Number), Of("ymag", Kind::Number),
                                   Of("zfar", Kind::Number), Of("znear", Kind::Number)};
constexpr Field kPerspective[] = {Of("aspectRatio", Kind::Number), Of("yfov", Kind::Number),
                                  Of("zfar", Kind::Number), Of("znear", Kind::Number)};
constexpr Field kCamera[] = {ObjectOf("orthographic", kOrthographic),
                             ObjectOf("perspective", kPerspective), Of("type", Kind::Text)};
constexpr Field kImage[] = {Of("uri", Kind::Text), Of("mimeType", Kind::Text),
                            IndexOf("bufferView", "bufferViews")};
// Filters and wrap modes are numeric codes; here they only have to be whole numbers.
constexpr Field kSampler[] = {Of("magFilter", Kind::Count), Of("minFilter", Kind::Count),
                              Of("wrapS", Kind::Count), Of("wrapT", Kind::Count)};
constexpr Field kScene[] = {IndexOf("nodes", "nodes", Kind::Indices)};
constexpr Field kSkin[] = {IndexOf("inverseBindMatrices", "accessors"),
                           IndexOf("skeleton", "nodes"), IndexOf("joints", "nodes", Kind::Indices)};
constexpr Field kTexture[] = {IndexOf("sampler", "samplers"), IndexOf("source", "images")};
// The root of the tables. The targets used above are names of arrays in this object. A misspelt
// target would count as an empty array, and so each index that uses it would be refused.
constexpr Field kDocument[] = {Of("extensionsUsed", Kind::Texts),
                               Of("extensionsRequired", Kind::Texts),
                               ObjectOf("accessors", kAccessor, Kind::Objects),
                               ObjectOf("animations", kAnimation, Kind::Objects),
                               ObjectOf("asset", kAsset),
                               ObjectOf("buffers", kBuffer, Kind::Objects),
                               ObjectOf("bufferViews", kBufferView, Kind::Objects),
                               ObjectOf("cameras", kCamera, Kind::Objects),
                               ObjectOf("images", kImage, Kind::Objects),
                               ObjectOf("materials", kMaterial, Kind::Objects),
                               ObjectOf("meshes", kMesh, Kind::Objects),
                               ObjectOf("nodes", kNode, Kind::Objects),
                               ObjectOf("samplers", kSampler, Kind::Objects),
                               IndexOf("scene", "scenes"),
                               ObjectOf("scenes", kScene, Kind::Objects),
                               ObjectOf("skins", kSkin, Kind::Objects),
                               ObjectOf("textures", kTexture, Kind::Objects)};

// Integers above this are not exact in a double, and no array is that long.
constexpr double kLargestCount = 9007199254740992.0;

// JSON may write a whole number as 3 or as 3.0, and both pass. 2.5 fails for its fraction, and -1
// because it is parsed as a signed integer, which is neither of the two types accepted here.
bool IsCount(const Json& value) {
  if (value.is_number_unsigned()) return true;
  if (!value.is_number_float()) return false;
  const double number = value.get<double>();
  return number >= 0 && number < kLargestCount && std::floor(number) == number;
}

Kind KindOfItems(Kind kind) {
  switch (kind) {
    case Kind::Texts:
      return Kind::Text;
    case Kind::Numbers:
      return Kind::Number;
    case Kind::Indices:
      return Kind::Index;
    case Kind::Objects:
      return Kind::Object;
    // Only IndexMaps is left, as CheckItems is not called for kinds that are not arrays.
    default:
      return Kind::IndexMap;
  }
}

// The document itself has an empty path, so its fields come without a leading dot, as in
// meshes[0].primitives[1].mode.
std::string Join(const std::string& path, std::string_view name) {
  return path.empty() ? std::string(name) : path + "." + std::string(name);
}

// Walks the document by recursion: objects lead to fields, and fields to further objects or to
// arrays. It keeps a reference to the document, which must outlive it and against which the
// indices are checked.
class Checker {
 public:
  explicit Checker(const Json& document) : document_(document) {}

  // `owner` is the item of the document's arrays that holds the object.
  void CheckObject(const Json& object, std::span<const Field> shape, const std::string& path,
                   const Json& owner) const {
    Require(object.is_object(), "{0} is not an object", path);
    for (const Field& field : shape) {
      const auto found = object.find(field.name);
      // A field that is absent is no error here, so code that needs one still has to see whether
      // it is there.
      if (found != object.end()) CheckField(*found, field, Join(path, field.name), owner);
    }
    // Name and extensions may occur in any object, so they are not repeated in the tables.
    CheckCommonFields(object, path);
  }

 private:
  void CheckField(const Json& value, const Field& field, const std::string& path,
                  const Json& owner) const {
    switch (field.kind) {
      case Kind::Text:
        return Require(value.is_string(), "{0} is not a text", path);
      case Kind::Number:
        return Require(value.is_number(), "{0} is not a number", path);
      case Kind::Flag:
        return Require(value.is_boolean(), "{0} is not true or false", path);
      case Kind::Count:
        return Require(IsCount(value), "{0} is not a whole number of 0 or more", path);
      case Kind::Index:
      case Kind::OwnIndex:
        return CheckIndex(value, field, path, owner);
      case Kind::Object:
        return CheckObject(value, field.shape, path, owner);
      case Kind::IndexMap:
        return CheckIndexMap(value, field, path);
      // The remaining kinds are all arrays.
      default:
        return CheckItems(value, field, path, owner);
    }
  }

  void CheckItems(const Json& array, const Field& field, const std::string& path,
                  const Json& owner) const {
    Require(array.is_array(), "{0} is not an array", path);
    // The same field with the kind of a single item, so that CheckField can handle the items like
    // any other value.
    const Field item{field.name, KindOfItems(field.kind), field.shape, field.target};
    // Compares addresses, not contents. An array that lies directly in the document makes each of
    // its items the owner of what is inside, and deeper arrays pass that owner on. For
    // animations[1].channels[0].sampler the owner is animations[1], so the index is looked up in
    // the samplers of that animation.
    const bool isDocumentsOwn = &owner == &document_;
    for (std::size_t i = 0; i < array.size(); ++i) {
      const Json& value = array[i];
      CheckField(value, item, path + "[" + std::to_string(i) + "]", isDocumentsOwn ? value : owner);
    }
  }

  void CheckIndexMap(const Json& map, const Field& field, const std::string& path) const {
    Require(map.is_object(), "{0} is not an object", path);
    for (const auto& [name, value] : map.items()) {
      // The field's kind is IndexMap here, so the values always refer to the document's arrays.
      CheckIndex(value, field, Join(path, name), document_);
    }
  }

  void CheckIndex(const Json& value, const Field& field, const std::string& path,
                  const Json& owner) const {
    // Negative numbers are refused, so a file cannot give -1 for a listed index; the importer
    // takes that to mean none.
    Require(IsCount(value), "{0} is not an index", path);
    const Json& scope = field.kind == Kind::OwnIndex ? owner : document_;
    const auto items = scope.find(field.target);
    // The target may be missing, or not have been checked yet, so its type is tested here. If it
    // is not an array it has no items, and no index is valid.
    const std::size_t count = items != scope.end() && items->is_array() ? items->size() : 0;
    // Read as a double because an index may be written as 2.0. With 3 meshes, index 2 passes, and
    // 5 gives "nodes[0].mesh is 5, but there is no meshes[5]".
    const auto index = value.get<double>();
    Require(index < static_cast<double>(count), "{0} is {1}, but there is no {2}[{1}]", path,
            static_cast<std::uint64_t>(index), field.target);
  }

  static void CheckCommonFields(const Json& object, const std::string& path) {
    const auto name = object.find("name");
    Require(name == object.end() || name->is_string(), "{0} is not a text", Join(path, "name"));
    const auto extensions = object.find("extensions");
    if (extensions == object.end()) return;
    const std::string where = Join(path, "extensions");
    Require(extensions->is_object(), "{0} is not an object", where);
    // Each extension has to be an object, but what it contains is not looked into.
    for (const auto& [extension, content] : extensions->items()) {
      Require(content.is_object(), "{0} is not an object", Join(where, extension));
    }
  }

  const Json& document_;
};

// Runs before the tables are applied, so it tests each type on its own. The result is empty if
// there is no version text; otherwise it points into the document and is valid only as long as
// that is.
std::string_view GetVersion(const Json& document) {
  const auto asset = document.find("asset");
  if (asset == document.end() || !asset->is_object()) return {};
  const auto version = asset->find("version");
  return version != asset->end() && version->is_string() ? version->get_ref<const std::string&>()
                                                         : std::string_view();
}

// Refuses a file that requires an extension not covered by `dispensable`. The entries there are
// prefixes: "KHR_materials_" would cover "KHR_materials_unlit". Extensions that are used but not
// required are not considered here.
void CheckExtensions(const Json& document, std::span<const std::string_view> dispensable) {
  const auto required = document.find("extensionsRequired");
  if (required == document.end()) return;
  // The tables have not been applied yet, so the types are tested here before the names are read.
  Require(required->is_array(), "extensionsRequired is not an array");
  for (const Json& extension : *required) {
    Require(extension.is_string(), "extensionsRequired holds what is not a text");
    const auto& name = extension.get_ref<const std::string&>();
    const auto covers = [&](std::string_view prefix) { return name.starts_with(prefix); };
    Require(std::ranges::any_of(dispensable, covers), "it needs the extension {0}", name);
  }
}

}  // namespace

void CheckGltfDocument(std::string_view json, std::span<const std::string_view> dispensable) {
  // With exceptions turned off, malformed text gives a discarded value, which the next check turns
  // into an error of our own.
  const Json document = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  Require(!document.is_discarded() && document.is_object(),
          "not a sound glTF 2.0 model: its JSON is not well-formed");
  const std::string_view version = GetVersion(document);
  Require(!version.empty(), "not a sound glTF 2.0 model: it has no asset.version");
  // Comes before the tables, so that a file of version 1.0 is reported as such and not for a field
  // of the wrong type. Any 2.x passes, so 2.1 does as well.
  Require(version.starts_with("2."), "it is glTF {0}, not 2.0", version);
  CheckExtensions(document, dispensable);
  // The document is passed both as the object and as the owner. It has to be the same instance
  // that the checker holds, since CheckItems recognizes it by its address.
  Checker(document).CheckObject(document, kDocument, "", document);
}

}  // namespace velto
