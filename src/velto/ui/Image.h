#pragma once

#include "velto/ui/Graphic.h"

namespace velto {
class Sprite;
}

namespace velto::ui {

// Shows a sprite in its rectangle; without one, the rectangle in its colour.
class Image : public MaskableGraphic {
 public:
  static void Describe(Class<Image>& c);

  enum class Type {
    Simple,  // stretched
    Sliced,  // the border keeps its size, the rest is stretched
    Tiled,   // the border keeps its size, the rest is repeated
    Filled,  // stretched, and shown only as far as the fill amount
  };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  Sprite* GetSprite() const;
  void SetSprite(Sprite* sprite);
  // Shown in place of the sprite while it is set; a selectable's sprite swap uses it.
  Sprite* GetOverrideSprite() const;
  void SetOverrideSprite(Sprite* sprite);

  Type GetType() const { return type_; }
  void SetType(Type type) { Change(type_, type); }
  // For simple and filled images.
  bool PreservesAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { Change(preserveAspect_, preserve); }
  // For sliced and tiled images.
  bool FillsCenter() const { return fillCenter_; }
  void SetFillCenter(bool fill) { Change(fillCenter_, fill); }

  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { Change(fillMethod_, method); }
  float GetFillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { Change(fillAmount_, Clamp01(amount)); }
  bool FillsClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { Change(fillClockwise_, clockwise); }
  // Where the fill starts, counting from 0:
  //   Horizontal  left, right                      Radial90   bottom left, then clockwise
  //   Vertical    bottom, top                      Radial180  bottom, left, top, right
  //   Radial360   bottom, right, top, left
  int GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);

  // The sprite's size in canvas units; zero without a sprite.
  Vector2 GetNativeSize() const;
  void SetNativeSize() override;
  Texture* GetTexture() const override;

 protected:
  void PopulateMesh(VertexBuffer& buffer) override;

 private:
  Sprite* GetShownSprite() const;
  Rect GetDrawnRect() const;
  void AddCells(VertexBuffer& buffer, const Sprite& sprite) const;
  void AddFill(VertexBuffer& buffer, const Rect& uv) const;

  Ref<Sprite> sprite_;
  Ref<Sprite> overrideSprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
};

VELTO_ENUM(Image::Type, Simple, Sliced, Tiled, Filled);
VELTO_ENUM(Image::FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360);

}  // namespace velto::ui
