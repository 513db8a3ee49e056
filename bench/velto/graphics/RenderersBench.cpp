/*
 * Times a whole engine frame that draws 2,000 cubes in 8 materials, against a bare OpenGL loop
 * that submits the same cubes already grouped by material. Both start from a Wall, whose
 * constructor builds the scene and draws it once. The bare loop depends on the OpenGL state that
 * this first frame leaves behind.
 */
#include <GLES3/gl3.h>

#include "Bench.h"
#include "support/TestFiles.h"
#include "velto/Engine.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/MeshRenderer.h"
#include "velto/graphics/Primitives.h"
#include "velto/scene/SceneObject.h"

namespace velto {
namespace {

constexpr int kRenderers = 2000;
constexpr int kMaterials = 8;
constexpr int kColumns = 50;

// So small that filling pixels, which both sides share, hides nothing.
EngineOptions MakeOptions() {
  EngineOptions options = MakeTestOptions();
  options.width = options.height = 32;
  return options;
}

// A wall of cubes, all in view, with their materials mixed. It has been drawn once.
struct Wall {
  Wall() {
    SceneObject::Create("Camera").AddComponent<Camera>().GetTransform().SetPosition({25, 20, -400});
    for (int i = 0; i < kMaterials; ++i) {
      materials.push_back(Material::Create(kUnlitShader));
      // The red channel tells the materials apart, 4 / 8 = 0.5 for material 4. PlainLoop works out
      // its colours by the same formula and has to be changed along with it.
      materials.back()->SetColor({static_cast<float>(i) / kMaterials, 1, 1});
    }
    matrices.resize(kMaterials);
    for (int i = 0; i < kRenderers; ++i) {
      SceneObject& cube = CreatePrimitive(PrimitiveType::Cube);
      // 50 columns by 40 rows, with depths scattered from 0 to 100: cube 3 is at 111 % 101 = 10.
      // Creation order is therefore not depth order.
      cube.GetTransform().SetPosition(Vector3(i % kColumns, i / kColumns, i * 37 % 101));
      cube.GetComponent<Renderer>()->SetSharedMaterial(materials[i % kMaterials].Get());
      // Each matrix is filed under its cube's material, 250 to a list, so PlainLoop has no sorting
      // to do.
      matrices[i % kMaterials].push_back(cube.GetTransform().GetLocalToWorld());
    }
    engine.Step();
  }

  Engine engine{MakeOptions()};
  std::vector<Ref<Material>> materials;
  std::vector<std::vector<Matrix4x4>> matrices;  // by material
};

void WholeFrame(benchmark::State& state) {
  Wall wall;
  const bench::AllocationCounter allocations(state, 0);
  for (auto _ : state) wall.engine.Step();
}

// Draws with the program and the target that the wall's first frame left bound.
void PlainLoop(benchmark::State& state) {
  Wall wall;
  GLint program = 0;
  // Uniform locations belong to one program, so the bound one is asked for first.
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  const GLint model = glGetUniformLocation(program, "uModel");
  const GLint color = glGetUniformLocation(program, "_Color");
  Mesh& cube = GetPrimitiveMesh(PrimitiveType::Cube);
  const GLsizei indexCount = cube.GetSubMesh(0).indexCount;
  // All cubes share this mesh, so one bind before the loop is enough.
  cube.Bind();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (int material = 0; material < kMaterials; ++material) {
      glUniform4f(color, static_cast<float>(material) / kMaterials, 1, 1, 1);
      for (const Matrix4x4& matrix : wall.matrices[material]) {
        // Passes the 16 floats as they lie in memory, starting at the first one, without
        // transposing.
        glUniformMatrix4fv(model, 1, GL_FALSE, &matrix[0].x);
        // With an index buffer bound, the last argument is an offset into it, so nullptr means its
        // beginning.
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
      }
    }
    // Hands the commands over without waiting for them to finish.
    glFlush();
  }
}

const bench::Comparison kFrame("graphics/cull, sort and submit 2,000 renderers", WholeFrame,
                               PlainLoop, 1.5);

}  // namespace
}  // namespace velto
