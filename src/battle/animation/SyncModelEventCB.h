#pragma once

#include "velto/scene/Component.h"

// Swallows the clip events of a fighter's event animator: the avatar animator fires them too.
class SyncModelEventCB : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<SyncModelEventCB>& c);
};

class SyncModelEventCBWrapper final : public SyncModelEventCB {};
