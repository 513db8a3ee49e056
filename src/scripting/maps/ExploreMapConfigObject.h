#pragma once

#include <string>
#include <vector>

#include "scripting/maps/ConfigView.h"

namespace velto {
class SceneObject;
}

enum class ExploreMapPointType { Normal, Start, End, Back, Next };
VELTO_ENUM(ExploreMapPointType, Normal, Start, End, Back, Next);

// A line between two places of an exploration map.
class ExploreMapLine : public velto::Shared {
 public:
  static void Describe(velto::Class<ExploreMapLine>& c);

  int startRow = 0;
  int startColumn = 0;
  int startIndent = 0;
  int endRow = 0;
  int endColumn = 0;
  int endIndent = 0;
};

// One point of an exploration map, with the lines that lead from it.
class ExploreMapPoint : public velto::Shared {
 public:
  static void Describe(velto::Class<ExploreMapPoint>& c);

  int id = 0;
  std::string desc = "[New Point]";
  ExploreMapPointType type = ExploreMapPointType::Normal;
  velto::Ref<velto::SceneObject> template_;
  int row = 0;
  int column = 0;
  int rotate = 0;
  std::vector<velto::Ref<ExploreMapLine>> lines;
};

// An exploration map: points on rows and columns.
class ExploreMapConfigObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<ExploreMapConfigObject>& c);

  std::vector<velto::Ref<ExploreMapPoint>> points;
};

class ExploreMapConfig final : public ExploreMapConfigObject {};

class LuaExploreMapConfig final : public ConfigView<ExploreMapConfigObject> {
 public:
  static void Describe(velto::Class<LuaExploreMapConfig>& c);

  using ConfigView::ConfigView;
};
