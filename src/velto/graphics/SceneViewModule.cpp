/*
 * Runs the draw hooks after the late hooks, copies the lines they leave in SceneView into a mesh,
 * and adds that mesh to the main camera's draw list when asked.
 */
#include "velto/graphics/SceneViewModule.h"

#include "velto/graphics/Camera.h"
#include "velto/graphics/SceneView.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/HookScheduler.h"

namespace velto {

SceneViewModule::SceneViewModule() {
  if (SceneView::IsShown()) StartDrawing();
}

// Leaves no lines behind for the next engine.
SceneViewModule::~SceneViewModule() {
  // The line list is static and outlives this module; an empty frame clears it and closes drawing.
  SceneView::BeginFrame();
  SceneView::EndFrame();
}

void SceneViewModule::AfterLateHooks() {
  if (!SceneView::IsShown()) return;
  SceneView::BeginFrame();
  HookScheduler::RunDrawSceneView(&SceneView::BeforeComponent);
  SceneView::EndFrame();
  FillMesh();
}

void SceneViewModule::FillMesh() {
  if (!mesh_) mesh_ = Make<Mesh>();
  MeshData& data = mesh_->Edit();
  data.Clear();
  const std::vector<SceneView::Vertex>& lines = SceneView::GetLines();
  // Vertices are not shared, so the indices just count up and each pair makes a line.
  for (std::uint32_t i = 0; i < lines.size(); ++i) {
    data.positions.push_back(lines[i].position);
    data.colors.push_back(lines[i].color);
    data.indices.push_back(i);
  }
  data.subMeshes.push_back({0, static_cast<std::uint32_t>(lines.size()), MeshTopology::Lines});
}

// Over everything that the camera drew, behind whatever stands in front.
void SceneViewModule::SubmitOverPicture(const Camera& camera, DrawList& list) {
  if (!mesh_ || mesh_->GetVertexCount() == 0) return;
  // A main camera that renders into a texture gets no lines either.
  if (&camera != Camera::GetMain() || camera.GetTargetTexture()) return;
  if (!material_) material_ = Material::Create(kSpriteShader);
  const velto::Draw draw{.mesh = mesh_.Get(), .material = material_.Get()};
  list.AddRun({&draw, 1}, {}, RenderQueue::kOverlay);
}

}  // namespace velto
