#include "scripting/maps/ChapterMapConfigObject.h"

#include "velto/core/Class.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

void ChapterObjectStateExpression::Describe(Class<ChapterObjectStateExpression>& c) {
  using Self = ChapterObjectStateExpression;
  c.Constructor<>().Field("style", &Self::style).Field("effectTemplate", &Self::effectTemplate);
}

void ChapterLevelObject::Describe(Class<ChapterLevelObject>& c) {
  using Self = ChapterLevelObject;
  c.Constructor<>()
      .Field("levelName", &Self::levelName)
      .Field("levelId", &Self::levelId)
      .Field("bannerHeight", &Self::bannerHeight)
      .Field("objectTemplate", &Self::objectTemplate)
      .Field("position", &Self::position)
      .Field("rotation", &Self::rotation)
      .Field("scale", &Self::scale)
      .Field("stateInactive", &Self::stateInactive)
      .Field("stateActivating", &Self::stateActivating)
      .Field("stateActivated", &Self::stateActivated)
      .Field("paths", &Self::paths)
      .Field("instance", &Self::instance)
      .Field("line", &Self::line)
      .Method("getPaths", [](Self& self) { return self.paths; });
}

void ChapterMoveLine::Describe(Class<ChapterMoveLine>& c) { c.Constructor<>(); }

void ChapterMapConfigObject::Describe(Class<ChapterMapConfigObject>& c) {
  using Self = ChapterMapConfigObject;
  c.Base<DataAsset>()
      .Constructor<>()
      .Field("fileName", &Self::fileName)
      .Field("rangeX", &Self::rangeX)
      .Field("rangeZ", &Self::rangeZ)
      .Field("cameraViewMin", &Self::cameraViewMin)
      .Field("cameraViewDefault", &Self::cameraViewDefault)
      .Field("cameraViewMax", &Self::cameraViewMax)
      .Field("cameraRotateNormal", &Self::cameraRotateNormal)
      .Field("cameraRotateSpecial", &Self::cameraRotateSpecial)
      .Field("objectScaleSpecial", &Self::objectScaleSpecial)
      .Field("levelObjects", &Self::levelObjects);
}

void LuaChapterMapConfig::Describe(Class<LuaChapterMapConfig>& c) {
  using Config = ChapterMapConfigObject;
  c.Constructor<Object*>("asset")
      .Property("fileName", &Read<&Config::fileName>)
      .Property("rangeX", &Read<&Config::rangeX>)
      .Property("rangeZ", &Read<&Config::rangeZ>)
      .Property("cameraViewMin", &Read<&Config::cameraViewMin>)
      .Property("cameraViewDefault", &Read<&Config::cameraViewDefault>)
      .Property("cameraViewMax", &Read<&Config::cameraViewMax>)
      .Property("cameraRotateNormal", &Read<&Config::cameraRotateNormal>)
      .Property("cameraRotateSpecial", &Read<&Config::cameraRotateSpecial>)
      .Property("objectScaleSpecial", &Read<&Config::objectScaleSpecial>)
      .Method("getLevelList", &Read<&Config::levelObjects>);
}
