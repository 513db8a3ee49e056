/*
 * Describes a weather asset, the type derived from it and the script view of it to the class
 * registry.
 */
#include "scripting/maps/WeatherConfigObject.h"

#include "velto/core/Class.h"
#include "velto/graphics/Material.h"

using namespace velto;

void WeatherConfigObject::Describe(Class<WeatherConfigObject>& c) {
  using Self = WeatherConfigObject;
  c.Base<DataAsset>()
      .Constructor<>()
      .Field("materialObj", &Self::materialObj)
      .Field("paramList", &Self::paramList)
      .Field("aniCurve", &Self::aniCurve)
      .Field("isMutiply", &Self::isMutiply);
}

void WeatherConfig::Describe(Class<WeatherConfig>& c) {
  // Names the base class and lists no fields, because the base's description already has them.
  c.Base<WeatherConfigObject>().Constructor<>();
}

void LuaWeatherConfigObject::Describe(Class<LuaWeatherConfigObject>& c) {
  using Config = WeatherConfigObject;
  c.Constructor<Object*>("asset")
      .Method("getStringParam", &Read<&Config::paramList>)
      .Method("getAnimationCurves", &Read<&Config::aniCurve>)
      .Method("isMulti", &Read<&Config::isMutiply>)
      .Method("getMaterial", [](LuaWeatherConfigObject& self) {
        // Uses FindConfig and not Read, so a view without an asset answers null here, while the
        // other three methods raise an Error.
        const Config* config = self.FindConfig();
        return config ? config->materialObj.Get() : nullptr;
      });
}
