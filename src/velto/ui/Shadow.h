#pragma once

#include <initializer_list>

#include "velto/ui/MeshEffect.h"

namespace velto::ui {

// Draws a shifted copy of the graphic in one colour behind it.
class Shadow : public MeshEffect {
 public:
  static void Describe(Class<Shadow>& c);

  // The object's drop shadow: GetComponent<Shadow> would find an outline as well.
  static Shadow* FindDropShadow(const SceneObject& object);

  Color GetEffectColor() const { return color_; }
  void SetEffectColor(Color color);
  Vector2 GetEffectDistance() const { return distance_; }
  void SetEffectDistance(Vector2 distance);
  // Whether the copy fades with the graphic's own colour.
  bool UsesGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool use);

  void ModifyMesh(VertexBuffer& buffer) override { PutCopiesBehind(buffer, {distance_}); }

 protected:
  void PutCopiesBehind(VertexBuffer& buffer, std::initializer_list<Vector2> offsets) const;

 private:
  Color color_{0, 0, 0, 0.5f};
  Vector2 distance_{1, -1};
  bool useGraphicAlpha_ = true;
};

}  // namespace velto::ui
