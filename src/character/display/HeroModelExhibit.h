#pragma once

#include <vector>

#include "velto/core/AnimationCurve.h"
#include "velto/core/Callback.h"
#include "velto/scene/Component.h"

namespace velto {
class Material;
class Renderer;
class Texture;
}  // namespace velto

// Shows a hero model off in two phases: it dissolves in through copies of a dissolve material,
// then its glow fades out, and a callback reports the end. The dissolve materials stay on until
// ResetMaterials.
class HeroModelExhibit final : public velto::ScriptBehaviour {
 public:
  using Finished = velto::Callback<void(velto::SceneObject*)>;

  static void Describe(velto::Class<HeroModelExhibit>& c);

  void BeginEvoluteExhibit(float frontDuration, float behindDuration, velto::Color rimColor,
                           velto::Color dissolveColor, Finished callback);
  void ResetMaterials();

  void OnCreated() override;
  void OnEveryFrame() override;

  velto::AnimationCurve dissolveCurve = velto::AnimationCurve::Linear(0, 0, 1, 1);
  velto::Ref<velto::Material> dissolveMaterial;

  bool bStart = false;
  float elapse = 0;
  float speed = 1;
  int nStep = 0;  // 0 dissolving, 1 fading the glow, 2 done
  float value = 0;
  float allPower = 0;
  float fFrontDuration = 0;
  float fBehindDuration = 0;

 private:
  // A renderer that takes part, its textures and its materials as they were at creation.
  struct Skin {
    velto::Handle<velto::Renderer> renderer;
    std::vector<velto::Ref<velto::Texture>> textures;
    std::vector<velto::Ref<velto::Material>> formerMaterials;
  };

  void WriteMaterials() const;
  void Advance();

  std::vector<Skin> skinList_;
  Finished callbackFunction_;
};
