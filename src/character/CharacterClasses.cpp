#include "character/CharacterClasses.h"

#include "character/customise/CustomizationConfigs.h"

void AddCharacterClasses(velto::ClassList& list) {
  list.Stored<CustomizationCharacterConfig, CustomizationCharacterConfigWrap>()
      .Stored<CustomizationConfig, CustomizationConfigWrap>()
      .Stored<CustomizationElementConfig, CustomizationElementConfigWrap, CharaterUseType>();
}
