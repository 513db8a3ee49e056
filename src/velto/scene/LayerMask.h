#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "velto/core/Class.h"

namespace velto {

// The names of the 32 layers. A mask is an int with one bit for each layer.
class LayerMask {
 public:
  static void Describe(Class<LayerMask>& c);

  static constexpr int kLayerCount = 32;
  static constexpr int kEverything = -1;

  static bool Contains(int mask, int layer) { return (static_cast<unsigned>(mask) >> layer) & 1u; }

  // -1 when no layer has this name.
  static int NameToLayer(std::string_view name);
  static const std::string& LayerToName(int layer);
  static void SetLayerName(int layer, std::string name);
  // Unknown names add nothing.
  static int GetMask(const std::vector<std::string>& names);

  // Raises an Error unless this is a layer's number.
  static void CheckLayer(int layer);
};

}  // namespace velto
