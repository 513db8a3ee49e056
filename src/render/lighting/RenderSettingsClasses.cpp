/*
 * Gathers the lighting classes into the engine's class list in one place, so that startup code
 * needs a single call to make them known.
 */
#include "render/lighting/RenderSettingsClasses.h"

#include "render/lighting/BakeManager.h"
#include "render/lighting/ColorScene.h"
#include "render/lighting/DynamicPointLightInstance.h"
#include "render/lighting/DynamicPointLightManager.h"
#include "render/lighting/LightMapManager.h"
#include "render/lighting/MirrorReflectionManager.h"
#include "render/lighting/RenderSettingsInstance.h"
#include "render/lighting/RenderSettingsModifierObject.h"

void AddRenderSettingsClasses(velto::ClassList& list) {
  // Bases and element types precede what builds on them: RenderSettingsBase comes before
  // RenderSettingsInstance, and LightMapValue before the asset that holds a list of it.
  list.Script<RenderSettingsConfigObject, RenderSettingsConfig>()
      .Script<RenderSettingsBase, RenderSettingsInstance, ColorScene>()
      .Stored<RenderSettingsModifierObject, RenderSettingsModifier>()
      .Stored<DynamicPointLightInstance, DynamicPointLightWap>()
      .Stored<DynamicPointLightManager, DynamicPointLightManagerWap>()
      .Stored<LightMapValue, LightMapConfigObject, LightMapConfig, LightMapManager>()
      .Stored<MeshFilterBakedInfo, BakeManager>()
      .Script<CameraClone, DoCamMirror>();
}
