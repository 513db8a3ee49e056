/*
 * Describes the customisation assets field by field and answers lookups on their loaded values.
 * Character configurations resolve a variant name to its elements and a use type to a root
 * template, element configurations resolve a use type to materials, and the redirect table points
 * a variant name at another folder. Apart from the bone weight map, which is built afresh, the
 * lookups return pointers or references into the asset, so the caller must keep it alive while
 * using them.
 */
#include "character/customise/CustomizationConfigs.h"

#include <algorithm>
#include <ranges>

#include "velto/graphics/Material.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

void Configuration::Describe(Class<Configuration>& c) {
  // The quoted name is a literal of its own: renaming the member would not change it.
  c.Field("ConfiguarationName", &Configuration::ConfiguarationName, Stored)
      .Field("ElementPaths", &Configuration::ElementPaths, Stored)
      .Field("SubEffect", &Configuration::SubEffect, Stored);
}

void CustomizationCharacterConfig::Describe(Class<CustomizationCharacterConfig>& c) {
  using T = CustomizationCharacterConfig;
  c.Base<DataAsset>()
      .Field("CharacterTemplateName", &T::CharacterTemplateName, Stored)
      .Field("CharacterMainRootTemplate", &T::CharacterMainRootTemplate, Stored)
      .Field("CharacterUIMainRootTemplate", &T::CharacterUIMainRootTemplate, Stored)
      .Field("CharacterDialogMainRootTemplate", &T::CharacterDialogMainRootTemplate, Stored)
      .Field("CharacterConfigurations", &T::CharacterConfigurations, Stored);
}

const Configuration* CustomizationCharacterConfig::FindFirst(std::string_view name) const {
  // Compares whole names, case included. If indexes 0 and 3 hold the same name, this gives the one
  // at 0.
  const auto found =
      std::ranges::find(CharacterConfigurations, name, &Configuration::ConfiguarationName);
  return found == CharacterConfigurations.end() ? nullptr : &*found;
}

const Configuration* CustomizationCharacterConfig::FindLast(std::string_view name) const {
  // Walks the same vector backwards, so the duplicates at indexes 0 and 3 give the one at 3 here.
  const auto found = std::ranges::find(std::views::reverse(CharacterConfigurations), name,
                                       &Configuration::ConfiguarationName);
  return found == CharacterConfigurations.rend() ? nullptr : &*found;
}

const std::string& CustomizationCharacterConfig::GetMainRootTemplate(
    CharaterUseType useType) const {
  switch (useType) {
    case CharaterUseType::UI:
      return CharacterUIMainRootTemplate;
    case CharaterUseType::Dialog:
      return CharacterDialogMainRootTemplate;
    case CharaterUseType::Battle:
      break;
  }
  // Battle ends here, as would a value outside the enum. An empty UI or dialog name is returned as
  // it is, with no fallback to this one.
  return CharacterMainRootTemplate;
}

void ConfigsCombine::Describe(Class<ConfigsCombine>& c) {
  c.Field("CustomizationConfigPath", &ConfigsCombine::CustomizationConfigPath, Stored)
      .Field("ConfiguarationName", &ConfigsCombine::ConfiguarationName, Stored);
}

void CustomizationConfig::Describe(Class<CustomizationConfig>& c) {
  c.Base<DataAsset>().Field("Combines", &CustomizationConfig::Combines, Stored);
}

void BoneWeightRecord::Describe(Class<BoneWeightRecord>& c) {
  c.Field("BoneName", &BoneWeightRecord::BoneName, Stored)
      .Field("WeightIndex", &BoneWeightRecord::WeightIndex, Stored);
}

void CustomizationElementConfig::Describe(Class<CustomizationElementConfig>& c) {
  using T = CustomizationElementConfig;
  c.Base<DataAsset>()
      .Field("Name", &T::Name, Stored)
      .Field("ElementTemplate", &T::ElementTemplate, Stored)
      .Field("ElementParentBoneName", &T::ElementParentBoneName, Stored)
      .Field("SmrLocalToWorldMatrix", &T::SmrLocalToWorldMatrix, Stored)
      .Field("BoneNames", &T::BoneNames, Stored)
      .Field("SharedMaterials", &T::SharedMaterials, Stored)
      .Field("SimpleSharedMaterials", &T::SimpleSharedMaterials, Stored)
      .Field("BindPoses", &T::BindPoses, Stored)
      .Field("BoneWeights", &T::BoneWeights, Stored);
}

std::map<std::string, int> CustomizationElementConfig::GenBoneWeightsDic() const {
  std::map<std::string, int> weights;
  // Plain assignment makes the last record win: Hips with 1 and then Hips with 4 ends as 4.
  for (const BoneWeightRecord& record : BoneWeights) weights[record.BoneName] = record.WeightIndex;
  return weights;
}

const std::vector<Ref<Material>>& CustomizationElementConfig::GetMaterials(
    CharaterUseType useType) const {
  // Dialog shares the full set with Battle, although it has a root template of its own.
  return useType == CharaterUseType::UI ? SimpleSharedMaterials : SharedMaterials;
}
