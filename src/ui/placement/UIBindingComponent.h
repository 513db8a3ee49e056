#pragma once

#include "velto/graphics/Camera.h"
#include "velto/ui/CanvasGroup.h"
#include "velto/ui/RectTransform.h"

// Keeps a UI element over a point of the world: every late step it projects the target through the
// camera that sees it into its container's rectangle. It hides the element while the target is
// inactive or not in front of that camera, can scale it by distance and can order the container's
// elements by depth.
class UIBindingComponent : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<UIBindingComponent>& c);

  void SetTarget(velto::Transform* transform) { target = transform; }
  void SetTargetOffset(float x, float y, float z) { targetOffset = {x, y, z}; }
  void SetTargetCamera(velto::Camera* camera) { targetCamera = camera; }
  void SetContainer(velto::RectTransform* rect) { container = rect; }
  void SetOffset(float x, float y) { offset = {x, y}; }

  void OnCreated() override;
  void OnLateFrame() override;

  velto::Handle<velto::RectTransform> uiRect;
  velto::Handle<velto::Camera> uiCamera;
  velto::Vector3 uiBaseScale{1};
  velto::Handle<velto::Transform> target;
  velto::Vector3 targetOffset;
  velto::Handle<velto::Camera> targetCamera;
  velto::Handle<velto::RectTransform> container;
  velto::Vector2 offset;
  bool sortEnabed = false;
  float scaleRatio = 0;
  float scaleDistance = 0;
  float scaleMinDistance = 0;
  float scaleMaxDistance = 0;
  velto::Handle<velto::Transform> scaleTarget;
  velto::Handle<velto::CanvasGroup> canvas;

 private:
  void Place();
  void ScaleByDistance();
  void SortByDepth();
};
class UIBinding : public UIBindingComponent {};

// Keeps a label over a point above its target, through the main camera, on the UI canvas.
class HudHanger : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<HudHanger>& c);

  void SetOffset(float height) { offset = height; }
  void SetOffsetx(float across) { offsetx = across; }

  void OnFirstFrame() override;
  void OnEveryFrame() override;

  velto::Handle<velto::Transform> target;
  velto::Handle<velto::Camera> ui_camera;
  velto::Handle<velto::Camera> player_camera;
  velto::Vector3 player_world_pos;
  velto::Handle<velto::RectTransform> ui_canvas_rect;
  velto::Vector2 out_vec;
  velto::Handle<velto::RectTransform> label_rect;
  velto::Vector3 label_rect_3d;
  // World units above the target, and along x.
  float offset = 1.8f;
  float offsetx = 0;

 private:
  bool isReady_ = false;
};
