/*
 * Adds the map assets, the types they are made of and their script views to the caller's class
 * list, in one chain.
 */
#include "scripting/maps/MapClasses.h"

#include "scripting/maps/ChapterMapConfigObject.h"
#include "scripting/maps/ExploreMapConfigObject.h"
#include "scripting/maps/MazeMapConfigObject.h"
#include "scripting/maps/SceneLevelConfigObject.h"
#include "scripting/maps/ThreadMapComponent.h"
#include "scripting/maps/ThreadMapConfigObject.h"
#include "scripting/maps/WeatherConfigObject.h"

void AddMapClasses(velto::ClassList& list) {
  // Parts come before the asset that holds them, and the asset before its view. WeatherConfig,
  // which has a Describe of its own, goes through Script, whereas ExploreMapConfig, MazeMapConfig,
  // ThreadMapConfig and SceneLevelConfig inherit theirs and go through Stored.
  list.Script<ChapterObjectExpressionStyle, ChapterObjectStateExpression, ChapterLevelObject>()
      .Script<ChapterMoveLine, ChapterMapConfigObject, LuaChapterMapConfig>()
      .Script<ExploreMapPointType, ExploreMapLine, ExploreMapPoint>()
      .Script<ExploreMapConfigObject, LuaExploreMapConfig>()
      .Script<MazeMapElementType, MazeMapElement, MazeMapConfigObject, LuaMazeMapConfig>()
      .Script<ThreadMapElementType, ThreadMapElement, ThreadMapConfigObject, LuaThreadMapConfig>()
      .Script<ThreadMapComponent, ThreadMap>()
      .Script<WeatherConfigObject, WeatherConfig, LuaWeatherConfigObject>()
      .Script<SceneLevelConfigObject, LuaSceneLevelConfig>()
      .Stored<ChapterMapConfig, ExploreMapConfig, MazeMapConfig, ThreadMapConfig,
              SceneLevelConfig>();
}
