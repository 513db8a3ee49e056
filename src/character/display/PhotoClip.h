#pragma once

#include <string>

#include "velto/scene/Component.h"

namespace velto {
class Texture;
class Texture2D;
}  // namespace velto

// Cuts a sprite picture, scaled down, through an alpha template into a new picture for the raw
// image on its object.
class PhotoClip final : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<PhotoClip>& c);

  // Loads the sprite template "UISprites/UI/<spriteName>" and clips its picture when it arrives.
  void StartClip(std::string spriteName);
  // The clipped picture, or null when the inputs do not allow one (logged once).
  velto::Ref<velto::Texture2D> Clip(const velto::Texture2D& picture) const;

  velto::Ref<velto::Texture2D> tex_;
  velto::Ref<velto::Texture> alpha_template;
  int offset_x = 0;
  int offset_y = 0;
  float scale = 0.7f;
};
