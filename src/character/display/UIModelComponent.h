#pragma once

#include "character/display/ModelViewer.h"

// Shows one character model inside a UI window, through a camera of its own whose field of view
// follows the canvas's height. A directional light beside it casts the model's soft shadow; taps
// play the leading animations and, where touches have pressure, hard presses the trailing ones.
class UIModelComponent : public ModelViewer {
 public:
  static void Describe(velto::Class<UIModelComponent>& c);

  UIModelComponent() : ModelViewer({}) {}

  void ClearModel() override;

  void OnCreated() override;
  void OnEveryFrame() override;

  float baseFieldView = 30;                    // degrees, at the canvas's reference height
  velto::Rect baseViewPort{0, 0, 1, 1};        // kept for scripts
  velto::Handle<velto::RectTransform> canvas;  // "UI/Canvas"
  velto::Handle<velto::Light> direcLight;
  int _clickAnimationCount = 0;
  int _forceTouchAnimationCount = 0;

 protected:
  void Park(velto::SceneObject& model) override;
  void PutInView(velto::SceneObject& model) override;
  velto::SceneObject* GetGestureTarget() const override;
  int GetTapCount() const override { return _clickAnimationCount; }
  velto::RectTransform* GetLoadingEffectArea() const override { return gestureRect.Get(); }

 private:
  void SetUpDirectionalLight();
  void SplitForPressure();
  void FitFieldOfView();
};
class UIModel final : public UIModelComponent {};
