/*
 * Holds one shader's parsed source and, in a single process-wide store, the global properties,
 * keywords and LOD limit that shaders share. Parse and Find make and look up shaders; the active
 * level, the first one within the LOD limit, then answers for queue, tags and support. Globals lie
 * in a vector indexed by the number of their id, so that a look-up is one index, but growing that
 * vector moves them. Pointers into the store therefore last only until it grows.
 */
#include "velto/graphics/Shader.h"

#include <algorithm>
#include <climits>

#include "velto/assets/AssetSource.h"
#include "velto/assets/Resources.h"
#include "velto/core/Text.h"
#include "velto/device/Window.h"
#include "velto/graphics/ScriptProperties.h"
#include "velto/graphics/ShaderSource.h"

namespace velto {
namespace {

constexpr std::string_view kShaderFolder = "shaders/";
constexpr std::size_t kMatrixFloats = sizeof(Matrix4x4) / sizeof(float);

// It has no vertex code, so the program is built with the default vertex stage.
constexpr std::string_view kErrorShaderText = R"(name Hidden/Error
@pass
cull Off
@fragment
void main() { fragColor = vec4(1.0, 0.0, 1.0, 1.0); }
)";

// The handles in inMemory do not keep their shaders alive, while the references in found do.
struct Globals {
  std::vector<PropertyValue> values;  // by the number of their id
  std::vector<PropertyId> keywords;
  int maximumLod = INT_MAX;
  std::vector<Handle<Shader>> inMemory;
  // Kept through sweeps, because compiling them again would stall a frame.
  std::vector<Ref<Shader>> found;
};

// Never deleted, so code that runs while the process exits can still reach it.
Globals& GetGlobals() {
  static Globals& globals = *new Globals;
  return globals;
}

// A value already of this kind keeps its contents and its array's memory. One of another kind is
// replaced whole, so nothing of the old kind shows through.
PropertyValue& Become(PropertyValue& value, PropertyValue::Kind kind) {
  if (value.kind != kind) value = {kind};
  return value;
}

// A global filled in place is a vector, or an array of exactly one matrix.
bool IsReady(const PropertyValue& value, bool isMatrix) {
  return isMatrix ? value.kind == PropertyValue::Kind::Array && value.array.size() == kMatrixFloats
                  : value.kind == PropertyValue::Kind::Vector;
}

float* PlaceOf(PropertyValue& value, bool isMatrix) {
  return isMatrix ? value.array.data() : &value.vector.x;
}

// Makes the store hold the global of this number.
void MakeRoom(std::vector<PropertyValue>& values, std::size_t index) {
  if (index >= values.size()) values.resize(index + 1);
}

// Makes each global what it is to be filled as and gives its place. The store grows before any
// place is taken, so that no place moves once it is given.
[[gnu::noinline]] void MakeReady(std::vector<PropertyValue>& values,
                                 std::span<const Shader::GlobalToFill> globals,
                                 std::span<float*> places) {
  for (const Shader::GlobalToFill& global : globals) MakeRoom(values, global.id.GetNumber());
  for (std::size_t i = 0; i < globals.size(); ++i) {
    const bool isMatrix = globals[i].isMatrix;
    PropertyValue& value =
        Become(values[globals[i].id.GetNumber()],
               isMatrix ? PropertyValue::Kind::Array : PropertyValue::Kind::Vector);
    // An array of another length keeps what fits: one of four floats gets twelve zeros after them.
    if (isMatrix) value.array.resize(kMatrixFloats);
    places[i] = PlaceOf(value, isMatrix);
  }
}

// The reference is good only until another global makes the store grow.
PropertyValue& PutGlobal(PropertyId id, PropertyValue::Kind kind) {
  std::vector<PropertyValue>& values = GetGlobals().values;
  MakeRoom(values, id.GetNumber());
  return Become(values[id.GetNumber()], kind);
}

std::string NameFromPath(std::string_view path) {
  path = WithoutExtension(path);
  // Drops one leading folder a turn until the rest begins with the shader folder, in any case:
  // "Assets/Shaders/Fx/Glow" gives "Fx/Glow". A path without that folder is its own name.
  for (std::string_view rest = path;; rest.remove_prefix(rest.find('/') + 1)) {
    if (ToLower(rest).starts_with(kShaderFolder))
      return std::string(rest.substr(rest.find('/') + 1));
    // The loop needs this stop: without a slash, find gives npos, npos + 1 is 0, and nothing more
    // would be removed.
    if (rest.find('/') == std::string_view::npos) return std::string(path);
  }
}

void SetGlobalInt(PropertyId id, int value) {
  // Globals are kept as floats, so whole numbers beyond 16777216 may be rounded.
  Shader::SetGlobalFloat(id, static_cast<float>(value));
}

void SetGlobalVectors(PropertyId id, const std::vector<Vector4>& values) {
  Shader::SetGlobalArray(id, AsFloats(values));
}

}  // namespace

