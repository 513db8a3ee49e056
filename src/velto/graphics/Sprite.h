#pragma once

#include "velto/core/Bounds.h"
#include "velto/core/Rect.h"
#include "velto/graphics/Texture2D.h"

namespace velto {

// A rectangle of a texture, with a pivot and the borders that slicing leaves unstretched.
class Sprite final : public Asset {
 public:
  static void Describe(Class<Sprite>& c);

  static constexpr float kDefaultPixelsPerUnit = 100;

  // An empty `rect` is the whole texture. `pivot` runs from 0 to 1 across the rectangle.
  static Ref<Sprite> Create(Texture2D& texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = kDefaultPixelsPerUnit, Vector4 border = {});

  // Null once the texture is destroyed.
  Texture2D* GetTexture() const { return texture_.Get(); }
  // In pixels, as are the pivot (from the rectangle's corner) and the border.
  Rect GetRect() const;
  Vector2 GetPivot() const { return pivot_ * GetRect().GetSize(); }
  // Left, bottom, right, top.
  Vector4 GetBorder() const { return border_; }
  float GetPixelsPerUnit() const { return pixelsPerUnit_; }

  // The rectangle in texture coordinates.
  Rect GetUvRect() const;
  // The part inside the border in texture coordinates: left, bottom, right, top.
  Vector4 GetInnerUv() const;
  // In units, around the pivot.
  Bounds GetBounds() const;

 private:
  void SetPixelsPerUnit(float pixelsPerUnit);

  Ref<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  Vector4 border_{0};
  float pixelsPerUnit_ = kDefaultPixelsPerUnit;
};

}  // namespace velto
