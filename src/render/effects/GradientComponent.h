#pragma once

#include "velto/ui/MeshEffect.h"

// Colours the whole graphic beside it from its lowest point to its highest.
class GradientComponent : public velto::ui::MeshEffect {
 public:
  static void Describe(velto::Class<GradientComponent>& c);

  void SetColor(velto::Color top, velto::Color bottom);
  void ModifyMesh(velto::ui::VertexBuffer& buffer) override;

 private:
  velto::Color topColor_ = velto::Color::White();
  velto::Color bottomColor_{0, 0, 0, 1};
};

class Gradient : public GradientComponent {};
