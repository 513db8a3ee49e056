#include "battle/fighter/FighterClasses.h"

#include "battle/fighter/HandleInteractiveEvent.h"
#include "battle/fighter/HeroComponent.h"

void AddFighterClasses(velto::ClassList& list) {
  using Base = HeroComponentBase;
  list.Script<Base, HeroComponent, Base::BoneNogType, Base::BoneNogPoint>()
      .Stored<HandleInteractiveEvent>();
}
