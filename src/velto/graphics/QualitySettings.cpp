/*
 * Holds the quality choices as plain process-wide variables, which scripts reach through the
 * properties set up in Describe. Choosing a level also overwrites the light count, while a light
 * count set on its own lasts only until the next choice of level. The shadow resolution does not
 * depend on the level, and the vertical sync count is kept by Window.
 */
#include "velto/graphics/QualitySettings.h"

#include <algorithm>
#include <optional>

#include "velto/device/Window.h"

namespace velto {
namespace {

struct Level {
  const char* name;
  int lightCount;
};

constexpr Level kLevels[] = {{"Low", 1}, {"Medium", 2}, {"High", 4}};
// Three levels make this 2, the index of "High", so the light count starts at 4.
constexpr int kHighestLevel = std::size(kLevels) - 1;

int qualityLevel = kHighestLevel;
int lightCount = kLevels[kHighestLevel].lightCount;
LightShadowResolution shadowResolution = LightShadowResolution::Medium;

std::vector<std::string> ListNames() {
  std::vector<std::string> names;
  for (const Level& level : kLevels) names.emplace_back(level.name);
  return names;
}

}  // namespace

void QualitySettings::Describe(Class<QualitySettings>& c) {
  c.StaticProperty("names", &ListNames)
      .StaticProperty("pixelLightCount", &GetPixelLightCount, &SetPixelLightCount)
      .StaticProperty("shadowResolution", &GetShadowResolution, &SetShadowResolution)
      .StaticProperty("vSyncCount", &Window::GetVerticalSyncCount, &Window::SetVerticalSyncCount)
      .StaticMethod("GetQualityLevel", &GetQualityLevel)
      .StaticMethod("SetQualityLevel(level)", &SetQualityLevel);
}

int QualitySettings::GetQualityLevel() { return qualityLevel; }

void QualitySettings::SetQualityLevel(int level) {
  // Must come before the table is indexed: 0 to 2 pass, 3 does not.
  Require(level >= 0 && level <= kHighestLevel, "There is no quality level {0}", level);
  qualityLevel = level;
  lightCount = kLevels[level].lightCount;
}

int QualitySettings::GetPixelLightCount() { return lightCount; }

// Leaves the level as it is; a negative count becomes 0.
void QualitySettings::SetPixelLightCount(int count) { lightCount = std::max(count, 0); }

LightShadowResolution QualitySettings::GetShadowResolution() { return shadowResolution; }

void QualitySettings::SetShadowResolution(LightShadowResolution resolution) {
  // This value means "ask the quality settings", so storing it here would leave such lights
  // without an answer.
  Require(resolution != LightShadowResolution::FromQualitySettings,
          "The quality settings choose a shadow resolution themselves");
  shadowResolution = resolution;
}

void QualitySettings::Reset() {
  // Restores the light count as well, even if it was set separately.
  SetQualityLevel(kHighestLevel);
  shadowResolution = LightShadowResolution::Medium;
}

}  // namespace velto
