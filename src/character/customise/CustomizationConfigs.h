#pragma once

#include <map>
#include <string>
#include <vector>

#include "character/customise/EffectConfiguration.h"
#include "velto/assets/Asset.h"
#include "velto/core/Matrix4x4.h"

namespace velto {
class Material;
class SceneObject;
}  // namespace velto

// Selects a main-root build's root template and every build's material set.
enum class CharaterUseType { Battle = 0, UI = 1, Dialog = 2 };
VELTO_ENUM(CharaterUseType, Battle, UI, Dialog);

// One skin variant of a character: its elements in build order, and its bone-attached effects.
struct Configuration {
  static void Describe(velto::Class<Configuration>& c);

  std::string ConfiguarationName;  // a model part, "v", a variant part: "m00v00"
  std::vector<std::string> ElementPaths;
  std::vector<EffectConfiguration> SubEffect;
};
struct ConfigurationWrap : Configuration {};

// A character's root templates by use and its skin variants, in authored order.
class CustomizationCharacterConfig : public velto::DataAsset {
 public:
  static void Describe(velto::Class<CustomizationCharacterConfig>& c);

  // The first variant of this name, or else null.
  const Configuration* FindFirst(std::string_view name) const;
  // The last variant of this name, or else null.
  const Configuration* FindLast(std::string_view name) const;
  const std::string& GetMainRootTemplate(CharaterUseType useType) const;

  std::string CharacterTemplateName;
  std::string CharacterMainRootTemplate;
  std::string CharacterUIMainRootTemplate;
  std::string CharacterDialogMainRootTemplate;
  std::vector<Configuration> CharacterConfigurations;
};
class CustomizationCharacterConfigWrap final : public CustomizationCharacterConfig {};

// Sends one variant name to another character's folder.
struct ConfigsCombine {
  static void Describe(velto::Class<ConfigsCombine>& c);

  std::string CustomizationConfigPath;  // only its second "/"-separated segment counts
  std::string ConfiguarationName;
};

// The redirect table of a character folder, stored there as "CustomizationConfig".
class CustomizationConfig : public velto::DataAsset {
 public:
  static void Describe(velto::Class<CustomizationConfig>& c);

  std::vector<ConfigsCombine> Combines;
};
class CustomizationConfigWrap final : public CustomizationConfig {};

struct BoneWeightRecord {
  static void Describe(velto::Class<BoneWeightRecord>& c);

  std::string BoneName;
  int WeightIndex = 0;
};

// One element that dresses a character: the renderer it dresses or replaces, its part, its two
// material sets and the bones of its skinned mesh.
class CustomizationElementConfig : public velto::DataAsset {
 public:
  static void Describe(velto::Class<CustomizationElementConfig>& c);

  // Bone name to weight index; a later record of a name replaces an earlier one.
  std::map<std::string, int> GenBoneWeightsDic() const;
  // The simple set for UI use, the full set otherwise.
  const std::vector<velto::Ref<velto::Material>>& GetMaterials(CharaterUseType useType) const;

  std::string Name;  // the object name of the renderer that it dresses
  velto::Ref<velto::SceneObject> ElementTemplate;
  std::string ElementParentBoneName;
  velto::Matrix4x4 SmrLocalToWorldMatrix = velto::Matrix4x4(1);
  std::vector<std::string> BoneNames;
  std::vector<velto::Ref<velto::Material>> SharedMaterials;
  std::vector<velto::Ref<velto::Material>> SimpleSharedMaterials;
  std::vector<velto::Matrix4x4> BindPoses;
  std::vector<BoneWeightRecord> BoneWeights;
};
class CustomizationElementConfigWrap final : public CustomizationElementConfig {};
