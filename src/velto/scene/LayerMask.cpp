/*
 * Keeps one table of layer names, indexed by layer number, and translates between names, numbers
 * and bit masks. Functions that take a number check it before they touch the table.
 */
#include "velto/scene/LayerMask.h"

#include <array>

namespace velto {
namespace {

std::array<std::string, LayerMask::kLayerCount> layerNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};

}  // namespace

void LayerMask::Describe(Class<LayerMask>& c) {
  c.Doc("The names of the 32 layers. A mask is an integer with one bit for each layer.")
      .StaticMethod("NameToLayer(name)", &NameToLayer)
      .StaticMethod("LayerToName(layer)", &LayerToName)
      .StaticMethod("GetMask(names)", &GetMask)
      .StaticMethod("GetMask(name)", [](const std::string& name) { return GetMask({name}); });
}

int LayerMask::NameToLayer(std::string_view name) {
  // Entries past the listed ones start empty, so an empty name would match one of them; the loop
  // does not start for it, and the result is -1.
  for (int layer = 0; layer < kLayerCount && !name.empty(); ++layer) {
    if (layerNames[layer] == name) return layer;
  }
  return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
  CheckLayer(layer);
  return layerNames[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  CheckLayer(layer);
  layerNames[layer] = std::move(name);
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
  unsigned mask = 0;
  for (const std::string& name : names) {
    // "Default" and "UI" are layers 0 and 5, which gives 1 | 32 = 33. The shift is unsigned so
    // that layer 31 is defined too; its mask is a negative int.
    if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

void LayerMask::CheckLayer(int layer) {
  Require(layer >= 0 && layer < kLayerCount, "{0} is not a layer: they run from 0 to 31", layer);
}

}  // namespace velto
