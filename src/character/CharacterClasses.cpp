/*
 * Registers the character types in one chained call, with configs and UI model parameters going
 * through Stored, and the customised character, the displays and their components through Script.
 * A new type needs its header included above and a place in this chain to be part of the share.
 */
#include "character/CharacterClasses.h"

#include "character/customise/CustomizationConfigs.h"
#include "character/customise/CustomizeCharacter.h"
#include "character/display/GyroComponent.h"
#include "character/display/HeroModelExhibit.h"
#include "character/display/PhotoClip.h"
#include "character/display/UIModelComponent.h"
#include "character/display/UIModelParams.h"
#include "character/display/UIModelPhotoComponent.h"
#include "character/display/qivoIdle1.h"

void AddCharacterClasses(velto::ClassList& list) {
  // The three customization configs are each listed together with their Wrap type.
  list.Stored<CustomizationCharacterConfig, CustomizationCharacterConfigWrap>()
      .Stored<CustomizationConfig, CustomizationConfigWrap>()
      .Stored<CustomizationElementConfig, CustomizationElementConfigWrap, CharaterUseType>()
      .Stored<UIModelParamsObject, UIModelParams, UIModelParamsComponent, UIModelParamsTool>()
      .Stored<ModelStartAnimation>()
      .Script<CustomizeCharacter, HeroModelExhibit, qivoIdle1, PhotoClip, GyroComponent, Gyro>()
      .Script<UIModelComponent, UIModel, UIModelPhotoComponent, UIModelPhoto>();
}
