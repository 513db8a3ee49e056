/*
 * Takes the first material of the mesh on the first frame and then raises one float on it as time
 * passes.
 */
#include "render/animators/MotifyPoly.h"

#include "velto/core/Math.h"
#include "velto/graphics/MeshRenderer.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

constexpr float kRiseRate = 1.5f;
constexpr float kFullPower = 2;

}  // namespace

void MotifyPoly::Describe(Class<MotifyPoly>& c) {
  c.Base<ScriptBehaviour>().Field("mat", &MotifyPoly::mat).Field("elpase", &MotifyPoly::elpase);
}

void MotifyPoly::OnFirstFrame() {
  auto* renderer = GetComponent<MeshRenderer>();
  if (renderer && !renderer->GetMaterials().empty()) mat = renderer->GetMaterials().front();
}

void MotifyPoly::OnEveryFrame() {
  elpase += Time::GetDeltaTime();
  // After 0.5 s the clamp gets 0.75 and the power is 1.5. Once full, the same value is still
  // written each frame.
  if (mat) mat->SetFloat("_AllPower", kFullPower * Clamp01(kRiseRate * elpase));
}