void Shader::Describe(Class<Shader>& c) {
  c.Base<Asset>()
      .Property("isSupported", &Shader::IsSupported)
      .Property("renderQueue", &Shader::GetRenderQueue)
      .Property("maximumLOD", &Shader::GetMaximumLod, &Shader::SetMaximumLod)
      .StaticProperty("globalMaximumLOD", &GetGlobalMaximumLod, &SetGlobalMaximumLod)
      .StaticMethod("Find(name)", &Find)
      .StaticMethod("PropertyToID(name)",
                    [](std::string_view name) { return PropertyId(name).GetNumber(); })
      .StaticMethod("EnableKeyword(keyword)", [](std::string_view name) { EnableKeyword(name); })
      .StaticMethod("DisableKeyword(keyword)", [](std::string_view name) { DisableKeyword(name); })
      .StaticMethod("IsKeywordEnabled(keyword)",
                    [](std::string_view name) { return IsKeywordEnabled(name); });
  // Each of these registers two overloads; the number that PropertyToID returns fits the one that
  // takes an int.
  DescribeByProperty<&SetGlobalFloat>(c, "SetGlobalFloat(property, value)");
  DescribeByProperty<&SetGlobalInt>(c, "SetGlobalInt(property, value)");
  DescribeByProperty<&SetGlobalVector>(c, "SetGlobalVector(property, value)");
  DescribeByProperty<&SetGlobalVectors>(c, "SetGlobalVectorArray(property, values)");
  DescribeByProperty<&SetGlobalColor>(c, "SetGlobalColor(property, value)");
  DescribeByProperty<&SetGlobalTexture>(c, "SetGlobalTexture(property, texture)");
  DescribeByProperty<&SetGlobalMatrix>(c, "SetGlobalMatrix(property, value)");
  DescribeByProperty<&GetGlobalFloat>(c, "GetGlobalFloat(property)");
  DescribeByProperty<&GetGlobalVector>(c, "GetGlobalVector(property)");
  DescribeByProperty<&GetGlobalColor>(c, "GetGlobalColor(property)");
  DescribeByProperty<&GetGlobalTexture>(c, "GetGlobalTexture(property)");
}

Shader::Shader(ShaderSource source) : source_(std::make_unique<ShaderSource>(std::move(source))) {
  // A name given in the source wins over one made from the path of its first file.
  if (source_->name.empty()) source_->name = NameFromPath(source_->files[0]);
  SetName(source_->name);
}

// Defined here because the unique_ptr can only delete a ShaderSource whose full type is known, and
// the header merely declares it.
Shader::~Shader() = default;

Ref<Shader> Shader::Find(std::string_view name) {
  Globals& globals = GetGlobals();
  // Goes from the newest to the oldest, so of two parsed shaders with one name the later is found.
  // A handle whose shader is gone is passed over.
  for (auto known = globals.inMemory.rbegin(); known != globals.inMemory.rend(); ++known) {
    if (*known && (*known)->GetName() == name) return known->Get();
  }
  const Ref<Shader> shader = Resources::Load<Shader>(std::string(kShaderFolder).append(name));
  // The count keeps a shader that is loaded again from being held twice.
  if (shader && std::ranges::count(globals.found, shader) == 0) globals.found.push_back(shader);
  return shader;
}

Ref<Shader> Shader::Parse(std::string_view text, std::string_view file,
                          const IncludeReader& readInclude) {
  // Parsing comes first because it may raise an Error, which then leaves the list as it was.
  const Ref<Shader> shader = Make<Shader>(ShaderSource::Parse(text, file, readInclude));
  // Empty handles are swept out at each parse, so that they do not pile up in the list.
  std::erase(GetGlobals().inMemory, Handle<Shader>());
  GetGlobals().inMemory.emplace_back(shader.Get());
  return shader;
}

Shader& Shader::GetErrorShader() {
  Ref<Shader>& shader = BuiltinAssets::Get().errorShader;
  // Made without Parse, so it does not join the shaders in memory that Find searches.
  if (!shader) shader = Make<Shader>(ShaderSource::Parse(kErrorShaderText, ""));
  return *shader;
}

Ref<Object> Shader::Clone() const { Fail("A shader cannot be cloned"); }

bool Shader::IsSupported() {
  ShaderLevel* level = GetActiveLevel();
  if (!level || !Window::EnsureContext()) return false;
  // Tries each pass with all switches off and stops at the first that fails. The programs stay in
  // their passes, so drawing with them later compiles nothing again.
  return std::ranges::all_of(level->passes, [&](ShaderPass& pass) {
    return ShaderProgram::Prepare(*source_, pass, 0) != nullptr;
  });
}

