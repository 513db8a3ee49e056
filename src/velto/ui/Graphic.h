#pragma once

#include "velto/ui/UIBehaviour.h"
#include "velto/ui/VertexBuffer.h"

namespace velto {
class Camera;
class Canvas;
class CanvasRenderer;
class Material;
class Texture;
}  // namespace velto

namespace velto::ui {

// Something that a canvas draws and pointers can hit: by itself, its rectangle in one colour. A
// subclass gives its own triangles in PopulateMesh, and calls MarkGeometryDirty when they change.
class Graphic : public UIBehaviour {
 public:
  static void Describe(Class<Graphic>& c);

  Color GetColor() const { return color_; }
  void SetColor(Color color) { Change(color_, color); }
  // Null stands for the built-in one.
  Material* GetMaterial() const;
  void SetMaterial(Material* material);
  bool IsRaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  // Null stands for plain white.
  virtual Texture* GetTexture() const { return nullptr; }
  virtual bool IsMaskable() const { return false; }
  virtual bool SnapsToPixels() const { return false; }
  // Whether a pointer at this point of its local space is on it.
  virtual bool Contains(Vector2 localPoint) const;
  // Whether a pointer at this screen point, seen by this camera (none for an overlay), hits it:
  // active, a raycast target, on its shape, and no canvas group above it lets rays through.
  bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;
  // Gives the rectangle the size of the picture.
  virtual void SetNativeSize() {}

  Canvas* GetCanvas() const;
  CanvasRenderer* GetCanvasRenderer() const;

  // Moves the canvas renderer's tint to the target; a new fade replaces a running one.
  void FadeTint(Color target, float seconds, bool ignoreTimeScale);
  void FadeAlpha(float target, float seconds, bool ignoreTimeScale);

  void MarkGeometryDirty();
  // For a change that leaves the vertices as they are.
  void MarkBatchDirty();

  // Its triangles after the mesh effects, rebuilt first if they are out of date.
  const VertexBuffer& GetGeometry();

  void OnEnabled() override;
  void OnDisabled() override;
  void OnMoved() override { MarkBatchDirty(); }
  void OnParentChanged() override;
  void OnRectResized() override { MarkGeometryDirty(); }

 protected:
  // Fills the empty buffer. It runs while a canvas is walked, so it must not call Lua or change the
  // hierarchy. What it sets on this graphic causes no further rebuild.
  virtual void PopulateMesh(VertexBuffer& buffer);
  // Whether something that it was not told about has made its triangles wrong.
  virtual bool IsGeometryOutdated() const { return false; }

  void SetFixedSize(Vector2 size);

  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    MarkGeometryDirty();
  }

 private:
  friend class CanvasBatcher;

  Task RunFade(float seconds, bool ignoreTimeScale);
  void FinishFade();

  Color color_ = Color::White();
  Ref<Material> material_;
  VertexBuffer geometry_;
  Handle<Canvas> drawnBy_;
  Ref<RunningTask> fade_;
  Color fadeTarget_;
  bool raycastTarget_ = true;
  bool geometryDirty_ = true;
};

// A graphic that the masks above it cut, unless told otherwise.
class MaskableGraphic : public Graphic {
 public:
  static void Describe(Class<MaskableGraphic>& c);

  bool IsMaskable() const final { return maskable_; }
  void SetMaskable(bool maskable) { Change(maskable_, maskable); }

 private:
  bool maskable_ = true;
};

}  // namespace velto::ui
