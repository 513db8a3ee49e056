#pragma once

#include "velto/ui/Shadow.h"

namespace velto::ui {

// A shadow towards each of the four corners.
class Outline : public Shadow {
 public:
  void ModifyMesh(VertexBuffer& buffer) override {
    const Vector2 d = GetEffectDistance();
    PutCopiesBehind(buffer, {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}});
  }
};

}  // namespace velto::ui
