#pragma once

#include <map>
#include <string>

#include "velto/graphics/SpriteRenderer.h"

// What all rich texts share.
class RichTextComponent {
 public:
  // The renderer whose sprite stands for each inline picture's name. A restart empties it.
  static inline std::map<std::string, velto::Handle<velto::SpriteRenderer>> cacheImages;
};