int Shader::GetRenderQueue() const {
  const ShaderLevel* level = GetActiveLevel();
  // A shader with no level within the limit still answers, from its first level, so the source
  // must have at least one.
  return (level ? *level : source_->levels[0]).queue;
}

std::string_view Shader::GetTag(std::string_view name) const {
  const ShaderLevel* level = GetActiveLevel();
  const ShaderTags& tags = (level ? *level : source_->levels[0]).tags;
  const auto tag = tags.find(name);
  return tag == tags.end() ? std::string_view() : tag->second;
}

const PropertyBlock& Shader::GetDefaults() const { return source_->defaults; }

int Shader::GetGlobalMaximumLod() { return GetGlobals().maximumLod; }

void Shader::SetGlobalMaximumLod(int lod) { GetGlobals().maximumLod = lod; }

ShaderLevel* Shader::GetActiveLevel() const {
  // The source's order decides, not the highest LOD: with a limit of 200, levels of 300, 150 and
  // 200 give the one of 150. The level can be changed although the method is const, because
  // constness does not pass through the unique_ptr.
  for (ShaderLevel& level : source_->levels) {
    if (level.lod <= GetLodLimit()) return &level;
  }
  return nullptr;
}

ShaderLevel* Shader::FindLevel(std::string_view tag, std::string_view value) const {
  for (ShaderLevel& level : source_->levels) {
    // A level that has the tag but lies above the limit is passed over as well.
    const auto own = level.tags.find(tag);
    if (level.lod <= GetLodLimit() && own != level.tags.end() && own->second == value)
      return &level;
  }
  return nullptr;
}

void Shader::SetGlobalFloat(PropertyId id, float value) {
  // A float lives in the vector's x, which is why GetGlobalFloat can read floats and vectors
  // alike.
  PutGlobal(id, PropertyValue::Kind::Float).vector.x = value;
}

void Shader::SetGlobalVector(PropertyId id, Vector4 value) {
  PutGlobal(id, PropertyValue::Kind::Vector).vector = value;
}

void Shader::SetGlobalTexture(PropertyId id, Texture* texture) {
  PutGlobal(id, PropertyValue::Kind::Texture).texture = texture;
}

void Shader::SetGlobalMatrix(PropertyId id, const Matrix4x4& value) {
  // Sixteen floats in an array are just what IsReady looks for, so a matrix set here can later be
  // filled in place.
  SetGlobalArray(id, {reinterpret_cast<const float*>(&value), sizeof value / sizeof(float)});
}

void Shader::SetGlobalArray(PropertyId id, std::span<const float> values) {
  PutGlobal(id, PropertyValue::Kind::Array).array.assign(values.begin(), values.end());
}

void Shader::PrepareGlobals(std::span<const GlobalToFill> globals, std::span<float*> places) {
  std::vector<PropertyValue>& values = GetGlobals().values;
  for (std::size_t i = 0; i < globals.size(); ++i) {
    const std::size_t index = globals[i].id.GetNumber();
    if (index >= values.size() || !IsReady(values[index], globals[i].isMatrix)) [[unlikely]] {
      // Starts over for the whole list, because growing the store may move the vectors whose
      // places were already given. Once all are ready, later calls take only the short path.
      return MakeReady(values, globals, places);
    }
    places[i] = PlaceOf(values[index], globals[i].isMatrix);
  }
}

const PropertyValue* Shader::FindGlobal(PropertyId id) {
  const std::vector<PropertyValue>& values = GetGlobals().values;
  const std::size_t index = id.GetNumber();
  // Growing the store for a high number also creates the entries below it; their kind tells that
  // nobody has set them.
  const bool isSet = index < values.size() && values[index].kind != PropertyValue::Kind::None;
  return isSet ? &values[index] : nullptr;
}

Vector4 Shader::GetGlobalVector(PropertyId id) {
  const PropertyValue* value = FindGlobal(id);
  // The kind is not checked: a global set as a texture or an array gives its entry's unused
  // vector.
  return value ? value->vector : Vector4(0);
}

Texture* Shader::GetGlobalTexture(PropertyId id) {
  const PropertyValue* value = FindGlobal(id);
  return value ? value->texture.Get() : nullptr;
}

void Shader::EnableKeyword(PropertyId keyword) {
  // Keeps each keyword in the list at most once, however often it is enabled.
  if (!IsKeywordEnabled(keyword)) GetGlobals().keywords.push_back(keyword);
}

void Shader::DisableKeyword(PropertyId keyword) { std::erase(GetGlobals().keywords, keyword); }

bool Shader::IsKeywordEnabled(PropertyId keyword) {
  return std::ranges::count(GetGlobals().keywords, keyword) > 0;
}

// Replaces the whole store, so pointers from FindGlobal and PrepareGlobals must not be used after
// it.
void Shader::ResetGlobals() { GetGlobals() = {}; }

}  // namespace velto
