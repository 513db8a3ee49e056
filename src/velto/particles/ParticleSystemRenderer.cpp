/*
 * Draws the sibling system's live particles as one mesh of quads turned toward the camera. Submit
 * rebuilds that mesh on each call, since the corners depend on the camera's axes as well as on the
 * particles. GetBounds measures in the simulation space and repeats the walk only when the
 * system's version has changed, then applies the current pose on each call. Both look up the
 * system anew and cope with its absence.
 */
#include "velto/particles/ParticleSystemRenderer.h"

#include <cmath>
#include <glm/common.hpp>

#include "velto/graphics/Camera.h"
#include "velto/graphics/Texture2D.h"
#include "velto/particles/ParticleSystem.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

constexpr int kDotSize = 64;
// Half the diagonal of a unit square, 0.70711, rounded up so that a corner stays within reach at
// any rotation.
constexpr float kHalfDiagonal = 0.7072f;

// Clockwise from the bottom left.
constexpr Vector2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
constexpr std::uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};

Ref<Texture2D> MakeDot() {
  const Ref<Texture2D> dot = Make<Texture2D>(kDotSize, kDotSize, TextureFormat::Alpha8, true);
  const std::span<std::uint8_t> alpha = dot->EditBytes();
  for (int i = 0; i < kDotSize * kDotSize; ++i) {
    // Texel 0 maps to -1 and texel 63 to 63 * 2 / 63 - 1 = 1, so the dot is centred and touches
    // the edges.
    const Vector2 fromCenter = Vector2(i % kDotSize, i / kDotSize) * (2.0f / (kDotSize - 1)) - 1.0f;
    alpha[i] = static_cast<std::uint8_t>(SmoothStep(255, 0, Magnitude(fromCenter)));
  }
  dot->SetWrapMode(TextureWrapMode::Clamp);
  dot->Apply();
  return dot;
}

// Shared for as long as any renderer uses it.
Ref<Material> GetDotMaterial() {
  // A handle rather than a reference, so the static does not own the material; once the renderers
  // let go, the next call builds another.
  static Handle<Material> shared;
  if (shared) return shared.Get();
  const Ref<Material> material = Material::Create(kAdditiveParticleShader);
  material->SetMainTexture(MakeDot().Get());
  shared = material.Get();
  return material;
}

Bounds Measure(const ParticleSystem& system) {
  if (system.GetParticles().empty()) return {};
  Vector3 low = system.GetParticles().front().GetPosition();
  Vector3 high = low;
  for (const ParticleSystem::Particle& particle : system.GetParticles()) {
    // A size curve may go below zero, which would pull the box inward without the absolute value.
    const float reach = std::abs(system.GetLook(particle).size) * kHalfDiagonal;
    low = glm::min(low, particle.GetPosition() - reach);
    high = glm::max(high, particle.GetPosition() + reach);
  }
  return Bounds::FromMinMax(low, high);
}

void BuildQuads(const ParticleSystem& system, const Transform& eye, MeshData& mesh) {
  const Matrix4x4 toWorld = system.GetSimulationToWorld();
  const Vector3 right = eye.GetRight();
  const Vector3 up = eye.GetUp();
  mesh.Clear();
  for (const ParticleSystem::Particle& particle : system.GetParticles()) {
    const auto [size, color] = system.GetLook(particle);
    // Cosine and sine carry the size, so the two edges have full length. Size 2 at 90 degrees
    // gives across = -2 up and along = 2 right, a clockwise turn.
    const float cosine = std::cos(particle.GetRotation() * kDegToRad) * size;
    const float sine = std::sin(particle.GetRotation() * kDegToRad) * size;
    const Vector3 across = right * cosine - up * sine;
    const Vector3 along = right * sine + up * cosine;
    // Only the position goes through the matrix. Stepping back half of both edges puts the quad's
    // middle on the particle.
    const Vector3 origin =
        MultiplyPoint3x4(toWorld, particle.GetPosition()) - (across + along) * 0.5f;

    // Taken before the four corners are added: the second particle gets 4, 5, 6, 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const std::uint32_t corner : kQuad) mesh.indices.push_back(first + corner);
    for (const Vector2& corner : kCorners) {
      mesh.positions.push_back(origin + across * corner.x + along * corner.y);
      mesh.uv.push_back(corner);
      mesh.colors.push_back(color);
    }
  }
}

}  // namespace

void ParticleSystemRenderer::Describe(Class<ParticleSystemRenderer>& c) {
  c.Base<Renderer>().Doc("Draws the particles of the system beside it, facing the camera.");
}

Bounds ParticleSystemRenderer::GetBounds() {
  const ParticleSystem* system = GetComponent<ParticleSystem>();
  if (!system || system->GetParticles().empty()) return {GetTransform().GetPosition()};
  if (measuredVersion_ != system->GetVersion()) bounds_ = Measure(*system);
  measuredVersion_ = system->GetVersion();
  return bounds_.Transformed(system->GetSimulationToWorld());
}

void ParticleSystemRenderer::Submit(const Camera& camera, const SortKey& key, DrawList& list) {
  const ParticleSystem* system = GetComponent<ParticleSystem>();
  if (!system || system->GetParticles().empty()) return;
  if (!mesh_) mesh_ = Make<Mesh>();
  if (!fallback_ && !GetSharedMaterial()) fallback_ = GetDotMaterial();
  BuildQuads(*system, camera.GetTransform(), mesh_->Edit());
  SubmitMesh({.mesh = mesh_.Get()}, key, list, fallback_.Get());
}

}  // namespace velto
