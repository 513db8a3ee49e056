#pragma once

#include "battle/projectile/BulletComponent.h"

// A projectile that also hits the other props that it has been told of.
class FlyPropComponent : public BulletComponent {
 public:
  static void Describe(velto::Class<FlyPropComponent>& c);

  // The list may include this prop.
  void RefreshFlyPropsInScene(
      const std::optional<std::vector<velto::Handle<FlyPropComponent>>>& flies);

  bool HitDetection() override;
  bool CallHitDetection(Touched touched) override;

  void PlayOffsetEffect() { PlayAtProp(offsetEffectTemplate); }
  void PlaySecondEffect() { PlayAtProp(secondEffectTemplate); }

  velto::Ref<velto::SceneObject> offsetEffectTemplate;
  velto::Ref<velto::SceneObject> secondEffectTemplate;

 private:
  template <class Test>
  bool OfferProps(unsigned flight, Test isTouching);
  void PlayAtProp(velto::Ref<velto::SceneObject> source);

  Transforms _fliesTransInScene;  // the props' flight effects
};

class FlyProp final : public FlyPropComponent {};
