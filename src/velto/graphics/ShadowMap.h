#pragma once

#include <vector>

#include "velto/core/Handle.h"
#include "velto/graphics/DrawList.h"

namespace velto {

class Camera;
class Light;
class Renderer;
class RenderTexture;
class Texture;

// The depth that the brightest directional light with shadows on sees, for one camera's view:
// drawn before the view, handed to the lit shaders as global properties for as long as it lives,
// and given back afterwards. A view without such a light, or with nothing lit in it, gets none.
class ShadowMap {
 public:
  // `light` is FindCaster's choice, or null for a view that takes no shadows; `lit` are the
  // renderers that the camera draws; `casters` is a list to reuse.
  ShadowMap(Camera& camera, const Light* light, const std::vector<Renderer*>& lit,
            DrawList& casters);
  ShadowMap(const ShadowMap&) = delete;
  ~ShadowMap();

  // The light that casts them, or null.
  static const Light* FindCaster();
  // The side of its map, in texels.
  static int GetSide(const Light& light);

 private:
  void Draw(Camera& camera, const Light& light, const std::vector<Renderer*>& seen,
            DrawList& casters);

  Ref<RenderTexture> map_;
  Handle<Texture> before_;  // for a camera that draws inside another's hooks
};

}  // namespace velto
