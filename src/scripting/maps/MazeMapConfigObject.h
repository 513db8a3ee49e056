/*
 * Holds the data of a maze map: a sized board that owns its elements by Ref, and a view that gives
 * scripts the board without letting them replace its fields.
 */
#pragma once

#include <string>
#include <vector>

#include "scripting/maps/ConfigView.h"

namespace velto {
// A declaration is enough here because the header names the type only inside Ref and Handle.
class SceneObject;
}

enum class MazeMapElementType { Area, Point };
VELTO_ENUM(MazeMapElementType, Area, Point);

// One thing on a maze map. The scripts fill `instance` and `createTime`.
class MazeMapElement : public velto::Shared {
 public:
  static void Describe(velto::Class<MazeMapElement>& c);

  std::string name = "[New Element]";
  MazeMapElementType type = MazeMapElementType::Area;
  int id = 0;
  velto::Ref<velto::SceneObject> template_;
  velto::Vector3 position{0};
  velto::Vector3 rotation{0};
  // Starts at one, unlike position and rotation, since a zero scale would shrink the element to
  // nothing.
  velto::Vector3 scale{1};
  velto::Handle<velto::SceneObject> instance;
  double createTime = 0;
};

// A board of elements with its weather.
class MazeMapConfigObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<MazeMapConfigObject>& c);

  float width = 12;
  float height = 6;
  float mapViewMin = 3;
  float mapViewMax = 4.5f;
  velto::Ref<velto::SceneObject> weatherTemplate;
  velto::Handle<velto::SceneObject> weatherInstance;
  std::vector<velto::Ref<MazeMapElement>> elements;
};

// Adds nothing to its base. A view casts to the base, so it takes this type as well.
class MazeMapConfig final : public MazeMapConfigObject {};

class LuaMazeMapConfig final : public ConfigView<MazeMapConfigObject> {
 public:
  static void Describe(velto::Class<LuaMazeMapConfig>& c);

  using ConfigView::ConfigView;
};
