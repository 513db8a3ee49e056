#pragma once

#include "character/display/ModelViewer.h"

namespace velto {
class RenderTexture;
namespace ui {
class RawImage;
}  // namespace ui
}  // namespace velto

// The model viewer that draws into a texture, which a raw image of the UI shows; gestures count
// only on that image. The texture exists while the viewer is enabled, and is made anew on each
// enable at the image's size (its longer side at most 1024 pixels). Its object keeps a scale of 10.
class UIModelPhotoComponent : public ModelViewer {
 public:
  static void Describe(velto::Class<UIModelPhotoComponent>& c);

  UIModelPhotoComponent()
      : ModelViewer({.repeatsRunEverything = false, .reskinsWhileLoading = true}) {}

  void ClearModel() override;

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnEnabled() override { CreateImage(); }
  void OnDisabled() override { ClearImage(); }
  void OnEveryFrame() override;
  void OnDestroyed() override;

  velto::Handle<velto::ui::RawImage> targetImage;
  velto::Ref<velto::RenderTexture> renderTexture;
  velto::Handle<velto::Camera> uiCamera;  // "UI/UICamera"

 protected:
  void ParkOnArrival(velto::SceneObject& model) override;
  velto::SceneObject* GetGestureTarget() const override;
  bool AcceptsDrag(const UIGestureEvent& event) const override;
  int GetTapCount() const override { return static_cast<int>(randAnimations.size()); }
  velto::RectTransform* GetLoadingEffectArea() const override;

 private:
  void CreateImage();
  void ClearImage();
};
class UIModelPhoto final : public UIModelPhotoComponent {};
