/*
 * Keeps a render texture between the viewer's camera and a raw image of the UI. CreateImage sizes
 * and attaches it on enable and on the first frame; ClearImage detaches and releases it on disable
 * and on destruction. Whether renderTexture is set tells the two which state holds, so either can
 * run twice in a row. The other overrides tell the base viewer where gestures and the loading
 * effect belong, by way of targetImage.
 */
#include "character/display/UIModelPhotoComponent.h"

#include <cmath>

#include "ui/gesture/UIGestureEvent.h"
#include "velto/graphics/Camera.h"
#include "velto/graphics/RenderTexture.h"
#include "velto/scene/SceneObject.h"
#include "velto/ui/Canvas.h"
#include "velto/ui/RawImage.h"
#include "velto/ui/RectTransform.h"

using namespace velto;

namespace {

constexpr float kLongestSide = 1024;
constexpr Vector3 kOwnScale{10, 10, 10};
constexpr const char* kTextureName = "UIModelTexture";

// The cast drops the fraction, so 700.9 gives 700, and a side of 0 still gives a texture one pixel
// wide.
int AtLeastOne(float side) { return std::max(1, static_cast<int>(side)); }

}  // namespace

void UIModelPhotoComponent::Describe(Class<UIModelPhotoComponent>& c) {
  c.Base<ScriptBehaviour>()
      .Doc(
          "Draws a character model into a texture that a raw image shows; drag the image to turn "
          "it, tap it to animate it.")
      .Field("targetImage", &UIModelPhotoComponent::targetImage);
  DescribeModelViewer(c);
}

void UIModelPhotoComponent::OnCreated() {
  FindParts();
  if (SceneObject* eye = SceneObject::Find("UI/UICamera")) uiCamera = eye->GetComponent<Camera>();
  if (RectTransform* area = gestureRect.Get()) AddGesture(*area);
}

void UIModelPhotoComponent::OnFirstFrame() {
  ModelViewer::OnFirstFrame();
  CreateImage();
}

void UIModelPhotoComponent::OnEveryFrame() {
  // Undoes any rescaling from elsewhere before the base viewer does its work for the frame.
  if (GetTransform().GetLocalScale() != kOwnScale) GetTransform().SetLocalScale(kOwnScale);
  ModelViewer::OnEveryFrame();
}

void UIModelPhotoComponent::OnDestroyed() {
  ClearImage();
  ModelViewer::OnDestroyed();
}

void UIModelPhotoComponent::CreateImage() {
  ui::RawImage* image = targetImage.Get();
  // A texture that exists is kept, so the call on the first frame changes nothing if the enable
  // has already made one.
  if (!image || renderTexture) return;
  image->GetSceneObject().SetActive(true);
  const SceneObject* root = SceneObject::Find("UI/Canvas");
  const Canvas* canvas = root ? root->GetComponent<Canvas>() : nullptr;
  const float scale = canvas ? canvas->GetScaleFactor() : 1;
  const Rect rect = image->GetRectTransform().GetRect();
  const float wide = std::trunc(scale * rect.width), high = std::trunc(scale * rect.height);
  float width = wide, height = high;
  // Shrinks the longer side to 1024 and keeps the rect's proportions: at scale 2, a rect of 800 by
  // 400 covers 1600 by 800 pixels and gets a texture of 1024 by 512. Sizes below the limit pass
  // through unchanged.
  if (wide >= kLongestSide && wide >= high) {
    width = kLongestSide;
    height = rect.height / rect.width * kLongestSide;
  } else if (high >= wide && high >= kLongestSide) {
    height = kLongestSide;
    width = rect.width / rect.height * kLongestSide;
  }
  renderTexture = Make<RenderTexture>(AtLeastOne(width), AtLeastOne(height), depth);
  renderTexture->SetName(kTextureName);
  renderTexture->Create();
  if (Camera* eye = camera.Get()) eye->SetTargetTexture(renderTexture.Get());
  image->SetTexture(renderTexture.Get());
}

// A released texture is never used again; the next enable makes a new one.
void UIModelPhotoComponent::ClearImage() {
  if (Camera* eye = camera.Get()) eye->SetTargetTexture(nullptr);
  if (ui::RawImage* image = targetImage.Get()) {
    image->SetTexture(nullptr);
    image->GetSceneObject().SetActive(false);
  }
  // The member is emptied before the release, so a second call finds nothing to release and
  // CreateImage can make a new texture.
  if (const Ref<RenderTexture> texture = std::exchange(renderTexture, nullptr)) texture->Release();
}

void UIModelPhotoComponent::ClearModel() {
  ParkCurrent();
  localModelUrl.clear();
}

void UIModelPhotoComponent::ParkOnArrival(SceneObject& model) {
  Park(model);
  if (auto* start = model.GetComponent<ModelStartAnimation>()) start->SetEnabled(false);
}

SceneObject* UIModelPhotoComponent::GetGestureTarget() const {
  const ui::RawImage* image = targetImage.Get();
  return image ? &image->GetSceneObject() : nullptr;
}

bool UIModelPhotoComponent::AcceptsDrag(const UIGestureEvent& event) const {
  const ui::RawImage* image = targetImage.Get();
  // Tests where the drag began, so one that started on the image still counts after it leaves the
  // image.
  return image && image->Raycast(event.startPosition, uiCamera.Get());
}

RectTransform* UIModelPhotoComponent::GetLoadingEffectArea() const {
  ui::RawImage* image = targetImage.Get();
  return image ? &image->GetRectTransform() : nullptr;
}
