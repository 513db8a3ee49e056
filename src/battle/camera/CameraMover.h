#pragma once

#include "velto/scene/SceneObject.h"

// A plain follow camera: it glides along behind a target at a fixed height and pitch.
class CameraMover : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<CameraMover>& c);

  // `zoom` changes nothing.
  void SetTarget(velto::SceneObject& object, float zoom, float height, float leftClamp,
                 float rightClamp);
  void SetTargetImmediately(velto::SceneObject& object, float zoom, float height, float leftClamp,
                            float rightClamp);

  void OnCreated() override { StartFromHere(); }
  void OnEveryFrame() override;

  velto::Handle<velto::Transform> target;

 private:
  void StartFromHere();
  void Place();

  float currentX_ = 0;
  float currentZ_ = 0;
  float xVelocity_ = 0;
  float zVelocity_ = 0;
  float height_ = 2.7f;
  float leftClamp_ = -17.5f;
  float rightClamp_ = 19.5f;
};
