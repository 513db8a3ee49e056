#pragma once

#include <string>
#include <vector>

#include "scripting/maps/ConfigView.h"

namespace velto {
class SceneObject;
}

enum class ChapterObjectExpressionStyle { None, Effect };
VELTO_ENUM(ChapterObjectExpressionStyle, None, Effect);

// How a level node shows one of its states.
class ChapterObjectStateExpression : public velto::Shared {
 public:
  static void Describe(velto::Class<ChapterObjectStateExpression>& c);

  ChapterObjectExpressionStyle style = ChapterObjectExpressionStyle::None;
  velto::Ref<velto::SceneObject> effectTemplate;
};

// One level node on a chapter's map. The scripts fill `instance` and `line`.
class ChapterLevelObject : public velto::Shared {
 public:
  static void Describe(velto::Class<ChapterLevelObject>& c);

  std::string levelName;
  int levelId = 0;
  float bannerHeight = 3;
  velto::Ref<velto::SceneObject> objectTemplate;
  velto::Vector3 position{0};
  velto::Vector3 rotation{0};
  velto::Vector3 scale{1};
  velto::Ref<ChapterObjectStateExpression> stateInactive =
      velto::Make<ChapterObjectStateExpression>();
  velto::Ref<ChapterObjectStateExpression> stateActivating =
      velto::Make<ChapterObjectStateExpression>();
  velto::Ref<ChapterObjectStateExpression> stateActivated =
      velto::Make<ChapterObjectStateExpression>();
  std::vector<velto::Vector3> paths;
  velto::Handle<velto::SceneObject> instance;
  velto::Handle<velto::SceneObject> line;
};

// A line between level nodes; it has no data.
class ChapterMoveLine : public velto::Shared {
 public:
  static void Describe(velto::Class<ChapterMoveLine>& c);
};

// A chapter's map: its extent, its camera and its level nodes.
class ChapterMapConfigObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<ChapterMapConfigObject>& c);

  std::string fileName;
  int rangeX = 25;
  int rangeZ = 25;
  int cameraViewMin = 20;
  int cameraViewDefault = 30;
  int cameraViewMax = 40;
  int cameraRotateNormal = 45;
  int cameraRotateSpecial = 45;
  float objectScaleSpecial = 1;
  std::vector<velto::Ref<ChapterLevelObject>> levelObjects;
};

class ChapterMapConfig final : public ChapterMapConfigObject {};

class LuaChapterMapConfig final : public ConfigView<ChapterMapConfigObject> {
 public:
  static void Describe(velto::Class<LuaChapterMapConfig>& c);

  using ConfigView::ConfigView;
};
