#pragma once

#include <vector>

#include "velto/graphics/Light.h"
#include "velto/graphics/Material.h"

// Lets the light beside it shine on the fighters through their own shaders' "_Lit..." properties.
// It knows only the fighters that were there when it was enabled.
class HeroExposure : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<HeroExposure>& c);

  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnEveryFrame() override;
  void OnDisabled() override;

 private:
  velto::Handle<velto::Light> light_;
  std::vector<velto::Ref<velto::Material>> mats_;  // shared ones, perhaps more than once
  velto::PropertyId litPostionID{"_LitPosition"};
  velto::PropertyId litColorID{"_LitColor"};
  velto::PropertyId litPowerID{"_LitColorPower"};
};
