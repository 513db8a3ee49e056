/*
 * Moves _AllPower linearly from start_v to target_v: with 10 and 0, it is 7.5 after 0.25 seconds.
 * The clock is not reset, so the ramp runs once.
 */
#include "battle/presentation/MofityAllPower.h"

#include "velto/graphics/Material.h"
#include "velto/graphics/MeshRenderer.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

constexpr std::size_t kDrivenSlot = 2;
const PropertyId kAllPower("_AllPower");

}  // namespace

void MofityAllPower::Describe(Class<MofityAllPower>& c) {
  using Self = MofityAllPower;
  c.Base<ScriptBehaviour>()
      .Field("target_v", &Self::target_v, Stored)
      .Field("start_v", &Self::start_v, Stored);
}

void MofityAllPower::OnFirstFrame() {
  auto* renderer = GetSceneObject().GetComponent<MeshRenderer>();
  // Slot 2 exists only with three or more materials; otherwise mat_ stays null and OnEveryFrame
  // does nothing.
  if (!renderer || renderer->GetSharedMaterials().size() <= kDrivenSlot) return;
  mat_ = renderer->GetMaterials()[kDrivenSlot];
}

void MofityAllPower::OnEveryFrame() {
  if (!mat_) return;
  mat_->SetFloat(kAllPower, start_v + (target_v - start_v) * Clamp01(elapse_));
  elapse_ += Time::GetDeltaTime();
}
