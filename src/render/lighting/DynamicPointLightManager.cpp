#include "render/lighting/DynamicPointLightManager.h"

#include <algorithm>

#include "render/lighting/DynamicPointLightInstance.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/Application.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

constexpr int kSlots = 4;
constexpr float kFallOffScale = 25;
constexpr float kLeastFallOffDistance = 0.01f;

Handle<DynamicPointLightManager> instance;
DynamicPointLightManager::Config configuration;

}  // namespace

void DynamicPointLightManager::Describe(Class<DynamicPointLightManager>& c) {
  c.Base<ScriptBehaviour>();
}

DynamicPointLightManager* DynamicPointLightManager::Instance() {
  if (!instance && !Application::IsQuitting()) {
    SceneObject& holder = SceneObject::Create("DynamicPointLightManager");
    holder.KeepAcrossLoads();
    instance = &holder.AddComponent<DynamicPointLightManager>();
  }
  return instance.Get();
}

bool DynamicPointLightManager::IsInitialized() { return static_cast<bool>(instance); }

void DynamicPointLightManager::SetConfig(Config config) { configuration = std::move(config); }

void DynamicPointLightManager::Register(DynamicPointLightInstance& light) {
  if (std::ssize(lights) == kSlots || std::ranges::count(lights, Handle(&light))) return;
  lights.push_back(&light);
}

void DynamicPointLightManager::DeRegister(DynamicPointLightInstance& light) {
  std::erase_if(lights, [&](const auto& listed) { return !listed || listed == &light; });
}

void DynamicPointLightManager::OnLateFrame() {
  if (configuration.GetEnableHandler && !configuration.GetEnableHandler()) return;
  Matrix4x4 colors(0);     // a column for each light
  Matrix4x4 positions(0);  // a row for each light
  Vector4 multipliers(0);
  Vector4 intensities(1);
  for (int slot = 0; slot < std::ssize(lights); ++slot) {
    const DynamicPointLightInstance& light = *lights[slot];
    const float phase = light.GetCyclePosition();
    const float distance = std::max(kLeastFallOffDistance, light.IntensityFallOffDistance);
    const Vector3 position = light.GetTransform().GetPosition();
    for (int axis = 0; axis < 3; ++axis) positions[axis][slot] = position[axis];
    colors[slot] = ToVector(ColorAt(light.Gradient, phase));
    multipliers[slot] = kFallOffScale / (distance * distance);
    intensities[slot] = light.Intensity.Evaluate(phase) * light.IntensityMultiplier;
  }
  static const PropertyId colorId("_ORVPointLightColor");
  static const PropertyId positionId("_ORVPointLightPosition");
  static const PropertyId multiplierId("_ORVPointLightMultiplier");
  static const PropertyId intensityId("_ORVPointLightIntensity");
  Shader::SetGlobalMatrix(colorId, colors);
  Shader::SetGlobalMatrix(positionId, positions);
  Shader::SetGlobalVector(multiplierId, multipliers);
  Shader::SetGlobalVector(intensityId, intensities);
}
