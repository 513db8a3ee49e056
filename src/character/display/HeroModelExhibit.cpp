/*
 * Dresses a model in copies of a dissolve material and drives two of their shader values over
 * time. OnCreated records the renderers that take part and what they wear, BeginEvoluteExhibit
 * puts the copies on and resets the clock, and each frame then writes the materials and advances.
 * dissolveCurve turns the elapsed share into progress, which is split between the phases in
 * proportion to their durations. At full progress the callback runs; the former materials come
 * back when ResetMaterials is called.
 */
#include "character/display/HeroModelExhibit.h"

#include <cmath>

#include "velto/core/Error.h"
#include "velto/graphics/Material.h"
#include "velto/graphics/RenderState.h"
#include "velto/graphics/Renderer.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

constexpr float kDefaultHalf = 0.5f;  // each phase's length when both are given as 0

const PropertyId& MainTex() {
  static const PropertyId id("_MainTex");
  return id;
}
const PropertyId& Amount() {
  static const PropertyId id("_Amount");
  return id;
}
const PropertyId& AllPower() {
  static const PropertyId id("_AllPower");
  return id;
}

// The exhibit writes to its materials each frame, so it works on clones and leaves the shared
// dissolve material as it was.
Ref<Material> CopyOf(const Material& material) { return Cast<Material>(material.Clone()); }

}  // namespace

void HeroModelExhibit::Describe(Class<HeroModelExhibit>& c) {
  using T = HeroModelExhibit;
  c.Base<ScriptBehaviour>()
      .Field("dissolveCurve", &T::dissolveCurve)
      .Field("dissolveMaterial", &T::dissolveMaterial)
      .Field("bStart", &T::bStart, Script | ReadOnly)
      .Field("nStep", &T::nStep, Script | ReadOnly)
      .Field("value", &T::value, Script | ReadOnly)
      .Field("elapse", &T::elapse, Script | ReadOnly)
      .Method(
          "BeginEvoluteExhibit(frontDuration, behindDuration, rimColor, dissolveColor, callback)",
          &T::BeginEvoluteExhibit)
      .Doc("Restarts the progress; the callback gets the exhibit's scene object at the end.")
      .Method("ResetMaterials", &T::ResetMaterials);
}

void HeroModelExhibit::OnCreated() {
  // The list is made once, at creation: renderers added to the model later take no part.
  for (Renderer* renderer : GetSceneObject().GetComponentsInChildren<Renderer>(true)) {
    const std::vector<Ref<Material>>& materials = renderer->GetSharedMaterials();
    if (materials.empty()) continue;
    // The first material decides for the whole renderer; from the alpha test queue upwards it is
    // left out and keeps its own materials.
    if (materials[0] && materials[0]->GetRenderQueue() >= RenderQueue::kAlphaTest) continue;
    Skin skin{renderer, {}, materials};
    // A missing material still adds a null texture, which keeps the textures in step with the
    // material slots.
    for (const Ref<Material>& material : materials)
      skin.textures.push_back(material ? material->GetTexture(MainTex()) : nullptr);
    skinList_.push_back(std::move(skin));
  }
}

void HeroModelExhibit::BeginEvoluteExhibit(float frontDuration, float behindDuration,
                                           Color rimColor, Color dissolveColor, Finished callback) {
  // Each part finite is not enough: two huge halves still add up to a length that never ends.
  Require(
      frontDuration >= 0 && behindDuration >= 0 && std::isfinite(frontDuration + behindDuration),
      "An exhibit's durations are seconds from 0, not {0} and {1}", frontDuration, behindDuration);
  // Without a dissolve material nothing is restarted and the callback is not kept.
  if (!dissolveMaterial) return;
  static const PropertyId rim("_RimColor"), dissolve("_DissolveColor");
  for (const Skin& skin : skinList_) {
    Renderer* renderer = skin.renderer.Get();
    if (!renderer) continue;
    const Ref<Material> base = CopyOf(*dissolveMaterial);
    std::vector<Ref<Material>> copies;
    for (const Ref<Texture>& texture : skin.textures) {
      const Ref<Material> copy = CopyOf(*base);
      copy->SetTexture(MainTex(), texture.Get());
      // Matches what WriteMaterials sets at value 0, so the model starts the first phase fully
      // dissolved.
      copy->SetFloat(Amount(), 1);
      copy->SetColor(rim, rimColor);
      copy->SetColor(dissolve, dissolveColor);
      copies.push_back(copy);
    }
    renderer->SetSharedMaterials(std::move(copies));
    // The level the second phase fades from. It is the same for each skin, as each base is a clone
    // of the same material.
    allPower = base->GetFloat(AllPower());
  }
  callbackFunction_ = std::move(callback);
  bStart = true;
  value = 0;
  nStep = 0;
  elapse = 0;
  // Must come before the division below, which needs a length above 0. Two zeros become half a
  // second each.
  if (frontDuration + behindDuration == 0) frontDuration = behindDuration = kDefaultHalf;
  fFrontDuration = frontDuration;
  fBehindDuration = behindDuration;
  // Share of the exhibit that passes in a second: durations of 1 and 3 give 0.25, so elapse
  // reaches 1 after 4 seconds.
  speed = 1 / (frontDuration + behindDuration);
}

// The recorded materials are kept, so this can be called again after a later exhibit; renderers
// gone by now are passed over.
void HeroModelExhibit::ResetMaterials() {
  for (const Skin& skin : skinList_) {
    if (Renderer* renderer = skin.renderer.Get())
      renderer->SetSharedMaterials(skin.formerMaterials);
  }
}

void HeroModelExhibit::OnEveryFrame() {
  if (!bStart) return;
  WriteMaterials();  // the values of the previous frame, as the exhibit always showed them
  Advance();
  if (nStep != 2) return;
  bStart = false;  // before the callback, which may begin the next exhibit
  // A copy, because a callback that begins the next exhibit replaces callbackFunction_ while it is
  // still running.
  const Finished callback = callbackFunction_;
  if (callback) callback(&GetSceneObject());
}

void HeroModelExhibit::WriteMaterials() const {
  for (const Skin& skin : skinList_) {
    const Renderer* renderer = skin.renderer.Get();
    if (!renderer) continue;
    for (const Ref<Material>& material : renderer->GetSharedMaterials()) {
      if (!material) continue;
      // The first phase takes the amount from 1 down to 0. The second takes the power down from
      // its starting level: from 2, a value of 0.25 gives 1.5.
      if (nStep == 0) material->SetFloat(Amount(), 1 - value);
      if (nStep == 1) material->SetFloat(AllPower(), allPower * (1 - value));
    }
  }
}

void HeroModelExhibit::Advance() {
  elapse += Time::GetDeltaTime() * speed;
  // Phases follow the curve's result, not the time itself, so a curve that dips can lead back to
  // an earlier phase.
  const float progress = dissolveCurve.Evaluate(elapse);
  const float total = fFrontDuration + fBehindDuration;
  const float front = fFrontDuration / total;
  // With durations 1 and 3, front is 0.25: progress 0.1 is step 0 at value 0.4, and progress 0.5
  // is step 1 at one third. A phase of length 0 has an empty range, so its division is not
  // reached. Progress below 0 keeps the last step and value.
  if (progress >= 0 && progress < front) {
    nStep = 0;
    value = progress / front;
  } else if (progress >= front && progress < 1) {
    nStep = 1;
    value = (progress - front) / (fBehindDuration / total);
  } else if (progress >= 1) {
    nStep = 2;
    value = 1;
  }
}
