#include "battle/collision/CollisionClasses.h"

#include "battle/collision/BodyBoxConfigObject.h"
#include "battle/collision/HugBoxConfigObject.h"

void AddCollisionClasses(velto::ClassList& list) {
  list.Stored<BoxConfigObject, BoxConfig, BodyBoxConfigObject, BodyBoxConfig>()
      .Stored<HugBoxConfigObject, HugBoxConfig>();
}
