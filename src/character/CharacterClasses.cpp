#include "character/CharacterClasses.h"

#include "character/customise/CustomizationConfigs.h"
#include "character/customise/CustomizeCharacter.h"

void AddCharacterClasses(velto::ClassList& list) {
  list.Stored<CustomizationCharacterConfig, CustomizationCharacterConfigWrap>()
      .Stored<CustomizationConfig, CustomizationConfigWrap>()
      .Stored<CustomizationElementConfig, CustomizationElementConfigWrap, CharaterUseType>()
      .Script<CustomizeCharacter>();
}
