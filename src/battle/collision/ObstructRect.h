#pragma once

#include "battle/collision/ExtraRectBox.h"
#include "velto/scene/Component.h"

// A wall that stops the body push of more than two fighters. It stands from its first frame on,
// and moving the object afterwards does not move it.
class ObstructRect : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<ObstructRect>& c);

  // In thousandths; worked out at the first call.
  const RectBox& GetBox();

  void OnFirstFrame() override;
  void OnDestroyed() override;

  float Width = 0;  // half of it, in world units
  float Height = 0;

 private:
  velto::Ref<ExtraRectBox> _extraBox;
};

// The wall that stages place; in the scene view it shows its outline where it stands now.
class ObstructRectWrapper final : public ObstructRect {
 public:
  void OnDrawSceneView() override;
};
