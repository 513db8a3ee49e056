/*
 * Makes the renderer's shared assets on demand. Each getter looks in its slot of the one
 * BuiltinAssets, fills it if empty, and returns what the slot holds.
 */
#include "velto/graphics/BuiltinAssets.h"

namespace velto {

BuiltinAssets& BuiltinAssets::Get() {
  // Never deleted, so no destructor releases the assets during program exit.
  static BuiltinAssets& assets = *new BuiltinAssets;
  return assets;
}

Texture2D& BuiltinAssets::GetSolid(SolidTexture kind) {
  // Indexed by SolidTexture, so the order must match: Bump is 4 and takes the last colour.
  static constexpr Color kColors[] = {Color::White(), Color::Black(), Color::Gray(), Color::Clear(),
                                      Color(0.5f, 0.5f, 1)};
  const auto index = static_cast<std::size_t>(kind);
  Ref<Texture2D>& texture = Get().solids[index];
  if (!texture) {
    texture = Make<Texture2D>();
    texture->SetName(NameOf(kind));
    texture->SetFilterMode(FilterMode::Point);
    texture->SetPixel(0, 0, kColors[index]);
  }
  return *texture;
}

Cubemap& BuiltinAssets::GetSolidCube(SolidTexture kind) {
  Ref<Cubemap>& cube = Get().solidCubes[static_cast<std::size_t>(kind)];
  if (!cube) {
    cube = Cubemap::OfOne(GetSolid(kind));
    cube->SetName(NameOf(kind));
    cube->SetFilterMode(FilterMode::Point);
  }
  return *cube;
}

Material& BuiltinAssets::GetSpriteMaterial() {
  Ref<Material>& material = Get().spriteMaterial;
  if (!material) material = Material::Create(kSpriteShader);
  return *material;
}

Shader* BuiltinAssets::GetShadowCasterShader() {
  Ref<Shader>& shader = Get().shadowCasterShader;
  // A failed search is not remembered; the next call looks again.
  if (!shader) shader = Shader::Find(kShadowCasterShader);
  return shader.Get();
}

}  // namespace velto
