/*
 * Registers the hit records and pause settings as stored fields and leaves out the two editor
 * callbacks, which are therefore not saved with them.
 */
#include "debug/PlayerDebug.h"

#include "velto/scene/Transform.h"

using namespace velto;

void PlayerDebug::Describe(Class<PlayerDebug>& c) {
  c.Doc("Hit-inspection settings for an editor; nothing at run time reads them.")
      .Base<ScriptBehaviour>()
      .Field("hits", &PlayerDebug::hits, Stored)
      .Field("lastHitPoint", &PlayerDebug::lastHitPoint, Stored)
      .Field("hitRange", &PlayerDebug::hitRange, Stored)
      .Field("pauseOnAttackEvent", &PlayerDebug::pauseOnAttackEvent, Stored)
      .Field("pauseOnEventType", &PlayerDebug::pauseOnEventType, Stored);
}
