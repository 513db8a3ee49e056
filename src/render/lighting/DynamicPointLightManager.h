#pragma once

#include <functional>
#include <vector>

#include "velto/scene/Component.h"

class DynamicPointLightInstance;

// Packs the first four playing point lights into the "_ORVPointLight..." shader globals.
class DynamicPointLightManager : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<DynamicPointLightManager>& c);

  struct Config {
    std::function<bool()> GetEnableHandler;  // without one, the lights are on
  };

  // Made at first use, and kept across scene loads; none is made once the application is quitting.
  static DynamicPointLightManager* Instance();
  static bool IsInitialized();
  static void SetConfig(Config config);

  // A fifth light is not shown, not even when a slot frees up.
  void Register(DynamicPointLightInstance& light);
  void DeRegister(DynamicPointLightInstance& light);
  void DeRegisterAll() { lights.clear(); }

  // After every light has stepped.
  void OnLateFrame() override;

 private:
  std::vector<velto::Handle<DynamicPointLightInstance>> lights;
};

class DynamicPointLightManagerWap final : public DynamicPointLightManager {};
