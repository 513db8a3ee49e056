#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "velto/graphics/RenderState.h"
#include "velto/graphics/Shader.h"

namespace velto {

// A shader with values for its properties. Any property may be written: one that the shader does
// not use is kept, and does nothing. Reading an unknown one gives zero or null.
class Material final : public Asset {
 public:
  static void Describe(Class<Material>& c);

  explicit Material(Ref<Shader> shader = nullptr);

  // With the shader of this name; if there is none, it draws in the error colour.
  static Ref<Material> Create(std::string_view shaderName);
  // Lit and white; shared by all who ask.
  static Material& GetDefault();

  // With the same name.
  Ref<Material> Copy() const;
  Ref<Object> Clone() const override;
  // Everything but the shader and the name.
  void CopyPropertiesFrom(const Material& other);

  Shader* GetShader() const { return shader_.Get(); }
  void SetShader(Shader* shader) { shader_ = shader; }

  // The shader's, unless set to 0 or more.
  int GetRenderQueue() const;
  void SetRenderQueue(int queue);
  std::string_view GetTag(std::string_view name) const;
  void SetOverrideTag(std::string name, std::string value);
  int GetPassCount() const;

  // Whether the shader declares it.
  bool HasProperty(PropertyId id) const;
  // Its own value, or else the shader's default, or else null.
  const PropertyValue* FindProperty(PropertyId id) const;
  const PropertyBlock& GetProperties() const { return properties_; }

  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  void SetFloat(PropertyId id, float value) { properties_.SetFloat(id, value); }
  Vector4 GetVector(PropertyId id) const;
  void SetVector(PropertyId id, Vector4 value) { properties_.SetVector(id, value); }
  Color GetColor(PropertyId id = PropertyId::MainColor()) const { return ToColor(GetVector(id)); }
  void SetColor(PropertyId id, Color value) { properties_.SetColor(id, value); }
  void SetColor(Color value) { SetColor(PropertyId::MainColor(), value); }
  Matrix4x4 GetMatrix(PropertyId id) const;
  void SetMatrix(PropertyId id, const Matrix4x4& value) { properties_.SetMatrix(id, value); }
  void SetArray(PropertyId id, std::span<const float> values) { properties_.SetArray(id, values); }

  Texture* GetTexture(PropertyId id) const;
  void SetTexture(PropertyId id, Texture* texture) { properties_.SetTexture(id, texture); }
  Texture* GetMainTexture() const { return GetTexture(PropertyId::MainTexture()); }
  void SetMainTexture(Texture* texture) { SetTexture(PropertyId::MainTexture(), texture); }
  Vector2 GetTextureScale(PropertyId id) const;
  void SetTextureScale(PropertyId id, Vector2 scale);
  Vector2 GetTextureOffset(PropertyId id) const;
  void SetTextureOffset(PropertyId id, Vector2 offset);

  void EnableKeyword(PropertyId keyword);
  void DisableKeyword(PropertyId keyword);
  bool IsKeywordEnabled(PropertyId keyword) const;

  const StateOverrides& GetState() const { return state_; }
  StateOverrides& EditState() { return state_; }

 private:
  static void DescribeStoredForm(Class<Material>& c);
  static Ref<Material> MakeFor(Ref<Shader> shader);
  Vector4 GetTiling(PropertyId texture) const;

  Ref<Shader> shader_;
  int renderQueue_ = -1;
  StateOverrides state_;
  PropertyBlock properties_;
  std::vector<PropertyId> keywords_;
  std::map<std::string, std::string, std::less<>> tags_;
};

}  // namespace velto
