#pragma once

#include <array>

#include "velto/graphics/Cubemap.h"
#include "velto/graphics/Material.h"
#include "velto/graphics/Mesh.h"
#include "velto/graphics/Texture2D.h"

namespace velto {

// What a shader samples in place of a texture that is not set.
enum class SolidTexture { White, Black, Gray, Clear, Bump };
VELTO_ENUM(SolidTexture, White, Black, Gray, Clear, Bump);

// The assets that the renderer makes at their first use, and keeps until the engine stops. One that
// a script has destroyed is made again.
struct BuiltinAssets {
  static BuiltinAssets& Get();

  static Texture2D& GetSolid(SolidTexture kind);
  // Each face of it that one.
  static Cubemap& GetSolidCube(SolidTexture kind);
  // Unlit, blended and tinted by vertex colours: for sprites, lines and trails.
  static Material& GetSpriteMaterial();
  // What draws a shadow map's casters; null while the resources have no such shader.
  static Shader* GetShadowCasterShader();

  std::array<Ref<Texture2D>, 5> solids;
  std::array<Ref<Cubemap>, 5> solidCubes;
  std::array<Ref<Mesh>, 6> primitives;
  Ref<Mesh> blitQuad;
  Ref<Shader> errorShader;
  Ref<Material> defaultMaterial;
  Ref<Material> spriteMaterial;
  Ref<Material> copyMaterial;
  Ref<Shader> shadowCasterShader;
};

}  // namespace velto
