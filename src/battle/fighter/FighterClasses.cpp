/*
 * Adds the fighter component with its base and two nested types, and the character classes, to the
 * caller's list as Script types. The data, event and exposure classes go in as Stored.
 */
#include "battle/fighter/FighterClasses.h"

#include "battle/characters/Alive.h"
#include "battle/characters/AliveDataComponent.h"
#include "battle/characters/DialogAlive.h"
#include "battle/characters/SimpleAlive.h"
#include "battle/fighter/HandleInteractiveEvent.h"
#include "battle/fighter/HeroComponent.h"
#include "battle/fighter/HeroExposure.h"

void AddFighterClasses(velto::ClassList& list) {
  using Base = HeroComponentBase;
  list.Script<Base, HeroComponent, Base::BoneNogType, Base::BoneNogPoint, Alive>()
      .Script<SimpleAlive, DialogAlive>()
      .Stored<AliveDataComponent, AliveData, HandleInteractiveEvent, HeroExposure>();
}
