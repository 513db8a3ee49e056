/*
 * Keeps a window's background pictures on a separate canvas, cancels a canvas's scaling for single
 * objects, and publishes a rectangle's corners to shaders. For the pictures, creation looks up the
 * canvas and camera and gathers what is not listed, and the first frame moves them. Once moved
 * they are no longer below the window, so they have to be shown, hidden and destroyed explicitly.
 * `isReady_`, set at creation, gates the showing, hiding and moving, but not the destruction.
 */
#include "ui/layers/UiSort.h"

#include <algorithm>

#include "velto/core/Log.h"
#include "velto/graphics/Shader.h"
#include "velto/scene/SceneObject.h"
#include "velto/ui/Canvas.h"
#include "velto/ui/RawImage.h"

using namespace velto;

namespace {

using Pictures = std::vector<Handle<Transform>>;

bool Holds(const Pictures& pictures, const Transform& picture) {
  return std::find(pictures.begin(), pictures.end(), &picture) != pictures.end();
}

Transform* FindOrSay(const char* path) {
  SceneObject* object = SceneObject::Find(path);
  if (!object) Log::Error("[UiSort] Can't find \"{0}\".", path);
  return object ? &object->GetTransform() : nullptr;
}

}  // namespace

void UiSort::Describe(Class<UiSort>& c) {
  using T = UiSort;
  c.Base<ScriptBehaviour>()
      .Field("BgList", &T::BgList)
      .Field("BgList_ws", &T::BgList_ws)
      .Field("BgList_ws_no_move", &T::BgList_ws_no_move)
      .Field("enable", &T::enable)
      .Property("Enable", &T::IsEnabled, &T::SetEnable);
}

void UiSort::OnCreated() {
  // Looked up only so that a missing one is logged; `isReady_` does not depend on it.
  FindOrSay("UI/UICamera");
  UiRoot = FindOrSay("UI");
  BGCanvas = FindOrSay("UI/BGCanvas");
  Transform* cameraObject = UiRoot ? UiRoot->Find("BGCamera") : nullptr;
  BGCamera = cameraObject ? cameraObject->GetSceneObject().GetComponent<Camera>() : nullptr;
  if (!cameraObject) Log::Error("[UiSort] Can't find \"BGCamera\" under \"UI\".");
  // An object without a camera component still counts as ready, so OnEnabled tests `BGCamera`
  // itself.
  isReady_ = UiRoot && BGCanvas && cameraObject;
  GatherPictures();
}

// Only those below: the window's own picture moves with the window, which stays in its layer.
void UiSort::GatherPictures() {
  for (ui::RawImage* picture : GetSceneObject().GetComponentsInChildren<ui::RawImage>(true)) {
    Transform& place = picture->GetTransform();
    // A picture already listed must not join BgList as well, or one meant to stay shown would be
    // hidden, and one meant to stay in place would be moved.
    if (&place == &GetTransform() || Holds(BgList, place) || Holds(BgList_ws, place) ||
        Holds(BgList_ws_no_move, place)) {
      continue;
    }
    BgList.emplace_back(&place);
  }
}

void UiSort::ShowAll(const Pictures& pictures, bool shown) {
  // Walks a copy, because switching a picture on or off can run scripts that change the list; the
  // handle test skips pictures destroyed meanwhile.
  for (const Handle<Transform>& picture : Pictures(pictures)) {
    if (picture) picture->GetSceneObject().SetActive(shown);
  }
}

void UiSort::OnEnabled() {
  if (!isReady_) return;
  if (BGCamera) BGCamera->SetEnabled(true);
  ShowAll(BgList, true);
}

void UiSort::OnFirstFrame() {
  if (!isReady_ || !enable || !BGCanvas) return;
  for (const Pictures* pictures : {&BgList, &BgList_ws}) {
    for (const Handle<Transform>& picture : Pictures(*pictures)) {
      // Both are tested for each picture, as a change of parent can run scripts that destroy
      // either.
      if (picture && BGCanvas) picture->SetParent(BGCanvas.Get(), false);
    }
  }
}

void UiSort::OnDisabled() {
  if (isReady_) ShowAll(BgList, false);
}

void UiSort::OnDestroyed() {
  // Does not ask `isReady_` or `enable`, so pictures that were never moved are destroyed here too.
  for (const Pictures* pictures : {&BgList, &BgList_ws}) {
    for (const Handle<Transform>& picture : Pictures(*pictures)) {
      if (picture) Destroy(&picture->GetSceneObject());
    }
  }
}

void KeepOriginSize::Describe(Class<KeepOriginSize>& c) {
  c.Base<ScriptBehaviour>()
      .Field("scaleLimit", &KeepOriginSize::scaleLimit)
      .Field("CanvasPathInHierarchy", &KeepOriginSize::CanvasPathInHierarchy);
}

void KeepOriginSize::OnFirstFrame() {
  const SceneObject* object = SceneObject::Find(CanvasPathInHierarchy);
  const Canvas* canvas = object ? object->GetComponent<Canvas>() : nullptr;
  if (!canvas) return;
  const float factor = canvas->GetScaleFactor();
  // Negated so that a NaN factor stops here too. With a limit of 1 and a factor of 2, a scale of 1
  // becomes 0.5 and a position of 300 becomes 150, which the canvas doubles back.
  if (!(factor > scaleLimit)) return;
  Transform& transform = GetTransform();
  const Vector3 scale = transform.GetLocalScale();
  transform.SetLocalScale({scale.x / factor, scale.y / factor, scale.z});
  if (auto* rect = Cast<RectTransform>(&transform)) {
    rect->SetAnchoredPosition(rect->GetAnchoredPosition() / factor);
  }
}

void UICutMask::Describe(Class<UICutMask>& c) { c.Base<ScriptBehaviour>(); }

void UICutMask::OnEveryFrame() {
  static const PropertyId minX("_CornerMinX"), minY("_CornerMinY");
  static const PropertyId maxX("_CornerMaxX"), maxY("_CornerMaxY");
  const auto* rect = Cast<RectTransform>(&GetTransform());
  if (!rect) return;
  const std::array<Vector3, 4> corners = rect->GetWorldCorners();
  // Corners 0 and 2 are taken as minimum and maximum, which fits a rectangle that is not rotated
  // or mirrored. The values are global, so of several such components the last to run decides
  // them.
  Shader::SetGlobalFloat(minX, corners[0].x);
  Shader::SetGlobalFloat(minY, corners[0].y);
  Shader::SetGlobalFloat(maxX, corners[2].x);
  Shader::SetGlobalFloat(maxY, corners[2].y);
}
