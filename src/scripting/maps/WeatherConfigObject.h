#pragma once

#include <string>
#include <vector>

#include "scripting/maps/ConfigView.h"
#include "velto/core/AnimationCurve.h"

namespace velto {
class Material;
}

// A weather: a material, the names of its parameters and the curve that drives them.
class WeatherConfigObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<WeatherConfigObject>& c);

  velto::Ref<velto::Material> materialObj;
  std::vector<std::string> paramList;
  velto::AnimationCurve aniCurve;
  bool isMutiply = false;
};

class WeatherConfig final : public WeatherConfigObject {
 public:
  static void Describe(velto::Class<WeatherConfig>& c);
};

class LuaWeatherConfigObject final : public ConfigView<WeatherConfigObject> {
 public:
  static void Describe(velto::Class<LuaWeatherConfigObject>& c);

  using ConfigView::ConfigView;
};
