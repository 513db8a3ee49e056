/*
 * Holds the data of a thread map: a board of the same default size and view range as a maze map,
 * with a sun and a surface added. The asset keeps its elements alive through Refs, and the view
 * keeps the asset alive in turn.
 */
#pragma once

#include <string>
#include <vector>

#include "scripting/maps/ConfigView.h"

namespace velto {
// Only declared, as the header uses these three just as arguments of Ref and Handle. Code that
// works with the objects must include their own headers.
class Material;
class SceneObject;
class Shader;
}  // namespace velto

enum class ThreadMapElementType { Area, Point };
VELTO_ENUM(ThreadMapElementType, Area, Point);

// One thing on a thread map. The scripts fill `instance` and `createTime`.
class ThreadMapElement : public velto::Shared {
 public:
  static void Describe(velto::Class<ThreadMapElement>& c);

  std::string name = "[New Element]";
  ThreadMapElementType type = ThreadMapElementType::Area;
  int id = 0;
  velto::Ref<velto::SceneObject> template_;
  velto::Vector3 position{0};
  velto::Vector3 rotation{0};
  velto::Vector3 scale{1};
  velto::Handle<velto::SceneObject> instance;
  double createTime = 0;
};

// A board of elements with its weather, sun and surface.
class ThreadMapConfigObject : public velto::DataAsset {
 public:
  static void Describe(velto::Class<ThreadMapConfigObject>& c);

  float width = 12;
  float height = 6;
  float mapViewMin = 3;
  float mapViewMax = 4.5f;
  velto::Ref<velto::SceneObject> weatherTemplate;
  velto::Handle<velto::SceneObject> weatherInstance;
  // The sun is kept like the weather, as a template and an instance side by side. The surface
  // effect below has no such partner.
  velto::Ref<velto::SceneObject> sunTemplate;
  velto::Handle<velto::SceneObject> sunInstance;
  velto::Ref<velto::Material> surfaceMaterial;
  velto::Ref<velto::Shader> surfaceShader;
  velto::Ref<velto::SceneObject> surfaceEffect;
  std::vector<velto::Ref<ThreadMapElement>> elements;
};

// Inherits its Describe as well as its fields, so a field added to the base is covered here too.
class ThreadMapConfig final : public ThreadMapConfigObject {};

class LuaThreadMapConfig final : public ConfigView<ThreadMapConfigObject> {
 public:
  static void Describe(velto::Class<LuaThreadMapConfig>& c);

  using ConfigView::ConfigView;
};
