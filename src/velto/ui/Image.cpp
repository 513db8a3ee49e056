/*
 * Builds the triangles that show a sprite in a rectangle. PopulateMesh chooses between one
 * stretched quad, a grid of cells and a partial fill. The grid crosses the column bands with the
 * row bands, each cut along one axis by CutIntoBands. A fill is cut from the unit square, whose
 * coordinates then give both positions and texture coordinates. Setters go through Change, so an
 * equal value causes no rebuild.
 */
#include "velto/ui/Image.h"

#include <algorithm>

#include "velto/graphics/Sprite.h"
#include "velto/ui/ConvexPolygon.h"

namespace velto::ui {
namespace {

constexpr Rect kWholeTexture{0, 0, 1, 1};
constexpr int kFillOrigins = 4;
// Beyond this, tiles are made larger.
constexpr float kMaxTilesAcross = 128;
// A sliver of a tile that is only a rounding error is not drawn.
constexpr float kTileTolerance = 1e-4f;

// Canvas units per pixel of a sprite.
float ScaleOf(const Sprite& sprite) {
  // Twice the default pixels per unit gives 0.5.
  return Sprite::kDefaultPixelsPerUnit / sprite.GetPixelsPerUnit();
}

// A column or row of a sliced or tiled image.
struct Band {
  float from, to;
  float uvFrom, uvTo;
  bool isBorder;
};

// Works along one axis: 0 for columns, 1 for rows. A sprite of 32 pixels with borders of 8, at
// scale 1 and sliced over 0 to 100, gives bands 0 to 8, 8 to 92 and 92 to 100; if it fills its
// texture, their uv are 0 to 0.25, 0.25 to 0.75 and 0.75 to 1.
std::vector<Band> CutIntoBands(const Rect& rect, const Sprite& sprite, int axis, bool tiles) {
  const float pixels = sprite.GetRect().GetSize()[axis];
  const Vector2 border(sprite.GetBorder()[axis], sprite.GetBorder()[axis + 2]);
  const Rect uvRect = sprite.GetUvRect();
  const Vector2 uv(uvRect.GetMin()[axis], uvRect.GetMax()[axis]);
  const Vector2 innerUv = uv + Vector2(border.x, -border.y) * ((uv.y - uv.x) / pixels);

  // Borders that do not fit shrink together.
  const float scale = std::min(ScaleOf(sprite), rect.GetSize()[axis] / (border.x + border.y));
  // Borders of 8 and 8 in a length of 10 get the scale 10 / 16 = 0.625, so each takes 5 and
  // nothing is left between. Without borders the division gives infinity and the sprite's own
  // scale stands; PopulateMesh has already turned away an empty rectangle, which would give 0 / 0.
  const Vector2 outer(rect.GetMin()[axis], rect.GetMax()[axis]);
  const Vector2 inner = outer + Vector2(border.x, -border.y) * scale;
  const float length = inner.y - inner.x;

  std::vector<Band> bands;
  if (border.x > 0) bands.push_back({outer.x, inner.x, uv.x, innerUv.x, true});
  const float tile = (pixels - border.x - border.y) * ScaleOf(sprite);
  // Sliced, one step covers the whole length. Tiled, a length of 84 from 8 with tiles of 16 gives
  // 5.25, so 6 bands; the last runs from 88 to 92 and shows a quarter of the tile's uv. A sprite
  // with no middle is stretched as if sliced.
  const float step = tiles && tile > 0 ? std::max(tile, length / kMaxTilesAcross) : length;
  const int count = length > 0 ? CeilToInt(length / step - kTileTolerance) : 0;
  for (int i = 0; i < count; ++i) {
    const float from = inner.x + step * i;
    const float to = std::min(from + step, inner.y);
    bands.push_back({from, to, innerUv.x, Lerp(innerUv.x, innerUv.y, (to - from) / step), false});
  }
  if (border.y > 0) bands.push_back({inner.y, outer.y, innerUv.y, uv.y, true});
  return bands;
}

// The turn that a radial fill makes in the unit square, clockwise.
struct Sweep {
  Vector2 center;
  Vector2 reach;  // from the centre to the edges, so that 45 degrees meets a corner
  // Angles count anticlockwise from the right, so the clockwise sweep runs down from here.
  float startDegrees;
  float degrees;
};

// Origin 0 of Radial90 turns about the bottom left from 90 degrees, up, to 0, right. Each further
// origin is the next corner or side clockwise, and starts 90 degrees lower.
Sweep GetSweep(Image::FillMethod method, int origin) {
  constexpr Vector2 kCorners[kFillOrigins] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  constexpr Vector2 kSides[kFillOrigins] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
  const float turn = 90.0f * origin;
  switch (method) {
    case Image::FillMethod::Radial90:
      return {kCorners[origin], {1, 1}, 90 - turn, 90};
    case Image::FillMethod::Radial180:
      return {kSides[origin], origin % 2 ? Vector2(1, 0.5f) : Vector2(0.5f, 1), 180 - turn, 180};
    default:
      // Here the origins go round anticlockwise, from the bottom at -90 to the right at 0, so the
      // turn is added.
      return {{0.5f, 0.5f}, {1, 1}, turn - 90, 360};
  }
}

// The anticlockwise normal of a sweep's arm.
Vector2 NormalAt(const Sweep& sweep, float degrees) {
  // The arm points along (cos * reach.x, sin * reach.y), and this is that vector turned by a
  // quarter. With a reach of (0.5, 1), 45 degrees leads from the middle of the bottom side to the
  // corner (1, 1).
  const float radians = degrees * kDegToRad;
  return {-std::sin(radians) * sweep.reach.y, std::cos(radians) * sweep.reach.x};
}

ConvexPolygon UnitSquare() { return {{{0, 1, 0}}, {{1, 1, 0}}, {{1, 0, 0}}, {{0, 0, 0}}}; }

}  // namespace

void Image::Describe(Class<Image>& c) {
  using T = Image;
  constexpr Access kBoth = Stored | Script;
  c.Base<MaskableGraphic>()
      .Property("sprite", &T::GetSprite, &T::SetSprite, kBoth)
      .Property("overrideSprite", &T::GetOverrideSprite, &T::SetOverrideSprite)
      .Property("type", &T::GetType, &T::SetType, kBoth)
      .Property("preserveAspect", &T::PreservesAspect, &T::SetPreserveAspect, kBoth)
      .Property("fillCenter", &T::FillsCenter, &T::SetFillCenter, kBoth)
      .Property("fillMethod", &T::GetFillMethod, &T::SetFillMethod, kBoth)
      .Property("fillOrigin", &T::GetFillOrigin, &T::SetFillOrigin, kBoth)
      .Property("fillClockwise", &T::FillsClockwise, &T::SetFillClockwise, kBoth)
      .Property("fillAmount", &T::GetFillAmount, &T::SetFillAmount, kBoth)
      .Property("nativeSize", &T::GetNativeSize);
}

Sprite* Image::GetSprite() const { return sprite_.Get(); }

void Image::SetSprite(Sprite* sprite) { Change(sprite_, Ref(sprite)); }

Sprite* Image::GetOverrideSprite() const { return overrideSprite_.Get(); }

void Image::SetOverrideSprite(Sprite* sprite) { Change(overrideSprite_, Ref(sprite)); }

Sprite* Image::GetShownSprite() const {
  return overrideSprite_ ? overrideSprite_.Get() : sprite_.Get();
}

void Image::SetFillOrigin(int origin) {
  // GetSweep indexes its arrays of four with this. For horizontal and vertical fills, values other
  // than 1 act as 0.
  Require(origin >= 0 && origin < kFillOrigins, "a fill origin is from 0 to 3, not {0}", origin);
  Change(fillOrigin_, origin);
}

Vector2 Image::GetNativeSize() const {
  const Sprite* sprite = GetShownSprite();
  return sprite ? sprite->GetRect().GetSize() * ScaleOf(*sprite) : Vector2();
}

void Image::SetNativeSize() {
  if (GetShownSprite()) SetFixedSize(GetNativeSize());
}

Texture* Image::GetTexture() const {
  const Sprite* sprite = GetShownSprite();
  return sprite ? sprite->GetTexture() : nullptr;
}

void Image::PopulateMesh(VertexBuffer& buffer) {
  if (GetRectTransform().GetRect().IsEmpty()) return;
  const Sprite* sprite = GetShownSprite();
  const Rect uv = sprite ? sprite->GetUvRect() : kWholeTexture;
  if (sprite && (type_ == Type::Sliced || type_ == Type::Tiled)) {
    AddCells(buffer, *sprite);
  } else if (type_ == Type::Filled && fillAmount_ < 1) {
    AddFill(buffer, uv);
  } else {
    buffer.AddQuad(GetDrawnRect(), uv, Color32(GetColor()));
  }
}

// With the aspect preserved, it shrinks towards the pivot.
Rect Image::GetDrawnRect() const {
  const RectTransform& transform = GetRectTransform();
  const Vector2 native = GetNativeSize();
  // Without a sprite the native size is zero, and the division below must not be reached.
  if (!preserveAspect_ || !(native.x > 0 && native.y > 0)) return transform.GetRect();
  const Vector2 room = transform.GetRect().GetSize() / native;
  // A native 100 by 50 in 200 by 200 has room for 2 and 4 times; the smaller gives 200 by 100.
  const Vector2 size = native * std::min(room.x, room.y);
  const Vector2 min = -size * transform.GetPivot();
  return Rect::FromMinMax(min, min + size);
}

void Image::AddCells(VertexBuffer& buffer, const Sprite& sprite) const {
  const Rect& rect = GetRectTransform().GetRect();
  const bool tiles = type_ == Type::Tiled;
  const std::vector<Band> columns = CutIntoBands(rect, sprite, 0, tiles);
  for (const Band& row : CutIntoBands(rect, sprite, 1, tiles)) {
    for (const Band& column : columns) {
      // Only cells that are inner both ways are the centre; three by three bands leave 8 quads.
      if (!fillCenter_ && !row.isBorder && !column.isBorder) continue;
      buffer.AddQuad(Rect::FromMinMax({column.from, row.from}, {column.to, row.to}),
                     Rect::FromMinMax({column.uvFrom, row.uvFrom}, {column.uvTo, row.uvTo}),
                     Color32(GetColor()));
    }
  }
}

// Cuts the shown part out of the unit square, and stretches that over the rectangle.
void Image::AddFill(VertexBuffer& buffer, const Rect& uv) const {
  if (fillAmount_ == 0) return;
  const Rect rect = GetDrawnRect();
  const auto add = [&](ConvexPolygon& shape) {
    for (Vertex& corner : shape.GetCorners()) {
      // Copied first, as the corner is overwritten with values made from it.
      const Vector2 at(corner.position);
      corner = {{rect.GetMin() + rect.GetSize() * at, 0},
                Color32(GetColor()),
                uv.GetMin() + uv.GetSize() * at};
    }
    buffer.AddPolygon(shape.GetCorners());
  };

  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    const Vector2 axis = fillMethod_ == FillMethod::Horizontal ? Vector2(1, 0) : Vector2(0, 1);
    const bool isReversed = fillOrigin_ == 1;
    ConvexPolygon shape = UnitSquare();
    // At an amount of 0.3 this keeps x below 0.3, or reversed, x above 0.7.
    shape.KeepSide(axis * (isReversed ? 1 - fillAmount_ : fillAmount_), isReversed ? axis : -axis);
    return add(shape);
  }

  // In wedges of a quarter turn at most, as each must be convex.
  const Sweep sweep = GetSweep(fillMethod_, fillOrigin_);
  const float shown = sweep.degrees * fillAmount_;
  // Anticlockwise, the shown part lies at the far end of the sweep. Radial90 from the bottom left
  // at 0.5 shows 45 degrees: clockwise from 90 to 45, otherwise from 45 to 0.
  const float start = sweep.startDegrees - (fillClockwise_ ? 0 : sweep.degrees - shown);
  // A shown turn of 252 degrees makes wedges of 90, 90 and 72.
  for (float done = 0; done < shown; done += 90) {
    ConvexPolygon wedge = UnitSquare();
    // Keeps what is clockwise of the first arm, and then what is anticlockwise of the second.
    wedge.KeepSide(sweep.center, -NormalAt(sweep, start - done));
    wedge.KeepSide(sweep.center, NormalAt(sweep, start - std::min(done + 90, shown)));
    add(wedge);
  }
}

}  // namespace velto::ui
