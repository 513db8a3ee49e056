/*
 * Keeps one list of names for the whole program in which a name's position is its id, so one
 * lookup is a search and the other an index.
 */
#include "velto/graphics/SortingLayer.h"

#include <algorithm>

namespace velto {
namespace {

std::vector<std::string> layerNames = {"Default"};

}  // namespace

void SortingLayer::Describe(Class<SortingLayer>& c) {
  c.StaticProperty("names", &GetNames, &SetNames)
      .Doc("From back to front. Set them before anything is put into a layer.")
      .StaticMethod("NameToID(name)", &NameToId)
      .StaticMethod("IDToName(id)", &IdToName);
}

int SortingLayer::NameToId(std::string_view name) {
  if (name.empty()) return 0;
  const auto id = std::ranges::find(layerNames, name) - layerNames.begin();
  // Checked before the list grows: with 256 names a known one still gives at most 255, while a new
  // one gives 256 and is refused.
  Require(id < kMaxCount, "There are at most {0} sorting layers", kMaxCount);
  if (id == std::ssize(layerNames)) layerNames.emplace_back(name);
  return static_cast<int>(id);
}

std::string SortingLayer::IdToName(int id) {
  return id >= 0 && id < std::ssize(layerNames) ? layerNames[id] : "";
}

const std::vector<std::string>& SortingLayer::GetNames() { return layerNames; }

void SortingLayer::SetNames(std::vector<std::string> names) {
  Require(!names.empty() && names.size() <= kMaxCount, "There are from 1 to {0} sorting layers",
          kMaxCount);
  // Ids are not remapped, so one given out earlier now means whatever name stands at its place.
  layerNames = std::move(names);
}

}  // namespace velto
