/*
 * Draws the depth map for the shadows of one directional light. The constructor runs Draw, which
 * works in light space, the world turned so that the light looks along z. Draw frames the lit
 * objects within the near part of the camera's view, collects what could cast on them, paints its
 * depth and sets the matrix and parameters as global shader properties. An early return leaves
 * map_ null, and null is then set as the global map. The destructor puts back the map that was
 * global before.
 */
#include "velto/graphics/ShadowMap.h"

#include <algorithm>
#include <array>
#include <limits>

#include "velto/graphics/BuiltinAssets.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/Light.h"
#include "velto/graphics/Painter.h"
#include "velto/graphics/QualitySettings.h"
#include "velto/graphics/RenderTexture.h"
#include "velto/graphics/Renderer.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/LayerMask.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

constexpr float kShadowDistance = 40;             // from the camera, beyond which nothing is shaded
constexpr int kSides[] = {256, 512, 1024, 2048};  // Low to VeryHigh
constexpr float kSlopeTexels = 1;                 // added to the light's own bias
constexpr int kMapDepthBits = 24;
constexpr const char* kCasterTag = "RenderType";

// Starts inside out, so the first point added sets both corners, and a box without points overlaps
// nothing.
struct Box {
  Vector3 min{std::numeric_limits<float>::max()};
  Vector3 max{std::numeric_limits<float>::lowest()};

  void Add(Vector3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Add(const Matrix4x4& to, const Bounds& bounds) {
    const Vector3 low = bounds.GetMin(), high = bounds.GetMax();
    for (int corner = 0; corner < 8; ++corner) {
      // The bits of corner choose high or low on x, y and z: 5 takes high x, low y and high z. All
      // eight are needed, as any of them can be outermost once turned.
      Add(MultiplyPoint3x4(to, {corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                corner & 4 ? high.z : low.z}));
    }
  }
  bool OverlapsAcross(const Box& other) const {
    // Depth is not compared, since a caster may be much nearer to the light than what it shades.
    // Boxes that just touch count as overlapping.
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
  }
};

// What of the camera's view lies within the shadow distance, seen from the light.
Box GetNearView(const Camera& camera, const Matrix4x4& toLight) {
  const Matrix4x4 toWorld = Inverse(camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix());
  const float nearPlane = camera.GetNearClipPlane(), farPlane = camera.GetFarClipPlane();
  // The part of the way from the near to the far plane that the shadow distance covers: for planes
  // at 1 and 101 it is 39 / 100 = 0.39. A far plane within the distance gives 1, and the test
  // avoids a division by zero.
  const float reach =
      farPlane > nearPlane
          ? std::clamp((kShadowDistance - nearPlane) / (farPlane - nearPlane), 0.0f, 1.0f)
          : 1.0f;
  Box box;
  for (int corner = 0; corner < 4; ++corner) {
    const Vector2 at(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1);
    const Vector3 close = MultiplyPoint(toWorld, {at, -1}),
                  distant = MultiplyPoint(toWorld, {at, 1});
    box.Add(MultiplyPoint3x4(toLight, close));
    box.Add(MultiplyPoint3x4(toLight, close + (distant - close) * reach));
  }
  return box;
}

bool Casts(const Renderer& renderer, int mask) {
  return renderer.IsActiveAndEnabled() &&
         LayerMask::Contains(mask, renderer.GetSceneObject().GetLayer());
}

// From clip space to the map's texture coordinates and depth, 0 to 1.
Matrix4x4 ClipToTexture() { return Trs(Vector3(0.5f), Quaternion(1, 0, 0, 0), Vector3(0.5f)); }

}  // namespace

const Light* ShadowMap::FindCaster() {
  const Light* brightest = nullptr;
  float greatest = 0;
  for (const Light* light : Light::GetAll()) {
    if (light->type != LightType::Directional || light->shadows == LightShadows::None) continue;
    const float brightness = Dot(Vector3(ToVector(light->color)) * light->intensity, kOne);
    // A light without brightness is not chosen, and among equals the first is kept.
    if (!(brightness > greatest)) continue;
    brightest = light;
    greatest = brightness;
  }
  return brightest;
}

int ShadowMap::GetSide(const Light& light) {
  const LightShadowResolution chosen =
      light.shadowResolution == LightShadowResolution::FromQualitySettings
          ? QualitySettings::GetShadowResolution()
          : light.shadowResolution;
  return kSides[std::clamp(static_cast<int>(chosen), 0, static_cast<int>(std::size(kSides)) - 1)];
}

