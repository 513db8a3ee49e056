#include "render/lighting/DynamicPointLightManager.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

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

// The listed lights, in their slots, and their cycle positions. Each global is filled in its own
// place, part by part: parts gathered into a vector and handed over whole would be read back at
// once, and that stalls the processor until they are stored.
struct Slots {
  std::array<const DynamicPointLightInstance*, kSlots> lights{};
  std::array<float, kSlots> phases{};
};

// Column i is the colour of light i, so that row 0 holds the reds.
void WriteColors(const Slots& slots, std::span<float, 16> colors) {
  std::ranges::fill(colors, 0.0f);
  for (int slot = 0; slot < kSlots && slots.lights[slot]; ++slot) {
    const Color color = ColorAt(slots.lights[slot]->Gradient, slots.phases[slot]);
    std::memcpy(&colors[slot * 4], &color, sizeof color);
  }
}

// Row i is the position of light i, with w = 0.
void WritePositions(const Slots& slots, std::span<float, 16> positions) {
  std::ranges::fill(positions, 0.0f);
  for (int slot = 0; slot < kSlots && slots.lights[slot]; ++slot) {
    const Vector3 position = slots.lights[slot]->GetTransform().GetPosition();
    for (int axis = 0; axis < 3; ++axis) positions[axis * 4 + slot] = position[axis];
  }
}

float FallOffMultiplier(const DynamicPointLightInstance& light) {
  const float distance = std::max(kLeastFallOffDistance, light.IntensityFallOffDistance);
  return kFallOffScale / (distance * distance);
}

// An empty slot has a multiplier of 0 and an intensity of 1.
void WriteMultipliers(const Slots& slots, std::span<float, 4> multipliers) {
  for (int slot = 0; slot < kSlots; ++slot) {
    const DynamicPointLightInstance* light = slots.lights[slot];
    multipliers[slot] = light ? FallOffMultiplier(*light) : 0;
  }
}

void WriteIntensities(const Slots& slots, std::span<float, 4> intensities) {
  for (int slot = 0; slot < kSlots; ++slot) {
    const DynamicPointLightInstance* light = slots.lights[slot];
    intensities[slot] =
        light ? light->Intensity.Evaluate(slots.phases[slot]) * light->IntensityMultiplier : 1;
  }
}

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
  Slots slots;
  for (int slot = 0; slot < std::ssize(lights); ++slot) {
    const DynamicPointLightInstance& light = *lights[slot];
    slots.lights[slot] = &light;
    slots.phases[slot] = light.GetCyclePosition();
  }
  static const std::array<Shader::GlobalToFill, 4> kGlobals = {{
      {"_ORVPointLightColor", true},
      {"_ORVPointLightPosition", true},
      {"_ORVPointLightMultiplier"},
      {"_ORVPointLightIntensity"},
  }};
  const auto [colors, positions, multipliers, intensities] = Shader::PrepareGlobals(kGlobals);
  WriteColors(slots, std::span<float, 16>(colors, 16));
  WritePositions(slots, std::span<float, 16>(positions, 16));
  WriteMultipliers(slots, std::span<float, 4>(multipliers, 4));
  WriteIntensities(slots, std::span<float, 4>(intensities, 4));
}
