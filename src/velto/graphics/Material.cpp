/*
 * Resolves what a material draws with in layers: a value set on the material wins, then the
 * shader's default, then a fixed fallback such as zero or null. FindProperty is the common path
 * for floats, colours, vectors, matrices and textures, while the render queue and the tags have
 * overrides of their own. The setters write to the material and never to its shader. The
 * describing functions expose these members to scripts and to the stored form, whose maps hold
 * just the material's own values.
 */
#include "velto/graphics/Material.h"

#include <algorithm>

#include "velto/core/Log.h"
#include "velto/graphics/ScriptProperties.h"
#include "velto/graphics/ShaderSource.h"

namespace velto {
namespace {

using ValueKind = PropertyValue::Kind;

// Integers are kept as floats, so they are exact only up to 16777216: 16777217 would read back as
// 16777216.
void SetInt(Material& material, PropertyId id, int value) {
  material.SetFloat(id, static_cast<float>(value));
}

int GetInt(Material& material, PropertyId id) { return RoundToInt(material.GetFloat(id)); }

// SetColor is overloaded, so its address alone would be ambiguous as a template argument. This
// function has just one form.
void SetNamedColor(Material& material, PropertyId id, Color color) { material.SetColor(id, color); }

void SetVectors(Material& material, PropertyId id, const std::vector<Vector4>& values) {
  material.SetArray(id, AsFloats(values));
}

// Keywords are PropertyIds too, so they go through the same helper as the property names.
void DescribeProperties(Class<Material>& c) {
  DescribeByProperty<&Material::HasProperty>(c, "HasProperty(property)");
  DescribeByProperty<&Material::GetFloat>(c, "GetFloat(property)");
  DescribeByProperty<&Material::SetFloat>(c, "SetFloat(property, value)");
  DescribeByProperty<&GetInt>(c, "GetInt(property)");
  DescribeByProperty<&SetInt>(c, "SetInt(property, value)");
  DescribeByProperty<&Material::GetColor>(c, "GetColor(property)");
  DescribeByProperty<&SetNamedColor>(c, "SetColor(property, value)");
  DescribeByProperty<&Material::GetVector>(c, "GetVector(property)");
  DescribeByProperty<&Material::SetVector>(c, "SetVector(property, value)");
  DescribeByProperty<&SetVectors>(c, "SetVectorArray(property, values)");
  DescribeByProperty<&Material::GetMatrix>(c, "GetMatrix(property)");
  DescribeByProperty<&Material::SetMatrix>(c, "SetMatrix(property, value)");
  DescribeByProperty<&Material::GetTexture>(c, "GetTexture(property)");
  DescribeByProperty<&Material::SetTexture>(c, "SetTexture(property, texture)");
  DescribeByProperty<&Material::GetTextureScale>(c, "GetTextureScale(property)");
  DescribeByProperty<&Material::SetTextureScale>(c, "SetTextureScale(property, scale)");
  DescribeByProperty<&Material::GetTextureOffset>(c, "GetTextureOffset(property)");
  DescribeByProperty<&Material::SetTextureOffset>(c, "SetTextureOffset(property, offset)");
  DescribeByProperty<&Material::EnableKeyword>(c, "EnableKeyword(keyword)");
  DescribeByProperty<&Material::DisableKeyword>(c, "DisableKeyword(keyword)");
  DescribeByProperty<&Material::IsKeywordEnabled>(c, "IsKeywordEnabled(keyword)");
}

// The stored map holds references, while SetTexture takes a plain pointer.
void SetNamedTexture(Material& material, PropertyId id, const Ref<Texture>& texture) {
  material.SetTexture(id, texture.Get());
}

// The stored form has one map for each kind of property.
template <class T, ValueKind kKind, auto kGet, auto kSet>
void DescribeMap(Class<Material>& c, const char* name) {
  c.Property(
      name,
      [](const Material& material) {
        std::map<std::string, T> values;
        // These are the material's own entries, without the shader's defaults, so a default that
        // changes later still reaches a material that was stored without a value for it. The kind
        // must match, or one value would turn up in several maps.
        for (const auto& [id, value] : material.GetProperties().GetEntries()) {
          if (value.kind == kKind) values[id.GetName()] = (material.*kGet)(id);
        }
        return values;
      },
      [](Material& material, const std::map<std::string, T>& values) {
        // Adds to or overwrites what is there: a property that the map lacks keeps its value.
        // std::invoke lets kSet be a member function or a free one.
        for (const auto& [id, value] : values) std::invoke(kSet, material, id, value);
      },
      Stored);
}

// The field's type is read from a temporary StateOverrides, which yields a reference, so that is
// stripped before the type serves as a parameter.
template <auto kOverride>
void DescribeOverride(Class<Material>& c, const char* name) {
  using Value = std::remove_reference_t<decltype(StateOverrides().*kOverride)>;
  c.Property(
       name, [](const Material& material) { return material.GetState().*kOverride; },
       [](Material& material, Value value) { material.EditState().*kOverride = value; },
       Stored | Script)
      .Doc("Replaces the shader's own, unless it is nil.");
}

}  // namespace

// Lambdas stand in where a member is overloaded, has a default argument or needs a fixed property.
// GetTag copies its view into a string, because the view may look into tags_, which a later call
// can change.
void Material::Describe(Class<Material>& c) {
  c.Base<Asset>()
      .Constructor("shader", [](Shader& shader) { return MakeFor(&shader); })
      .Constructor("original", [](const Material& original) { return original.Copy(); })
      .Field("shader", &Material::shader_)
      .Property("renderQueue", &Material::GetRenderQueue, &Material::SetRenderQueue)
      .Property("passCount", &Material::GetPassCount)
      .Property(
          "color", [](const Material& m) { return m.GetColor(); },
          [](Material& m, Color color) { m.SetColor(color); })
      .Property("mainTexture", &Material::GetMainTexture, &Material::SetMainTexture)
      .Property(
          "mainTextureScale",
          [](const Material& m) { return m.GetTextureScale(PropertyId::MainTexture()); },
          [](Material& m, Vector2 scale) { m.SetTextureScale(PropertyId::MainTexture(), scale); })
      .Property(
          "mainTextureOffset",
          [](const Material& m) { return m.GetTextureOffset(PropertyId::MainTexture()); },
          [](Material& m, Vector2 offset) {
            m.SetTextureOffset(PropertyId::MainTexture(), offset);
          })
      .Method("CopyPropertiesFromMaterial(other)", &Material::CopyPropertiesFrom)
      .Method("GetTag(name)",
              [](const Material& m, std::string_view name) { return std::string(m.GetTag(name)); })
      .Method("SetOverrideTag(name, value)", &Material::SetOverrideTag);
  DescribeProperties(c);
  DescribeStoredForm(c);
}

void Material::DescribeStoredForm(Class<Material>& c) {
  // Only these four kinds have a map; a value of another kind is not part of the stored form.
  DescribeMap<float, ValueKind::Float, &Material::GetFloat, &Material::SetFloat>(c, "floats");
  DescribeMap<Color, ValueKind::Color, &Material::GetColor, &SetNamedColor>(c, "colors");
  DescribeMap<Vector4, ValueKind::Vector, &Material::GetVector, &Material::SetVector>(c, "vectors");
  DescribeMap<Ref<Texture>, ValueKind::Texture, &Material::GetTexture, &SetNamedTexture>(
      c, "textures");
  DescribeOverride<&StateOverrides::cull>(c, "cull");
  DescribeOverride<&StateOverrides::depthTest>(c, "depthTest");
  DescribeOverride<&StateOverrides::depthWrite>(c, "depthWrite");
  // Reads the field and not GetRenderQueue, so that -1 is stored as -1. Otherwise a loaded
  // material would be pinned to the queue its shader had when it was stored.
  c.Property(
       "queue", [](const Material& material) { return material.renderQueue_; },
       &Material::SetRenderQueue, Stored)
      .Field("tags", &Material::tags_, Stored)
      .Property(
          "keywords",
          [](const Material& material) {
            std::vector<std::string> names;
            for (PropertyId keyword : material.keywords_) names.push_back(keyword.GetName());
            return names;
          },
          [](Material& material, const std::vector<std::string>& names) {
            // Takes the names as they come, without the check for duplicates in EnableKeyword.
            // DisableKeyword erases every match, so a repeated name still goes in one call.
            material.keywords_.assign(names.begin(), names.end());
          },
          Stored | Script);
}

Material::Material(Ref<Shader> shader) : shader_(std::move(shader)) {}

// A null shader is allowed, and then the material gets no name here.
Ref<Material> Material::MakeFor(Ref<Shader> shader) {
  const Ref<Material> material = Make<Material>(shader);
  if (shader) material->SetName(shader->GetName());
  return material;
}

// An unknown name is logged, and the material is still made, with a null shader: GetPassCount then
// gives 0 and HasProperty false.
Ref<Material> Material::Create(std::string_view shaderName) {
  const Ref<Shader> shader = Shader::Find(shaderName);
  if (!shader) Log::Error("There is no shader \"{0}\"", shaderName);
  return MakeFor(shader);
}

// Made on the first call and held by BuiltinAssets, so a change through this reference shows
// wherever the default is used.
Material& Material::GetDefault() {
  Ref<Material>& material = BuiltinAssets::Get().defaultMaterial;
  if (!material) material = Create(kLitShader);
  return *material;
}

// The shader is passed on here and the name set by hand, because CopyPropertiesFrom leaves both
// alone.
Ref<Material> Material::Copy() const {
  const Ref<Material> copy = Make<Material>(shader_);
  copy->SetName(GetName());
  copy->CopyPropertiesFrom(*this);
  return copy;
}

Ref<Object> Material::Clone() const {
  const Ref<Material> copy = Copy();
  copy->SetName(GetName() + "(Clone)");
  return copy;
}

// Replaces and does not merge: a value, keyword or tag that only this material had is lost.
void Material::CopyPropertiesFrom(const Material& other) {
  renderQueue_ = other.renderQueue_;
  state_ = other.state_;
  properties_ = other.properties_;
  keywords_ = other.keywords_;
  tags_ = other.tags_;
}

int Material::GetRenderQueue() const {
  if (renderQueue_ >= 0) return renderQueue_;
  return shader_ ? shader_->GetRenderQueue() : RenderQueue::kGeometry;
}

// -1 is the one negative value kept, and means the shader's queue. So -20 becomes -1 and drops the
// override, while anything above kLast becomes kLast.
void Material::SetRenderQueue(int queue) {
  renderQueue_ = std::clamp(queue, -1, RenderQueue::kLast);
}

// The result is a view into the stored text, so it must not outlive a change to that tag.
std::string_view Material::GetTag(std::string_view name) const {
  if (const auto own = tags_.find(name); own != tags_.end()) return own->second;
  return shader_ ? shader_->GetTag(name) : std::string_view();
}

// An empty value removes the override and lets the shader's tag show again, so this call cannot
// blank out a tag of the shader.
void Material::SetOverrideTag(std::string name, std::string value) {
  if (value.empty()) {
    tags_.erase(name);
  } else {
    tags_[std::move(name)] = std::move(value);
  }
}

int Material::GetPassCount() const {
  const ShaderLevel* level = shader_ ? shader_->GetActiveLevel() : nullptr;
  return level ? static_cast<int>(level->passes.size()) : 0;
}

// The material's own values do not count: after SetFloat on an undeclared property, GetFloat
// returns the value but this still gives false.
bool Material::HasProperty(PropertyId id) const {
  return shader_ && shader_->GetDefaults().Find(id);
}

// The pointer looks into the material's or the shader's own values. The getters below copy from it
// at once and do not keep it.
const PropertyValue* Material::FindProperty(PropertyId id) const {
  if (const PropertyValue* own = properties_.Find(id)) return own;
  return shader_ ? shader_->GetDefaults().Find(id) : nullptr;
}

// GetFloat and GetColor read through this too, so they share its order of lookup and its zero.
Vector4 Material::GetVector(PropertyId id) const {
  const PropertyValue* value = FindProperty(id);
  return value ? value->vector : Vector4(0);
}

Matrix4x4 Material::GetMatrix(PropertyId id) const {
  const PropertyValue* value = FindProperty(id);
  return value ? value->GetMatrix() : Matrix4x4();
}

// Null can mean that the property is unknown or that its value holds no texture.
Texture* Material::GetTexture(PropertyId id) const {
  const PropertyValue* value = FindProperty(id);
  return value ? value->texture.Get() : nullptr;
}

Vector2 Material::GetTextureScale(PropertyId id) const { return Vector2(GetTiling(id)); }

// Scale and offset share one vector, the scale in x and y, the offset in z and w, so the other
// half is read first and written back. With (1, 1, 0.5, 0), a scale of (2, 3) gives (2, 3, 0.5,
// 0). An offset that came from the shader's default becomes the material's own by this.
void Material::SetTextureScale(PropertyId id, Vector2 scale) {
  SetVector(id.GetTiling(), {scale, GetTextureOffset(id)});
}

Vector2 Material::GetTextureOffset(PropertyId id) const {
  const Vector4 tiling = GetTiling(id);
  return {tiling.z, tiling.w};
}

void Material::SetTextureOffset(PropertyId id, Vector2 offset) {
  SetVector(id.GetTiling(), {GetTextureScale(id), offset});
}

void Material::EnableKeyword(PropertyId keyword) {
  if (!IsKeywordEnabled(keyword)) keywords_.push_back(keyword);
}

void Material::DisableKeyword(PropertyId keyword) { std::erase(keywords_, keyword); }

bool Material::IsKeywordEnabled(PropertyId keyword) const {
  return std::ranges::count(keywords_, keyword) > 0;
}

// Falls back to scale 1 and offset 0, not to the zero of GetVector: a scale of 0 would stretch a
// single point of the texture over the whole surface.
Vector4 Material::GetTiling(PropertyId texture) const {
  const PropertyValue* value = FindProperty(texture.GetTiling());
  return value ? value->vector : Vector4(1, 1, 0, 0);
}

}  // namespace velto
