#pragma once

#include <vector>

#include "velto/graphics/Mesh.h"
#include "velto/graphics/Renderer.h"

namespace velto {

// The base of lines and trails: a band through points that turns its face to each camera. Its
// width, its colour and the texture's x run from its start to its end by length.
class RibbonRenderer : public Renderer {
 public:
  static void Describe(Class<RibbonRenderer>& c);

  static constexpr int kMaxPoints = 1 << 16;

  Bounds GetBounds() final;
  void Submit(const Camera& camera, const SortKey& key, DrawList& list) final;

  // In world units.
  float startWidth = 1;
  float endWidth = 1;
  float widthMultiplier = 1;
  Color startColor = Color::White();
  Color endColor = Color::White();

 protected:
  // Appends its points in the world, from the start on.
  virtual void CollectPoints(std::vector<Vector3>& points) const = 0;

 private:
  Material* GetDefaultMaterial() const final;
  void RefreshPoints();
  Vector3 GetSide(std::size_t point, Vector3 sight) const;

  std::vector<Vector3> points_;
  Ref<Mesh> mesh_;
};

}  // namespace velto
