#pragma once

#include <cstdint>

#include "velto/graphics/Mesh.h"
#include "velto/graphics/Renderer.h"

namespace velto {

// Draws the particles of the system beside it as squares that face the camera, the oldest first, in
// one draw. Without a material they are soft dots of light.
class ParticleSystemRenderer : public Renderer {
 public:
  static void Describe(Class<ParticleSystemRenderer>& c);

  Bounds GetBounds() override;
  void Submit(const Camera& camera, const SortKey& key, DrawList& list) override;

 private:
  Ref<Mesh> mesh_;
  Ref<Material> fallback_;
  Bounds bounds_;  // in the simulation space
  std::uint32_t measuredVersion_ = 0;
};

}  // namespace velto
