/*
 * Runs a dissolve by writing _Amount, read from a curve, into copies of one dissolve material.
 * CollectSkins records the opaque renderers and their materials once, BeginDissolve puts the
 * copies on, and OnEveryFrame moves the progress on until the curve reaches 1. The end, whether
 * reached or forced by FinishDissolve, goes through ReportEnd to the callback.
 */
#include "battle/presentation/MonsterDissolve.h"

#include <algorithm>

#include "velto/graphics/Material.h"
#include "velto/graphics/RenderState.h"
#include "velto/graphics/Renderer.h"
#include "velto/graphics/Texture.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

constexpr float kSpeedWithoutDuration = 0.31830987f;
const PropertyId kAmount("_Amount");

}  // namespace

void MonsterDissolve::Describe(Class<MonsterDissolve>& c) {
  using Self = MonsterDissolve;
  c.Base<ScriptBehaviour>()
      .Field("dissolveCurve", &Self::dissolveCurve)
      .Field("dissolveMaterial", &Self::dissolveMaterial)
      .Method("BeginDissolve(callback, duration, reverse)",
              [](Self& self, EndCallback callback, std::optional<float> duration,
                 std::optional<bool> reverse) {
                self.BeginDissolve(std::move(callback), duration.value_or(1),
                                   reverse.value_or(false));
              })
      .Method("FinishDissolve", &Self::FinishDissolve)
      .Method("ResetMaterials", &Self::ResetMaterials);
}

void MonsterDissolve::BeginDissolve(EndCallback callback, float duration, bool reverse) {
  if (!dissolveCurve) return;
  Require(dissolveMaterial, "MonsterDissolve has no dissolveMaterial");
  // Needed here as well, since a dissolve may begin before the first frame has collected anything.
  CollectSkins();
  callbackFunction_ = std::move(callback);
  isStart_ = true;
  isReverse_ = reverse;
  // A negative (or not-a-number) duration would never reach the end, so it counts as none.
  speed_ = duration > 0 ? 1 / duration : kSpeedWithoutDuration;
  elapse_ = 0;

  // SwapMaterials dereferences the renderer unchecked, so destroyed ones must be gone before it
  // runs.
  std::erase_if(skinList_, [](const Skin& skin) { return !skin.renderer; });
  std::erase_if(skinMats_, [](const Handle<Material>& material) { return !material; });
  for (const Skin& skin : skinList_) SwapMaterials(skin);
}

void MonsterDissolve::FinishDissolve() {
  ShowProgress(1);
  ReportEnd();
}

void MonsterDissolve::ResetMaterials() {
  for (const Skin& skin : skinList_) {
    if (skin.renderer) skin.renderer->SetMaterials(skin.formerMaterials);
  }
}

void MonsterDissolve::OnEveryFrame() {
  if (!isStart_ || !dissolveCurve) return;
  ShowProgress(elapse_);
  elapse_ += Time::GetDeltaTime() * speed_;
  // The curve's value decides the end, not the time, and it is read forwards even in reverse. With
  // the linear default and a duration of 2, speed is 0.5 and the end comes after two seconds.
  if (dissolveCurve->Evaluate(elapse_) < 1) return;
  // This must precede the reset of isReverse_, or a reversed run would jump to the wrong end of
  // the curve.
  ShowProgress(1);
  isReverse_ = false;
  ReportEnd();
}

// Letting go frees the copies, and leaves alone what others still use.
void MonsterDissolve::OnDestroyed() {
  skinList_.clear();
  monsterSkins_.clear();
  skinMats_.clear();
  callbackFunction_ = {};
}

void MonsterDissolve::CollectSkins() {
  // Collecting again after a swap would record the dissolve copies as the former materials.
  if (std::exchange(isCollected_, true)) return;
  for (Renderer* renderer : GetSceneObject().GetComponentsInChildren<Renderer>(true)) {
    const Material* first = renderer->GetSharedMaterial();
    // The first material alone decides for the whole renderer.
    if (!first || first->GetRenderQueue() >= RenderQueue::kAlphaTest) continue;
    skinList_.push_back({renderer, renderer->GetMaterials()});
    for (const Ref<Material>& material : skinList_.back().formerMaterials) {
      // For materials that share a name, emplace keeps the texture of the first.
      if (material) monsterSkins_.emplace(material->GetName(), material->GetMainTexture());
    }
  }
}

void MonsterDissolve::SwapMaterials(const Skin& skin) {
  std::vector<Ref<Material>> copies;
  for (const Ref<Material>& current : skin.renderer->GetSharedMaterials()) {
    const Ref<Material> copy = dissolveMaterial->Copy();
    if (current) KeepTexture(skin, current, *copy);
    // Starts fully dissolved in reverse and whole otherwise, until ShowProgress writes the curve's
    // value.
    copy->SetFloat(kAmount, isReverse_ ? 1 : 0);
    copies.push_back(copy);
    // A handle does not keep the copy alive; the renderer that wears it does.
    skinMats_.emplace_back(copy.Get());
  }
  skin.renderer->SetMaterials(std::move(copies));
}

// Materials that are written in place have no name to tell them apart, so each keeps its own.
void MonsterDissolve::KeepTexture(const Skin& skin, const Ref<Material>& current,
                                  Material& copy) const {
  if (!current->GetName().empty()) {
    const auto found = monsterSkins_.find(current->GetName());
    if (found != monsterSkins_.end()) copy.SetMainTexture(found->second.Get());
  } else if (std::ranges::count(skin.formerMaterials, current) > 0) {
    copy.SetMainTexture(current->GetMainTexture());
  }
}

void MonsterDissolve::ShowProgress(float progress) {
  if (!dissolveCurve) return;
  // Reverse mirrors the curve's input: progress 0.25 reads the curve at 0.75.
  const float amount = dissolveCurve->Evaluate(isReverse_ ? 1 - progress : progress);
  for (const Handle<Material>& material : skinMats_) {
    if (material) material->SetFloat(kAmount, amount);
  }
}

// The callback comes last, since it may begin the next dissolve.
void MonsterDissolve::ReportEnd() {
  // Cleared before the call, or it would stop a dissolve that the callback begins. The callback is
  // copied because BeginDissolve overwrites the member while it runs.
  isStart_ = false;
  if (const EndCallback callback = callbackFunction_) callback(&GetSceneObject());
}
