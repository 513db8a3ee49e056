/*
 * Rebuilds a graphic's vertices as shifted, recoloured copies followed by the untouched original.
 * Setters mark the geometry dirty when a value really changes, and ModifyMesh then applies the
 * current ones.
 */
#include "velto/ui/Shadow.h"

#include "velto/ui/Outline.h"

namespace velto::ui {

void Shadow::Describe(Class<Shadow>& c) {
  constexpr Access kBoth = Stored | Script;
  c.Base<MeshEffect>()
      .Property("effectColor", &Shadow::GetEffectColor, &Shadow::SetEffectColor, kBoth)
      .Property("effectDistance", &Shadow::GetEffectDistance, &Shadow::SetEffectDistance, kBoth)
      .Property("useGraphicAlpha", &Shadow::UsesGraphicAlpha, &Shadow::SetUseGraphicAlpha, kBoth);
}

Shadow* Shadow::FindDropShadow(const SceneObject& object) {
  for (Shadow* shadow : object.GetComponents<Shadow>()) {
    // An Outline is a Shadow too, so it has to be skipped by type.
    if (!Cast<Outline>(shadow)) return shadow;
  }
  return nullptr;
}

void Shadow::SetEffectColor(Color color) {
  if (std::exchange(color_, color) != color) MarkGeometryDirty();
}

void Shadow::SetEffectDistance(Vector2 distance) {
  if (std::exchange(distance_, distance) != distance) MarkGeometryDirty();
}

void Shadow::SetUseGraphicAlpha(bool use) {
  if (std::exchange(useGraphicAlpha_, use) != use) MarkGeometryDirty();
}

void Shadow::PutCopiesBehind(VertexBuffer& buffer, std::initializer_list<Vector2> offsets) const {
  // Each pass starts from this copy, so offsets don't add up from one to the next.
  const VertexBuffer original = buffer;
  buffer.Clear();
  for (const Vector2& offset : offsets) {
    buffer.Append(original);
    for (Vertex& vertex : buffer.GetVertices().last(original.GetVertices().size())) {
      // Read before the colour is overwritten: a vertex alpha of 0.5 and an effect alpha of 0.5
      // give 0.25.
      const float fade = useGraphicAlpha_ ? Color(vertex.color).a : 1;
      vertex.position += Vector3(offset, 0);
      vertex.color = Color32(color_.WithAlpha(color_.a * fade));
    }
  }
  // Appended last so that it is drawn over the copies.
  buffer.Append(original);
}

}  // namespace velto::ui
