/*
 * Draws a texture as a single quad in the graphic's colour, and can size itself to the part of the
 * texture it shows.
 */
#include "velto/ui/RawImage.h"

#include "velto/graphics/Texture.h"

namespace velto::ui {

void RawImage::Describe(Class<RawImage>& c) {
  c.Base<MaskableGraphic>()
      .Property("texture", &RawImage::GetTexture, &RawImage::SetTexture, Stored | Script)
      .Property("uvRect", &RawImage::GetUvRect, &RawImage::SetUvRect, Stored | Script);
}

Texture* RawImage::GetTexture() const { return texture_.Get(); }

void RawImage::SetTexture(Texture* texture) { Change(texture_, Ref(texture)); }

void RawImage::SetNativeSize() {
  if (!texture_) return;
  // A negative width or height still counts by its magnitude: a 200 by 100 texture with a uvRect
  // of 0.5 by -1 gives 100 by 100.
  const Vector2 shown(std::abs(uvRect_.width), std::abs(uvRect_.height));
  SetFixedSize(Vector2(texture_->GetWidth(), texture_->GetHeight()) * shown);
}

void RawImage::PopulateMesh(VertexBuffer& buffer) {
  const Rect& rect = GetRectTransform().GetRect();
  if (!rect.IsEmpty()) buffer.AddQuad(rect, uvRect_, Color32(GetColor()));
}

}  // namespace velto::ui
