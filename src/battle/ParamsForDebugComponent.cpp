/*
 * Loads the battle tuning in the background and hands out the camera's share of it. Init starts
 * three loads, one for both camera assets together and one for each set of joystick or gamepad
 * data, and each fills its fields when it finishes.
 */
#include "battle/ParamsForDebugComponent.h"

#include "resources/XRes.h"

using namespace velto;

namespace {

void TakeCameraData(const XRes::Asset& asset, Ref<CamDataObject>& field) {
  // A missing asset keeps the old data, but one of another type replaces it with null.
  if (!asset) return;
  field = Cast<CamDataObject>(asset);
  if (field) field->Initialize();
}

}  // namespace

void ParamsForDebugComponent::Describe(Class<ParamsForDebugComponent>& c) {
  c.Base<ScriptBehaviour>();
}

const CamDataObject* ParamsForDebugComponent::FindCameraData(bool isPvp) {
  if (!instance) return nullptr;
  return (isPvp ? instance->camDataObject : instance->camPveDataObject).Get();
}

void ParamsForDebugComponent::Init() {
  XRes::LoadMultiAsync({"data/camera_data", "data/camera_data_pve"},
                       [self = Handle(this)](std::vector<XRes::Asset> assets) {
                         if (!self) return;
                         // Results are taken by place, so they must match the order of the paths
                         // above.
                         TakeCameraData(assets.at(0), self->camDataObject);
                         TakeCameraData(assets.at(1), self->camPveDataObject);
                       });
  LoadSectors("data/yo_data", &ParamsForDebugComponent::yoDataObject);
  LoadSectors("data/yo_data_joy", &ParamsForDebugComponent::yoDataObject_joy);
}

void ParamsForDebugComponent::LoadSectors(std::string path,
                                          Ref<YoDataObject> ParamsForDebugComponent::* field) {
  XRes::LoadAsync(std::move(path), ClassOf<Object>(),
                  [self = Handle(this), field](XRes::Asset asset) {
                    if (self && asset) (*self).*field = Cast<YoDataObject>(asset);
                  });
}
