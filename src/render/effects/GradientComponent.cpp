/*
 * Paints a vertical gradient over a mesh while the graphic is being rebuilt. SetColor stores the
 * two colours and marks the geometry dirty, and ModifyMesh then overwrites the colour of each
 * vertex, alpha included, according to its height.
 */
#include "render/effects/GradientComponent.h"

#include <algorithm>

#include "velto/core/Math.h"

using namespace velto;

namespace {

Color32 Blend(Color32 from, Color32 to, float t) {
  const auto blend = [t](int a, int b) {
    // The cast cuts the fraction off: from 0 to 255 at t = 0.5 gives 127. A falling channel works
    // too, as b - a is a signed int: 200 to 100 gives 150.
    return static_cast<std::uint8_t>(static_cast<float>(a) + static_cast<float>(b - a) * t);
  };
  return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a)};
}

}  // namespace

void GradientComponent::Describe(Class<GradientComponent>& c) {
  c.Base<ui::MeshEffect>()
      .Doc("Colours the whole graphic beside it from its lowest point to its highest.")
      .Field("topColor", &GradientComponent::topColor_, Stored)
      .Field("bottomColor", &GradientComponent::bottomColor_, Stored)
      .Method("SetColor(top, bottom)", &GradientComponent::SetColor)
      .Method("ModifyMesh", &GradientComponent::MarkGeometryDirty)
      .Doc("Has the graphic's mesh rebuilt, with the gradient.");
}

void GradientComponent::SetColor(Color top, Color bottom) {
  // Both are kept as the 8-bit colours that the vertices get.
  topColor_ = Color32(top);
  bottomColor_ = Color32(bottom);
  MarkGeometryDirty();
}

void GradientComponent::ModifyMesh(ui::VertexBuffer& buffer) {
  const std::span<ui::Vertex> vertices = buffer.GetVertices();
  if (vertices.empty()) return;
  const auto [lowest, highest] =
      std::ranges::minmax(vertices, {}, [](const ui::Vertex& vertex) { return vertex.position.y; });
  const float height = highest.position.y - lowest.position.y;
  for (ui::Vertex& vertex : vertices) {
    const float t = (vertex.position.y - lowest.position.y) / height;
    // In a graphic without height t is 0/0, which is NaN and fails t > 0, so its vertices get the
    // bottom colour.
    vertex.color = Blend(Color32(bottomColor_), Color32(topColor_), t > 0 ? Clamp01(t) : 0);
  }
}
