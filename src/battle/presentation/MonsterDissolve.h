#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "velto/core/AnimationCurve.h"
#include "velto/core/Callback.h"
#include "velto/scene/Component.h"

namespace velto {
class Material;
class Renderer;
class Texture;
}  // namespace velto

// Dissolves a monster, or brings it back, by swapping its opaque materials for copies of a dissolve
// material that keep its textures. The copies stay on until ResetMaterials.
class MonsterDissolve : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<MonsterDissolve>& c);

  using EndCallback = velto::Callback<void(velto::SceneObject*)>;

  void BeginDissolve(EndCallback callback, float duration = 1, bool reverse = false);
  void FinishDissolve();
  void ResetMaterials();

  void OnFirstFrame() override { CollectSkins(); }
  void OnEveryFrame() override;
  void OnDestroyed() override;

  std::optional<velto::AnimationCurve> dissolveCurve = velto::AnimationCurve::Linear(0, 0, 1, 1);
  velto::Ref<velto::Material> dissolveMaterial;

 private:
  struct Skin {
    velto::Handle<velto::Renderer> renderer;
    std::vector<velto::Ref<velto::Material>> formerMaterials;
  };

  void CollectSkins();
  void SwapMaterials(const Skin& skin);
  void KeepTexture(const Skin& skin, const velto::Ref<velto::Material>& current,
                   velto::Material& copy) const;
  void ShowProgress(float progress);
  void ReportEnd();

  std::vector<Skin> skinList_;
  std::map<std::string, velto::Ref<velto::Texture>> monsterSkins_;  // by the material's name
  std::vector<velto::Handle<velto::Material>> skinMats_;
  EndCallback callbackFunction_;
  float elapse_ = 0;
  float speed_ = 1;
  bool isCollected_ = false;
  bool isStart_ = false;
  bool isReverse_ = false;
};
