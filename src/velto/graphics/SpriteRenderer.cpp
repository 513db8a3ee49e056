/*
 * Draws a sprite as a quad of two triangles, kept in a mesh of its own. Submit works out the
 * place, texture coordinates and colour wanted now and calls Build only when they differ from the
 * last ones built. The transform goes along as a matrix, so moving the object rebuilds nothing.
 */
#include "velto/graphics/SpriteRenderer.h"

#include "velto/graphics/BuiltinAssets.h"
#include "velto/scene/SceneObject.h"

namespace velto {

void SpriteRenderer::Describe(Class<SpriteRenderer>& c) {
  c.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite_)
      .Field("color", &SpriteRenderer::color_)
      .Field("flipX", &SpriteRenderer::flipX_)
      .Field("flipY", &SpriteRenderer::flipY_);
}

Bounds SpriteRenderer::GetBounds() {
  if (!sprite_) return {GetTransform().GetPosition()};
  // The extents come from the sprite, not from the place, whose size is negative when flipped.
  const Bounds local{{GetPlace().GetCenter(), 0}, sprite_->GetBounds().extents};
  return local.Transformed(GetTransform().GetLocalToWorld());
}

void SpriteRenderer::Submit(const Camera&, const SortKey& key, DrawList& list) {
  if (!sprite_ || !sprite_->GetTexture()) return;
  const Quad quad{GetPlace(), sprite_->GetUvRect(), Color32(color_)};
  if (!mesh_ || quad != built_) Build(quad);
  SubmitMesh({.mesh = mesh_.Get(),
              .matrix = &GetTransform().GetLocalToWorld(),
              .mainTexture = sprite_->GetTexture()},
             key, list);
}

Material* SpriteRenderer::GetDefaultMaterial() const { return &BuiltinAssets::GetSpriteMaterial(); }

Rect SpriteRenderer::GetPlace() const {
  const Bounds bounds = sprite_->GetBounds();
  const Vector2 flip(flipX_ ? -1 : 1, flipY_ ? -1 : 1);
  // Flipping x turns a span from -0.5 to 1.5 into one from 0.5 to -1.5; Build keeps the texture
  // coordinates in their usual order, so the picture is mirrored.
  return Rect::FromMinMax(Vector2(bounds.GetMin()) * flip, Vector2(bounds.GetMax()) * flip);
}

void SpriteRenderer::Build(const Quad& quad) {
  if (!mesh_) mesh_ = Make<Mesh>();
  built_ = quad;
  MeshData& data = mesh_->Edit();
  data.Clear();
  // Unflipped, the corners go bottom left, top left, top right, bottom right, and both triangles
  // share the diagonal from 0 to 2.
  for (Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    data.positions.emplace_back(quad.place.GetMin() + quad.place.GetSize() * corner, 0);
    data.normals.push_back(-kForward);
    data.uv.push_back(quad.uv.GetMin() + quad.uv.GetSize() * corner);
    data.colors.push_back(quad.color);
  }
  data.indices = {0, 1, 2, 0, 2, 3};
}

}  // namespace velto
