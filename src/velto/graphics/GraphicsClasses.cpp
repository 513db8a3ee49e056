/*
 * Enters the graphics types in a class list, group by group: textures and sprites, meshes, shaders
 * and materials, renderers, cameras and lights, then the settings and static classes. Enums are
 * entered beside the classes whose fields use them, as LightType and LightShadows are beside
 * Light.
 */
#include "velto/graphics/GraphicsClasses.h"

#include "velto/core/ClassList.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/Cubemap.h"
#include "velto/graphics/Graphics.h"
#include "velto/graphics/Light.h"
#include "velto/graphics/LightmapSettings.h"
#include "velto/graphics/LineRenderer.h"
#include "velto/graphics/MeshRenderer.h"
#include "velto/graphics/Primitives.h"
#include "velto/graphics/QualitySettings.h"
#include "velto/graphics/RenderSettings.h"
#include "velto/graphics/SkinnedMeshRenderer.h"
#include "velto/graphics/SortingLayer.h"
#include "velto/graphics/SpriteRenderer.h"
#include "velto/graphics/StaticBatching.h"
#include "velto/graphics/TrailRenderer.h"

namespace velto {

// A new type for scripts needs its name here as well as its own description. Base classes stand
// ahead of those built on them, as RibbonRenderer does before LineRenderer.
void AddGraphicsClasses(ClassList& list) {
  list.Script<Texture, Texture2D, Cubemap, RenderTexture, Sprite, FilterMode, TextureWrapMode,
              TextureFormat, RenderTextureFormat>()
      .Script<Mesh, BoneWeight, CombineInstance, Primitives, PrimitiveType>()
      .Script<Shader, Material, CullMode, CompareFunction>()
      .Script<Renderer, MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, RibbonRenderer,
              LineRenderer, TrailRenderer, SortingLayer>()
      .Script<Camera, CameraClearFlags, FlareLayer, Light, LightType, LightShadows>()
      .Script<LightShadowResolution>()
      .Script<Graphics, QualitySettings, RenderSettings, LightmapData, LightmapSettings,
              StaticBatching>();
}

}  // namespace velto
