/*
 * Adds to the shared viewer what a UI window needs: a soft shadow from a directional light, a
 * field of view that follows the canvas height, and separate animations for taps and hard presses.
 * OnCreated finds the parts and registers the gestures once; after that, each frame refits the
 * camera before the base class does its own work. The base class reaches back through the
 * overrides here, which switch the shadow along with parking and showing a model and name the
 * object that gestures must start on.
 */
#include "character/display/UIModelComponent.h"

#include "ui/gesture/UIGestureControl.h"
#include "velto/core/Math.h"
#include "velto/device/Input.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/Light.h"
#include "velto/scene/SceneObject.h"
#include "velto/ui/CanvasScaler.h"
#include "velto/ui/RectTransform.h"

using namespace velto;

namespace {

constexpr const char* kDirectionalLight = "Directional light";
constexpr const char* kShadowChild = "shadow";
constexpr float kShadowStrength = 0.3f;
constexpr float kShadowBias = 0.003f;
constexpr float kShadowNormalBias = 0.4f;
constexpr float kShadowNearPlane = 0.2f;
constexpr Vector3 kLightAngles{15, 12, 0};
constexpr float kTapShare = 0.5f;  // of the animations, under pressure-sensitive touch

void SwitchShadow(SceneObject& model, bool on) {
  if (Transform* shadow = model.GetTransform().Find(kShadowChild))
    shadow->GetSceneObject().SetActive(on);
}

}  // namespace

void UIModelComponent::Describe(Class<UIModelComponent>& c) {
  c.Base<ScriptBehaviour>().Doc(
      "Shows a character model in a UI window; drag to turn it, tap to animate it.");
  DescribeModelViewer(c);
  c.Field("baseFieldView", &UIModelComponent::baseFieldView)
      .Doc("The field of view at the canvas scaler's reference height.")
      .Field("baseViewPort", &UIModelComponent::baseViewPort);
}

void UIModelComponent::OnCreated() {
  FindParts();
  if (SceneObject* root = SceneObject::Find("UI/Canvas"))
    canvas = root->GetComponent<RectTransform>();
  SetUpDirectionalLight();
  if (!gestureRect) gestureRect = GetComponent<RectTransform>();
  RectTransform* area = gestureRect.Get();
  // Without an area no gestures are registered. SplitForPressure dereferences both gestureRect and
  // gesture, so it must stay behind this test and after AddGesture.
  if (!area) return;
  AddGesture(*area);
  SplitForPressure();
}

void UIModelComponent::SetUpDirectionalLight() {
  // The light is looked up beside this object, under the same parent. If it is absent, direcLight
  // stays empty and nothing is set; if found, its shadow settings and angles from the scene are
  // overwritten.
  const Transform* parent = GetTransform().GetParent();
  Transform* found = parent ? parent->Find(kDirectionalLight) : nullptr;
  Light* light = found ? found->GetSceneObject().GetComponent<Light>() : nullptr;
  if (!light) return;
  direcLight = light;
  light->shadows = LightShadows::Soft;
  light->shadowStrength = kShadowStrength;
  light->shadowResolution = LightShadowResolution::FromQualitySettings;
  light->shadowBias = kShadowBias;
  light->shadowNormalBias = kShadowNormalBias;
  light->shadowNearPlane = kShadowNearPlane;
  light->GetTransform().SetLocalEulerAngles(kLightAngles);
}

// With pressure, taps take the first half of the animations (rounded to even) and hard presses the
// rest. Whether touches have pressure is asked once, here.
void UIModelComponent::SplitForPressure() {
  const int count = static_cast<int>(randAnimations.size());
  _clickAnimationCount = count;
  if (!Input::IsTouchPressureSupported()) return;
  if (count > 0) {
    // Five animations give 2.5, rounded to 2: taps choose from indices 0 and 1, hard presses from
    // 2 to 4. Three give 1.5, also rounded to 2, leaving one for hard presses. The counts are not
    // updated if randAnimations changes later.
    _clickAnimationCount = RoundToInt(static_cast<float>(count) * kTapShare);
    _forceTouchAnimationCount = count - _clickAnimationCount;
  }
  const Handle<UIModelComponent> self = this;
  gesture->AddHandler(*gestureRect, UIGestureType::ForceTouch, [self](UIGestureEvent& event) {
    UIModelComponent* viewer = self.Get();
    if (viewer && viewer->StartsOnTarget(event))
      viewer->PlayChosen(viewer->_clickAnimationCount, viewer->_forceTouchAnimationCount);
  });
}

void UIModelComponent::OnEveryFrame() {
  FitFieldOfView();
  ModelViewer::OnEveryFrame();
}

void UIModelComponent::FitFieldOfView() {
  Camera* eye = camera.Get();
  const RectTransform* root = canvas.Get();
  if (!gestureRect || !eye || !root) return;
  const auto* scaler = root->GetSceneObject().GetComponent<ui::CanvasScaler>();
  const float reference = scaler ? scaler->GetReferenceResolution().y : 0;
  // No scaler also ends here, which avoids a division by zero and leaves the field of view as it
  // was.
  if (reference == 0) return;
  // Scales in direct proportion: a base of 30 with a canvas height of 1440 against a reference of
  // 720 gives 60.
  eye->SetFieldOfView(baseFieldView * (root->GetRect().height / reference));
}

// A clear during a load parks the model when it arrives, and the path stays current.
void UIModelComponent::ClearModel() {
  // Set before the model is looked up, so that the early return leaves the request standing for a
  // load in flight. Once a model has been parked here, both paths are cleared and no request is
  // left over.
  readyClearUrl = localModelUrl;
  SceneObject* model = GetCurrentModel();
  if (!model) return;
  Park(*model);
  localModelUrl.clear();
  readyClearUrl.clear();
}

void UIModelComponent::Park(SceneObject& model) {
  // The shadow goes off before the model moves away and, in PutInView, comes on only after the
  // model is in place.
  SwitchShadow(model, false);
  ModelViewer::Park(model);
}

void UIModelComponent::PutInView(SceneObject& model) {
  ModelViewer::PutInView(model);
  SwitchShadow(model, true);
}

SceneObject* UIModelComponent::GetGestureTarget() const {
  const RectTransform* area = gestureRect.Get();
  return area ? &area->GetSceneObject() : nullptr;
}
