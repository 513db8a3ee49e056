#pragma once

#include "velto/ui/Graphic.h"

namespace velto::ui {

// Shows any texture, or a part of it, stretched over its rectangle.
class RawImage : public MaskableGraphic {
 public:
  static void Describe(Class<RawImage>& c);

  Texture* GetTexture() const override;
  void SetTexture(Texture* texture);
  Rect GetUvRect() const { return uvRect_; }
  void SetUvRect(Rect rect) { Change(uvRect_, rect); }

  void SetNativeSize() override;

 protected:
  void PopulateMesh(VertexBuffer& buffer) override;

 private:
  Ref<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace velto::ui
