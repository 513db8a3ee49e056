/*
 * Hands the scene's first lightmap to the child renderers whose object names the configuration
 * lists. Enabling the component checks that there is a configuration and then runs the binding,
 * which gathers the regions into a map by name before it walks the renderers. A renderer without a
 * region or a material is passed over.
 */
#include "render/lighting/LightMapManager.h"

#include <map>
#include <optional>

#include "velto/core/Log.h"
#include "velto/graphics/LightmapSettings.h"
#include "velto/graphics/Renderer.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

// Null when a name is given twice: such a configuration binds nothing.
std::optional<std::map<std::string_view, Vector4>> RegionsByName(
    const LightMapConfigObject& config) {
  // The keys are views into the strings of `config`, so the map must not outlive it or see its
  // list changed.
  std::map<std::string_view, Vector4> regions;
  for (const LightMapValue& value : config.lightMapValue) {
    if (!regions.emplace(value.instanceID, value.lightMapUVOffSet).second) {
      Log::Warning("The lightmap config names \"{0}\" twice: nothing is bound", value.instanceID);
      return std::nullopt;
    }
  }
  return regions;
}

}  // namespace

void LightMapManager::Describe(Class<LightMapManager>& c) {
  c.Base<ScriptBehaviour>().Field("LightMapConfig", &LightMapManager::LightMapConfig, Stored);
}

void LightMapManager::OnEnabled() {
  if (!LightMapConfig) {
    return Log::Error("The lightmap config is error, please call programer checking....");
  }
  LightMapChange();
}

void LightMapManager::LightMapChange() {
  if (!LightMapConfig || Shader::GetGlobalMaximumLod() < kLeastLod) return;
  Texture* lightmap = LightmapSettings::GetFirstColor();
  if (!lightmap) return;
  const auto regions = RegionsByName(*LightMapConfig);
  if (!regions) return;
  static const PropertyId customId("_LightMapCustom");
  for (Renderer* renderer : GetSceneObject().GetComponentsInChildren<Renderer>(true)) {
    const auto region = regions->find(renderer->GetSceneObject().GetName());
    if (region == regions->end()) continue;
    Material* own = renderer->GetMaterial();
    if (!own) continue;
    // A region of (0.5, 0.5, 0.25, 0) becomes a scale of (0.5, 0.5) and an offset of (0.25, 0).
    const Vector4 v = region->second;
    own->SetTexture(customId, lightmap);
    own->SetTextureScale(customId, {v.x, v.y});
    own->SetTextureOffset(customId, {v.z, v.w});
  }
}
