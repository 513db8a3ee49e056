/*
 * Describes a maze map to the class registry twice over: as an asset with plain fields, and as a
 * view that reads the same fields through Read. The view's entries have a getter and no setter,
 * and using one raises an Error when the view was made from something other than a maze map.
 */
#include "scripting/maps/MazeMapConfigObject.h"

#include "velto/core/Class.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

void MazeMapElement::Describe(Class<MazeMapElement>& c) {
  using Self = MazeMapElement;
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

void MazeMapConfigObject::Describe(Class<MazeMapConfigObject>& c) {
  using Self = MazeMapConfigObject;
  c.Base<DataAsset>()
      .Constructor<>()
      .Field("width", &Self::width)
      .Field("height", &Self::height)
      .Field("mapViewMin", &Self::mapViewMin)
      .Field("mapViewMax", &Self::mapViewMax)
      .Field("weatherTemplate", &Self::weatherTemplate)
      .Field("weatherInstance", &Self::weatherInstance)
      .Field("elements", &Self::elements);
}

void LuaMazeMapConfig::Describe(Class<LuaMazeMapConfig>& c) {
  using Config = MazeMapConfigObject;
  // The asset's weatherInstance has no entry here. The elements come as a copied list of Refs, so
  // what a script writes into an element's instance or createTime lands in the element that the
  // asset holds.
  c.Constructor<Object*>("asset")
      .Property("width", &Read<&Config::width>)
      .Property("height", &Read<&Config::height>)
      .Property("weatherTemplate", &Read<&Config::weatherTemplate>)
      .Property("mapViewMin", &Read<&Config::mapViewMin>)
      .Property("mapViewMax", &Read<&Config::mapViewMax>)
      .Method("getElements", &Read<&Config::elements>);
}
