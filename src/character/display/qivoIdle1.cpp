/*
 * Drives two glow values from elapse, which behit sets to 0 and every frame moves on.
 */
#include "character/display/qivoIdle1.h"

#include "velto/core/Math.h"
#include "velto/graphics/Material.h"
#include "velto/graphics/MeshRenderer.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

constexpr float kFlashSpeed = 3.5f;  // flashes per second
constexpr float kInnerPeak = 0.5f;
constexpr float kAllPeak = 1.3f;

}  // namespace

void qivoIdle1::Describe(Class<qivoIdle1>& c) {
  c.Base<ScriptBehaviour>().Field("elapse", &qivoIdle1::elapse).Method("behit", &qivoIdle1::behit);
}

void qivoIdle1::OnEveryFrame() {
  // Elapse counts fade lengths, not seconds: it goes from 0 to 1 in 1 / 3.5, about 0.29 seconds.
  // At 0.5 the values are 0.25 and 0.65.
  elapse += Time::GetDeltaTime() * kFlashSpeed;
  static const PropertyId inner("_InnerPower"), all("_AllPower");
  for (MeshRenderer* renderer : GetSceneObject().GetComponentsInChildren<MeshRenderer>(true)) {
    const auto& materials = renderer->GetSharedMaterials();
    // Renderers without a filled second slot are skipped before GetMaterials is called.
    if (materials.size() < 2 || !materials[1]) continue;
    Material& glow = *renderer->GetMaterials()[1];
    glow.SetFloat(inner, Lerp(kInnerPeak, 0, elapse));
    glow.SetFloat(all, Lerp(kAllPeak, 0, elapse));
  }
}
