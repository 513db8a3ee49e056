#pragma once

#include "render/lighting/LightMapConfigObject.h"
#include "velto/scene/Component.h"

// Gives the renderers below it that its configuration names the scene's first lightmap as
// "_LightMapCustom", each with its own scale and offset, whenever it is enabled. Cheap profiles,
// below shader LOD 400, draw without it.
class LightMapManager : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<LightMapManager>& c);

  static constexpr int kLeastLod = 400;

  void LightMapChange();

  void OnEnabled() override;

  velto::Ref<LightMapConfigObject> LightMapConfig;
};
