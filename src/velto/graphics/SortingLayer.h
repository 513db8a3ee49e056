#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "velto/core/Class.h"

namespace velto {

// The named layers that order renderers and canvases. A layer's id is its place in the list, and
// higher ones are drawn later. At first there is only "Default".
class SortingLayer {
 public:
  static void Describe(Class<SortingLayer>& c);

  static constexpr int kMaxCount = 256;

  // A name that is new goes to the end of the list. The empty name is the layer 0.
  static int NameToId(std::string_view name);
  // Empty when there is no such layer.
  static std::string IdToName(int id);

  static const std::vector<std::string>& GetNames();
  static void SetNames(std::vector<std::string> names);
  static void Reset() { SetNames({"Default"}); }
};

}  // namespace velto
