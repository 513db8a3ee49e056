/*
 * Describes a thread map to the class registry: its elements, the asset that holds them, and the
 * view through which scripts read the asset. The asset's fields include the instances of weather
 * and sun, whereas the view offers only their templates. Every entry of the view goes through
 * Read, so a view without an asset raises an Error on first use and not when it is made.
 */
#include "scripting/maps/ThreadMapConfigObject.h"

#include "velto/core/Class.h"
#include "velto/graphics/Material.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

void ThreadMapElement::Describe(Class<ThreadMapElement>& c) {
  using Self = ThreadMapElement;
  // These strings are the names that scripts use, so they must stay the same even if a member is
  // renamed, as template_ already shows.
  c.Constructor<>()
      .Field("name", &Self::name)
      .Field("type", &Self::type)
      .Field("id", &Self::id)
      .Field("template", &Self::template_)
      .Field("position", &Self::position)
      .Field("rotation", &Self::rotation)
      .Field("scale", &Self::scale)
      .Field("instance", &Self::instance)
      .Field("createTime", &Self::createTime);
}

void ThreadMapConfigObject::Describe(Class<ThreadMapConfigObject>& c) {
  using Self = ThreadMapConfigObject;
  c.Base<DataAsset>()
      .Constructor<>()
      .Field("width", &Self::width)
      .Field("height", &Self::height)
      .Field("mapViewMin", &Self::mapViewMin)
      .Field("mapViewMax", &Self::mapViewMax)
      .Field("weatherTemplate", &Self::weatherTemplate)
      .Field("weatherInstance", &Self::weatherInstance)
      .Field("sunTemplate", &Self::sunTemplate)
      .Field("sunInstance", &Self::sunInstance)
      .Field("surfaceMaterial", &Self::surfaceMaterial)
      .Field("surfaceShader", &Self::surfaceShader)
      .Field("surfaceEffect", &Self::surfaceEffect)
      .Field("elements", &Self::elements);
}

void LuaThreadMapConfig::Describe(Class<LuaThreadMapConfig>& c) {
  using Config = ThreadMapConfigObject;
  // A property hands out a copied value or Ref and has no setter, so a script can't point the map
  // at another material or shader through the view. It can still reach the shared objects
  // themselves, such as the elements, and change those.
  c.Constructor<Object*>("asset")
      .Property("width", &Read<&Config::width>)
      .Property("height", &Read<&Config::height>)
      .Property("weatherTemplate", &Read<&Config::weatherTemplate>)
      .Property("sunTemplate", &Read<&Config::sunTemplate>)
      .Property("surfaceMaterial", &Read<&Config::surfaceMaterial>)
      .Property("surfaceShader", &Read<&Config::surfaceShader>)
      .Property("surfaceEffect", &Read<&Config::surfaceEffect>)
      .Property("mapViewMin", &Read<&Config::mapViewMin>)
      .Property("mapViewMax", &Read<&Config::mapViewMax>)
      .Method("getElements", &Read<&Config::elements>);
}
