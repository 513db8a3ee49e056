#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "velto/assets/Asset.h"
#include "velto/graphics/PropertyBlock.h"

namespace velto {

struct ShaderLevel;
struct ShaderSource;

// The names of the built-in shaders.
inline constexpr std::string_view kUnlitShader = "Velto/Unlit";
inline constexpr std::string_view kLitShader = "Velto/Lit";
inline constexpr std::string_view kLitCutoutShader = "Velto/LitCutout";
inline constexpr std::string_view kLitTransparentShader = "Velto/LitTransparent";
inline constexpr std::string_view kSkinnedShader = "Velto/Skinned";
inline constexpr std::string_view kSpriteShader = "Velto/Sprite";
inline constexpr std::string_view kAdditiveParticleShader = "Velto/Particles/Additive";
inline constexpr std::string_view kBlendedParticleShader = "Velto/Particles/Blended";
inline constexpr std::string_view kShadowCasterShader = "Hidden/ShadowCaster";

// GLSL ES passes with their render state, queue, tags and default properties; docs/graphics.md has
// the file format. A pass is compiled when it is first drawn. Also the home of the global
// properties, which every shader reads where its material has no value.
class Shader final : public Asset {
 public:
  static void Describe(Class<Shader>& c);

  // Gives the file that an "@include" names, if there is one.
  using IncludeReader = std::function<std::optional<Bytes>(std::string_view name)>;

  explicit Shader(ShaderSource source);
  ~Shader() override;

  // A shader in memory that has this name, or else the asset "shaders/<name>", or else null.
  static Ref<Shader> Find(std::string_view name);
  // Raises an Error, with `file` and the line, for a mistake outside the GLSL.
  static Ref<Shader> Parse(std::string_view text, std::string_view file,
                           const IncludeReader& readInclude = {});
  // The one that draws in magenta, in place of a shader that is missing or does not compile.
  static Shader& GetErrorShader();

  Ref<Object> Clone() const override;

  // Compiles its passes to find out.
  bool IsSupported();
  int GetRenderQueue() const;
  // Empty when it has no such tag.
  std::string_view GetTag(std::string_view name) const;
  const PropertyBlock& GetDefaults() const;

  // A shader draws with its first level whose LOD is within the limit. Its own limit, unless it is
  // -1, replaces the global one.
  int GetMaximumLod() const { return maximumLod_; }
  void SetMaximumLod(int lod) { maximumLod_ = lod; }
  static int GetGlobalMaximumLod();
  static void SetGlobalMaximumLod(int lod);
  // Null when no level is within the limit: nothing is drawn then.
  ShaderLevel* GetActiveLevel() const;
  // The first level within the limit that has this value for the tag, or null.
  ShaderLevel* FindLevel(std::string_view tag, std::string_view value) const;
  const ShaderSource& GetSource() const { return *source_; }

  static void SetGlobalFloat(PropertyId id, float value);
  static void SetGlobalVector(PropertyId id, Vector4 value);
  static void SetGlobalColor(PropertyId id, Color value) { SetGlobalVector(id, ToVector(value)); }
  static void SetGlobalTexture(PropertyId id, Texture* texture);
  static void SetGlobalMatrix(PropertyId id, const Matrix4x4& value);
  static void SetGlobalArray(PropertyId id, std::span<const float> values);
  // Globals to fill in place, for a step that works out their parts one by one: the parts then go
  // straight to where they are read, and all the places are found in one look into the store.
  // Parts not written keep their last values (zero after a global of another kind). The places
  // stay valid together until another global is set. Each is named once; a matrix is its sixteen
  // floats by column.
  struct GlobalToFill {
    PropertyId id;
    bool isMatrix = false;
  };
  static void PrepareGlobals(std::span<const GlobalToFill> globals, std::span<float*> places);
  template <std::size_t N>
  static std::array<float*, N> PrepareGlobals(const std::array<GlobalToFill, N>& globals) {
    std::array<float*, N> places;
    PrepareGlobals(globals, places);
    return places;
  }
  // Null when it has not been set.
  static const PropertyValue* FindGlobal(PropertyId id);
  static float GetGlobalFloat(PropertyId id) { return GetGlobalVector(id).x; }
  static Vector4 GetGlobalVector(PropertyId id);
  static Color GetGlobalColor(PropertyId id) { return ToColor(GetGlobalVector(id)); }
  static Texture* GetGlobalTexture(PropertyId id);

  static void EnableKeyword(PropertyId keyword);
  static void DisableKeyword(PropertyId keyword);
  static bool IsKeywordEnabled(PropertyId keyword);

  // Forgets the global properties, keywords and limit, and the shaders that Find has loaded.
  static void ResetGlobals();

 private:
  int GetLodLimit() const { return maximumLod_ == -1 ? GetGlobalMaximumLod() : maximumLod_; }

  std::unique_ptr<ShaderSource> source_;
  int maximumLod_ = -1;
};

}  // namespace velto
