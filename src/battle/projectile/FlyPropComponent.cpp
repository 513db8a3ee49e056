/*
 * Extends a projectile's hit tests to other props, held as handles to their flight effects. Both
 * tests offer the ordinary targets first and turn to the props only if none was accepted, using
 * the same OnHit. The flight number is taken before the first round, so the props are skipped if a
 * callback has ended the flight in the meantime.
 */
#include "battle/projectile/FlyPropComponent.h"

#include <algorithm>

#include "render/effects/XEffectManager.h"
#include "scripting/core/GLog.h"

using namespace velto;

void FlyPropComponent::Describe(Class<FlyPropComponent>& c) {
  using Self = FlyPropComponent;
  c.Base<BulletComponent>()
      .Doc("A projectile that also hits other props.")
      .Field("offsetEffectTemplate", &Self::offsetEffectTemplate)
      .Field("secondEffectTemplate", &Self::secondEffectTemplate)
      .Method("RefreshFlyPropsInScene(flies)", &Self::RefreshFlyPropsInScene)
      .Doc("Names the props that this one can hit. The list may include this one.")
      .Method("HitDetection", &Self::HitDetection)
      .Method("CallHitDetection(touched)",
              [](Self& self, const std::vector<Handle<Transform>>& touched) {
                std::vector<Transform*> transforms;
                // A transform that is gone comes through as null, which matches nothing, as the
                // searches look for the addresses of live ones.
                for (const Handle<Transform>& one : touched) transforms.push_back(one.Get());
                return self.CallHitDetection(transforms);
              })
      .Method("PlayOffsetEffect", &Self::PlayOffsetEffect)
      .Method("PlaySecondEffect", &Self::PlaySecondEffect);
}

void FlyPropComponent::RefreshFlyPropsInScene(
    const std::optional<std::vector<Handle<FlyPropComponent>>>& flies) {
  // A missing list leaves the earlier one in force, while an empty one clears it.
  if (!flies) return GLog::Log("RefreshFlyPropsInScene  no flies!");
  _fliesTransInScene.clear();
  for (const Handle<FlyPropComponent>& prop : *flies) {
    // Every prop adds an entry, null or not, so the size so far is also the index of the present
    // one.
    if (!prop) GLog::Log("fly is null in index : {0}", static_cast<int>(_fliesTransInScene.size()));
    _fliesTransInScene.emplace_back(prop ? prop->GetFlyEffectTrans() : nullptr);
  }
}

template <class Test>
bool FlyPropComponent::OfferProps(unsigned flight, Test isTouching) {
  // A copy, for the callback may refresh the list.
  for (const Handle<Transform>& other : Transforms(_fliesTransInScene)) {
    if (!IsFlying(flight)) break;
    // An entry is null if the prop was null or had no flight effect when listed, or if that effect
    // has gone since.
    if (!other) {
      GLog::Log("Fly Prop missing??");
    } else if (other != GetFlyEffectTrans() && isTouching(*other) && OnHit(other.Get())) {
      return true;
    }
  }
  return false;
}

bool FlyPropComponent::HitDetection() {
  const unsigned flight = GetFlight();
  return BulletComponent::HitDetection() ||
         OfferProps(flight, [&](Transform& other) { return IsIntersect(other); });
}

bool FlyPropComponent::CallHitDetection(Touched touched) {
  const unsigned flight = GetFlight();
  return BulletComponent::CallHitDetection(touched) || OfferProps(flight, [&](Transform& other) {
           return std::ranges::find(touched, &other) != touched.end();
         });
}

void FlyPropComponent::PlayAtProp(Ref<SceneObject> source) {
  if (!source) return;
  // The effect may arrive after this prop has gone, so the callback keeps a handle and checks it.
  // The effect is placed where the prop is on arrival, not where it was at the request.
  const Handle<Transform> carrier = GetFlyEffectTrans();
  XEffectManager::GenerateAsync(*source, 0, [carrier](XEffectComponent* effect) {
    if (effect && carrier) effect->GetTransform().SetPosition(carrier->GetPosition());
  });
}
