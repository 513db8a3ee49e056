#pragma once

#include <vector>

#include "velto/scene/Component.h"

// The effect slots of a thread map's scene, which the scripts fill.
class ThreadMapComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<ThreadMapComponent>& c);

  using Slots = std::vector<velto::Handle<velto::SceneObject>>;

  static constexpr std::size_t kAreaCount = 30;

  // Slots that it leaves out become empty.
  void SetAreaEffects(Slots effects);

  velto::Vector2 Offset{0};
  velto::Handle<velto::SceneObject> MapEffect;

 private:
  Slots areaEffects_ = Slots(kAreaCount);
};

class ThreadMap final : public ThreadMapComponent {};
