#pragma once

#include <array>

#include "velto/graphics/Frustum.h"

namespace velto {

class Light;

// Chooses the lights for each layer that one view draws, and hands them to the shaders.
class Lighting {
 public:
  Lighting(Vector3 eye, const Frustum& frustum) : eye_(eye), frustum_(frustum) {}

  // Says whether that changed the global properties.
  bool UseForLayer(int layer) { return layer != layer_ && Switch(layer); }

 private:
  static constexpr int kMaxLocalLights = 4;

  struct Choice {
    const Light* main = nullptr;
    std::array<const Light*, kMaxLocalLights> local = {};

    bool operator==(const Choice&) const = default;
  };

  bool Switch(int layer);
  Choice Choose(int layer) const;
  float Weigh(const Light& light) const;
  void Publish() const;

  Vector3 eye_;
  Frustum frustum_;
  int layer_ = -1;
  Choice choice_;
};

}  // namespace velto
