/*
 * Enters the collision types in the class list: the manager and the hurt-box component through
 * Script, the box assets, obstruct types and hurt-box wrapper through Stored.
 */
#include "battle/collision/CollisionClasses.h"

#include "battle/collision/BodyBoxConfigObject.h"
#include "battle/collision/BoxesManager.h"
#include "battle/collision/FlexibleHurtBox.h"
#include "battle/collision/HugBoxConfigObject.h"
#include "battle/collision/ObstructRect.h"

void AddCollisionClasses(velto::ClassList& list) {
  list.Stored<BoxConfigObject, BoxConfig, BodyBoxConfigObject, BodyBoxConfig>()
      .Stored<HugBoxConfigObject, HugBoxConfig, ObstructRect, ObstructRectWrapper>()
      .Script<BoxesManager, FlexibleHurtBox>()
      .Stored<FlexibleHurtBoxWrapper>();
}
