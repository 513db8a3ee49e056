#pragma once

#include "velto/scene/Component.h"

// The root object's component for the platform services.
class Platform : public velto::ScriptBehaviour {
 public:
  // A restart calls this for the services to drop the scripts' callbacks. The services that exist,
  // launch events and crash reports, keep none.
  static void ReInit() {}
};
