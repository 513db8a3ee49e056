#pragma once

#include "velto/graphics/Mesh.h"
#include "velto/graphics/Renderer.h"
#include "velto/graphics/Sprite.h"

namespace velto {

// Draws a sprite in the x-y plane of its scene object.
class SpriteRenderer final : public Renderer {
 public:
  static void Describe(Class<SpriteRenderer>& c);

  Sprite* GetSprite() const { return sprite_.Get(); }
  void SetSprite(Sprite* sprite) { sprite_ = sprite; }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  Bounds GetBounds() override;
  void Submit(const Camera& camera, const SortKey& key, DrawList& list) override;

 private:
  struct Quad {
    Rect place;
    Rect uv;
    Color32 color;

    bool operator==(const Quad&) const = default;
  };

  Material* GetDefaultMaterial() const override;
  // Flipped about the pivot, which makes a size negative.
  Rect GetPlace() const;
  void Build(const Quad& quad);

  Ref<Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  Ref<Mesh> mesh_;
  Quad built_;
};

}  // namespace velto
