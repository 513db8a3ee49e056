#pragma once

#include "battle/camera/CamDataObject.h"
#include "battle/controls/YoDataObject.h"
#include "velto/scene/Component.h"

// Holds the tuning of the battle camera, the joystick and the gamepad.
class ParamsForDebugComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<ParamsForDebugComponent>& c);

  static inline velto::Handle<ParamsForDebugComponent> instance;

  // Null without a holder, and until the asset has been loaded.
  static const CamDataObject* FindCameraData(bool isPvp);

  // Starts loading the four assets. One that is missing leaves its field as it was.
  void Init();

  void OnCreated() override { instance = this; }

  velto::Ref<CamDataObject> camDataObject;
  velto::Ref<CamDataObject> camPveDataObject;
  velto::Ref<YoDataObject> yoDataObject;
  velto::Ref<YoDataObject> yoDataObject_joy;

 private:
  void LoadSectors(std::string path, velto::Ref<YoDataObject> ParamsForDebugComponent::* field);
};

class ParamsForDebug : public ParamsForDebugComponent {};
