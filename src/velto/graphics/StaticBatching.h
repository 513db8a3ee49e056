#pragma once

#include "velto/core/Class.h"

namespace velto {

class SceneObject;

// Joins the meshes of a still part of the scene, so that it costs fewer draws.
class StaticBatching {
 public:
  static void Describe(Class<StaticBatching>& c);

  // The active mesh renderers under `root`, and its own, give one mesh and renderer for each
  // material, layer and sorting place, made under `root` in place; they stop drawing. One with
  // property values of its own, or a mesh that cannot be drawn, stays as it is.
  static void Combine(SceneObject& root);
};

}  // namespace velto
