#pragma once

#include "velto/scene/Component.h"

namespace velto {

// Fades, locks or lets pointers through everything at and below its scene object.
class CanvasGroup final : public Behaviour {
 public:
  static void Describe(Class<CanvasGroup>& c);

  // What all the groups at and above an object add up to.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect GetEffectOn(const SceneObject* object);
  // The effect below this group, given the one above it.
  Effect ApplyTo(Effect above) const;

  float GetAlpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  bool IgnoresParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore);

  void OnEnabled() override { Announce(); }
  void OnDisabled() override { Announce(); }

 private:
  // To the canvases and controls that it affects.
  void Announce();

  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace velto
