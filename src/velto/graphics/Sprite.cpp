/*
 * Describes a rectangle of a texture in pixels and works out its texture coordinates and its size
 * in units whenever they are asked for. Create checks the values and stores them as given. The
 * getters then read the rectangle through GetRect, so an empty one follows the texture's present
 * size instead of one fixed at creation.
 */
#include "velto/graphics/Sprite.h"

#include <cmath>
#include <optional>

namespace velto {

void Sprite::Describe(Class<Sprite>& c) {
  c.Base<Asset>()
      .StaticMethod("Create(texture, rect, pivot, pixelsPerUnit, border)",
                    [](Texture2D& texture, std::optional<Rect> rect, std::optional<Vector2> pivot,
                       std::optional<float> pixelsPerUnit, std::optional<Vector4> border) {
                      // A script may leave out all but the texture; a missing rectangle becomes
                      // the empty one, which GetRect reads as the whole texture.
                      return Create(texture, rect.value_or(Rect()), pivot.value_or(Vector2(0.5f)),
                                    pixelsPerUnit.value_or(kDefaultPixelsPerUnit),
                                    border.value_or(Vector4(0)));
                    })
      .Field("texture", &Sprite::texture_, Stored | Script | ReadOnly)
      .Property(
          "rect", &Sprite::GetRect, [](Sprite& sprite, Rect rect) { sprite.rect_ = rect; },
          Stored | Script | ReadOnly)
      .Field("normalizedPivot", &Sprite::pivot_, Stored | Script | ReadOnly)
      .Field("border", &Sprite::border_, Stored | Script | ReadOnly)
      .Doc("Left, bottom, right and top, in pixels.")
      .Property("pixelsPerUnit", &Sprite::GetPixelsPerUnit, &Sprite::SetPixelsPerUnit,
                Stored | Script | ReadOnly)
      .Property("pivot", &Sprite::GetPivot)
      .Doc("In pixels, from the rectangle's bottom left corner.")
      .Property("bounds", &Sprite::GetBounds)
      .Property("innerUV", &Sprite::GetInnerUv)
      .Doc("Inside the border, in texture coordinates: left, bottom, right, top.");
}

Ref<Sprite> Sprite::Create(Texture2D& texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                           Vector4 border) {
  Require(rect.x >= 0 && rect.y >= 0 && rect.GetMax().x <= texture.GetWidth() &&
              rect.GetMax().y <= texture.GetHeight(),
          "The sprite's rectangle reaches outside its {0} x {1} texture", texture.GetWidth(),
          texture.GetHeight());
  Require(IsFinite(pivot) && IsFinite(border), "The sprite's pivot and border must be finite");
  const Ref<Sprite> sprite = Make<Sprite>();
  sprite->texture_ = &texture;
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  sprite->border_ = border;
  // Set through the method for its check, since GetBounds divides by this value.
  sprite->SetPixelsPerUnit(pixelsPerUnit);
  return sprite;
}

Rect Sprite::GetRect() const {
  if (!rect_.IsEmpty() || !texture_) return rect_;
  return {0, 0, static_cast<float>(texture_->GetWidth()),
          static_cast<float>(texture_->GetHeight())};
}

Rect Sprite::GetUvRect() const {
  if (!texture_) return {0, 0, 1, 1};
  const Vector2 size(texture_->GetWidth(), texture_->GetHeight());
  // A 32 x 32 rectangle at (64, 0) in a 128 x 64 texture runs from (0.5, 0) to (0.75, 0.5).
  return Rect::FromMinMax(GetRect().GetMin() / size, GetRect().GetMax() / size);
}

Vector4 Sprite::GetInnerUv() const {
  const Rect rect = GetRect();
  const Vector2 min = rect.GetMin() + Vector2(border_.x, border_.y);
  const Vector2 max = rect.GetMax() - Vector2(border_.z, border_.w);
  if (!texture_) return {min / rect.GetSize(), max / rect.GetSize()};
  const Vector2 size(texture_->GetWidth(), texture_->GetHeight());
  // With a border of 8 on every side, a 32 x 32 rectangle at (64, 0) in a 128 x 64 texture keeps
  // pixels (72, 8) to (88, 24), which gives 0.5625, 0.125, 0.6875, 0.375.
  return {min / size, max / size};
}

Bounds Sprite::GetBounds() const {
  const Vector2 size = GetRect().GetSize() / pixelsPerUnit_;
  // The pivot is the origin, so the centre moves the opposite way: 200 x 100 pixels at 100 per
  // unit with the pivot at (0, 0) are 2 x 1 units centred on (1, 0.5).
  return Bounds::FromCenterSize({(0.5f - pivot_) * size, 0}, {size, 0});
}

void Sprite::SetPixelsPerUnit(float pixelsPerUnit) {
  // NaN fails the first test and infinity the second.
  Require(pixelsPerUnit > 0 && std::isfinite(pixelsPerUnit), "Pixels per unit must be above 0");
  pixelsPerUnit_ = pixelsPerUnit;
}

}  // namespace velto
