#pragma once

#include <memory>
#include <string>
#include <vector>

#include "velto/ui/RectTransform.h"

namespace velto {

class Camera;

namespace ui {
class CanvasBatcher;
}

enum class RenderMode {
  Overlay,  // over everything that the cameras drew; a world unit is a pixel
  Camera,   // fills its camera's view at the plane distance; an overlay while it has no camera
  World,    // wherever its transform puts it
};
VELTO_ENUM(RenderMode, Overlay, Camera, World);

// Draws the graphics at and below its scene object, in sibling order.
//
// A canvas below another takes its mode, camera and scale from the root canvas. It is drawn as a
// part of the canvas above unless it overrides sorting. A disabled canvas hides all below it.
class Canvas final : public Behaviour {
 public:
  static void Describe(Class<Canvas>& c);

  Canvas();
  ~Canvas() override;

  // The enabled canvases, in the order of their enabling.
  static const std::vector<Canvas*>& GetAll();
  // The nearest canvas at or above the object.
  static Canvas* Find(const SceneObject& object);
  // Has the canvas that draws the object, if any, gather its batches again before it next draws.
  static void InvalidateAround(const SceneObject& object);
  // The same for the canvases below the object too.
  static void InvalidateTree(const SceneObject& object);
  // Brings every canvas's size, geometry and batches up to date. The frame loop does it once.
  static void RebuildAll();

  RenderMode GetRenderMode() const { return GetRoot().mode_; }
  void SetRenderMode(RenderMode mode);
  Camera* GetCamera() const;
  void SetCamera(Camera* camera);
  float GetPlaneDistance() const { return GetRoot().planeDistance_; }
  void SetPlaneDistance(float distance);
  // Pixels per canvas unit. An enabled scaler beside the canvas sets it.
  float GetScaleFactor() const { return GetRoot().scaleFactor_; }
  void SetScaleFactor(float factor);
  // Whether every graphic starts on a whole pixel; text always does.
  bool IsPixelPerfect() const { return GetRoot().pixelPerfect_; }
  void SetPixelPerfect(bool pixelPerfect);

  bool OverridesSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool overrideSorting);
  int GetSortingOrder() const { return sortingOrder_; }
  // Clamped to 16 bits.
  void SetSortingOrder(int order);
  int GetSortingLayerId() const { return sortingLayer_; }
  std::string GetSortingLayerName() const;
  void SetSortingLayerName(const std::string& name);

  // The nearest canvas above this one's scene object; null for a root.
  Canvas* FindAbove() const;
  bool IsRoot() const { return FindAbove() == nullptr; }
  const Canvas& GetRoot() const;
  // Whether it is sorted and drawn on its own: a root, or one that overrides sorting.
  bool DrawsItself() const { return overrideSorting_ || IsRoot(); }
  // Whether it and all the canvases above it are enabled.
  bool IsShown() const;
  bool IsOverlay() const;
  // The camera through which screen points meet this canvas; null for an overlay.
  Camera* GetEventCamera() const;
  // The pixels that a canvas in either screen mode covers.
  Rect GetPixelRect() const;
  // How finely its text is rasterised.
  float GetPixelsPerUnit() const { return GetRoot().pixelsPerUnit_; }

  // Sizes and places a root canvas for its screen or camera.
  void Fit();
  void Invalidate() { invalid_ = true; }
  ui::CanvasBatcher& GetBatcher() const { return *batcher_; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override { InvalidateTree(GetSceneObject()); }
  void OnParentChanged() override;

 private:
  void StandBefore(const Camera& camera, float pixelHeight);
  void Refit();
  void Rebuild();

  RenderMode mode_ = RenderMode::Overlay;
  Handle<Camera> camera_;
  float planeDistance_ = 100;
  float scaleFactor_ = 1;
  float pixelsPerUnit_ = 1;
  int sortingOrder_ = 0;
  int sortingLayer_ = 0;
  bool overrideSorting_ = false;
  bool pixelPerfect_ = false;
  bool invalid_ = true;
  std::unique_ptr<ui::CanvasBatcher> batcher_;
};

}  // namespace velto
