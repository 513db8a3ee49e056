/*
 * Tells the class registry how scripts and stored assets see an exploration map. The asset holds
 * Refs to points and each point holds Refs to its lines, so data is reached from the top down. The
 * view opens only the first step, the list of points.
 */
#include "scripting/maps/ExploreMapConfigObject.h"

#include "velto/core/Class.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

void ExploreMapLine::Describe(Class<ExploreMapLine>& c) {
  using Self = ExploreMapLine;
  c.Constructor<>()
      .Field("startRow", &Self::startRow)
      .Field("startColumn", &Self::startColumn)
      .Field("startIndent", &Self::startIndent)
      .Field("endRow", &Self::endRow)
      .Field("endColumn", &Self::endColumn)
      .Field("endIndent", &Self::endIndent);
}

void ExploreMapPoint::Describe(Class<ExploreMapPoint>& c) {
  using Self = ExploreMapPoint;
  // The member is template_ because template is a C++ keyword, while the registered name has no
  // underscore.
  c.Constructor<>()
      .Field("id", &Self::id)
      .Field("desc", &Self::desc)
      .Field("type", &Self::type)
      .Field("template", &Self::template_)
      .Field("row", &Self::row)
      .Field("column", &Self::column)
      .Field("rotate", &Self::rotate)
      .Field("lines", &Self::lines)
      .Method("getLines", [](Self& self) { return self.lines; });
}

void ExploreMapConfigObject::Describe(Class<ExploreMapConfigObject>& c) {
  using Self = ExploreMapConfigObject;
  c.Base<DataAsset>().Constructor<>().Field("points", &Self::points);
}

void LuaExploreMapConfig::Describe(Class<LuaExploreMapConfig>& c) {
  using Config = ExploreMapConfigObject;
  // Read hands out a copy of the list, so a script that adds or removes entries leaves the asset's
  // list as it was. The Refs in the copy still lead to the asset's own points.
  c.Constructor<Object*>("asset").Method("getPoints", &Read<&Config::points>);
}
