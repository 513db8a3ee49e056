#pragma once

#include "render/lighting/LightingSettings.h"
#include "velto/assets/Asset.h"

// A lighting preset.
class RenderSettingsConfigObject : public velto::DataAsset, public LightingSettings {
 public:
  static void Describe(velto::Class<RenderSettingsConfigObject>& c);

  using DataAsset::Clone;
  // Takes every setting of the other but the two base adjustment colours.
  void Clone(const RenderSettingsConfigObject& toClone);
};

class RenderSettingsConfig final : public RenderSettingsConfigObject {
 public:
  static void Describe(velto::Class<RenderSettingsConfig>& c);
};