ShadowMap::ShadowMap(Camera& camera, const Light* light, const std::vector<Renderer*>& lit,
                     DrawList& casters) {
  static const PropertyId kMap("_ShadowMap");
  before_ = Shader::GetGlobalTexture(kMap);
  if (light && !lit.empty()) Draw(camera, *light, lit, casters);
  // Set even when nothing was drawn: null keeps the map of an outer camera out of this view.
  Shader::SetGlobalTexture(kMap, map_.Get());
}

ShadowMap::~ShadowMap() {
  static const PropertyId kMap("_ShadowMap");
  // The global property must stop naming map_ before the texture is released.
  Shader::SetGlobalTexture(kMap, before_.Get());
  RenderTexture::ReleaseTemporary(map_.Get());
}

void ShadowMap::Draw(Camera& camera, const Light& light, const std::vector<Renderer*>& seen,
                     DrawList& casters) {
  static const PropertyId kMatrix("uShadowMatrix"), kParams("uShadowParams");
  Shader* casterShader = BuiltinAssets::GetShadowCasterShader();
  if (!casterShader) return;
  // Only the light's rotation is used, not its position or scale, so lengths in light space are
  // those of the world.
  const Matrix4x4 toLight = Trs(Vector3(0), Inverse(light.GetTransform().GetRotation()), kOne);
  Box lit;
  for (Renderer* renderer : seen) {
    if (renderer->IsActiveAndEnabled()) lit.Add(toLight, renderer->GetBounds());
  }
  const Box view = GetNearView(camera, toLight);
  // Clips across the light only; z keeps the whole depth of the lit objects. With no active
  // renderer the box is still inside out, and the test below returns.
  lit.min = Vector3(glm::max(Vector2(lit.min), Vector2(view.min)), lit.min.z);
  lit.max = Vector3(glm::min(Vector2(lit.max), Vector2(view.max)), lit.max.z);
  if (!(lit.min.x < lit.max.x && lit.min.y < lit.max.y)) return;

  // Whatever stands between the light and what is lit casts, in view or not.
  const int mask = camera.GetCullingMask() & light.cullingMask;
  Box reach = lit;
  casters.Begin(Vector3(0), light.GetTransform().GetForward(), casterShader, kCasterTag);
  for (Renderer* renderer : Renderer::GetAll()) {
    if (!renderer || !Casts(*renderer, mask)) continue;
    const Bounds bounds = renderer->GetBounds();
    Box own;
    own.Add(toLight, bounds);
    if (!own.OverlapsAcross(lit)) continue;
    // Only the near side grows. What lies beyond the farthest lit object cannot shade it, so the
    // far side stays.
    reach.min.z = std::min(reach.min.z, own.min.z);
    casters.SetLayer(renderer->GetSceneObject().GetLayer());
    renderer->Submit(camera,
                     {renderer->GetSortingLayerId(), renderer->GetSortingOrder(), bounds.center},
                     casters);
  }
  casters.Sort();
  if (casters.IsEmpty()) return;

  const int side = GetSide(light);
  const float nearPlane = reach.min.z - std::max(light.shadowNearPlane, 0.0f);
  const float farPlane = reach.max.z + std::max(light.shadowNearPlane, 0.0f);
  const Matrix4x4 projection =
      Ortho(lit.min.x, lit.max.x, lit.min.y, lit.max.y, nearPlane, farPlane);
  map_ = RenderTexture::GetTemporary(side, side, kMapDepthBits, RenderTextureFormat::Depth);
  map_->SetFilterMode(FilterMode::Point);
  const Surface surface = Surface::Whole(map_.Get());
  surface.Clear(true, std::nullopt);
  Painter::PaintAll(casters, surface, {toLight, projection, {nearPlane, farPlane}, false});

  // The size of one texel in world units, by the longer side: 20 units on 1024 texels give about
  // 0.02. The biases below are multiples of it, so they shrink as the map gets finer.
  const float texel =
      std::max(lit.max.x - lit.min.x, lit.max.y - lit.min.y) / static_cast<float>(side);
  // Applied from right to left: world to light, light to clip, then clip to texture, where -1
  // becomes 0 and 1 stays 1.
  Shader::SetGlobalMatrix(kMatrix, ClipToTexture() * projection * toLight);
  Shader::SetGlobalVector(
      kParams, {std::clamp(light.shadowStrength, 0.0f, 1.0f), 1.0f / static_cast<float>(side),
                light.shadows == LightShadows::Soft ? 1.0f : 0.0f, 0});
  static const PropertyId kBias("uShadowBias");
  Shader::SetGlobalVector(kBias, {texel * (std::max(light.shadowBias, 0.0f) + kSlopeTexels),
                                  texel * std::max(light.shadowNormalBias, 0.0f), 0, 0});
}

}  // namespace velto
