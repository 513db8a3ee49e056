#pragma once

#include "velto/scene/Component.h"

// Bobs a transform about its rest position, in real time. The last axis that is enabled wins.
class ObjectTransform : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<ObjectTransform>& c);

  void OnFirstFrame() override;
  void OnEveryFrame() override;

  bool X = false;
  bool Y = true;
  bool Z = false;
  float Speed = 0;  // radians per second
  float Amplitude = 0;
  velto::Handle<velto::Transform> trans;  // its own, if none is set

 private:
  velto::Vector3 preVector_{0};
};
