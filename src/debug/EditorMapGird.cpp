/*
 * Draws the ground grid for two components that differ only in the type of their ranges. Both hand
 * these to DrawGrid, which draws the grey lines and the axes in one loop and the range rectangle
 * last, on top of the order of calls.
 */
#include "debug/EditorMapGird.h"

#include "velto/graphics/SceneView.h"

using namespace velto;

namespace {

constexpr int kHalfLines = 100;
constexpr float kExtent = 100;
const Color kGrey(0.5f, 0.5f, 0.5f, 1);
const Color kBlue(0, 0, 1, 1);
const Color kRed(1, 0, 0, 1);
const Color kGreen(0, 1, 0, 1);

void DrawAxes() {
  SceneView::SetColor(kBlue);
  SceneView::DrawLine({0, 0, -kExtent}, {0, 0, kExtent});
  SceneView::SetColor(kRed);
  SceneView::DrawLine({-kExtent, 0, 0}, {kExtent, 0, 0});
}

// The ranges are half sizes: 30 and 20 outline 60 by 40 units centred on the origin.
void DrawRange(float x, float z) {
  SceneView::SetColor(kGreen);
  SceneView::DrawLine({-x, 0, -z}, {-x, 0, z});
  SceneView::DrawLine({-x, 0, -z}, {x, 0, -z});
  SceneView::DrawLine({x, 0, z}, {-x, 0, z});
  SceneView::DrawLine({x, 0, z}, {x, 0, -z});
}

}  // namespace

void EditorMapGird::Describe(Class<EditorMapGird>& c) {
  c.Base<ScriptBehaviour>()
      .Field("rangeX", &EditorMapGird::rangeX, Stored)
      .Field("rangeZ", &EditorMapGird::rangeZ, Stored);
}

void EditorChapterMapGird::Describe(Class<EditorChapterMapGird>& c) {
  c.Base<ScriptBehaviour>()
      .Field("rangeX", &EditorChapterMapGird::rangeX, Stored)
      .Field("rangeZ", &EditorChapterMapGird::rangeZ, Stored);
}

// The axes take the place of the middle lines; the line at +100 is never drawn.
void EditorMapGird::DrawGrid(float rangeX, float rangeZ) {
  for (int i = 0; i < 2 * kHalfLines; ++i) {
    if (i == kHalfLines) {
      DrawAxes();
      continue;
    }
    // With i from 0 to 199, e runs from -100 to 99.
    const auto e = static_cast<float>(i - kHalfLines);
    // Set again on each pass, because DrawAxes leaves red behind.
    SceneView::SetColor(kGrey);
    SceneView::DrawLine({e, 0, -kExtent}, {e, 0, kExtent});
    SceneView::DrawLine({-kExtent, 0, e}, {kExtent, 0, e});
  }
  if (rangeX > 0 && rangeZ > 0) DrawRange(rangeX, rangeZ);
}
