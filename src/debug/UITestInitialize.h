#pragma once

#include <memory>

#include "velto/scene/Component.h"

namespace velto::lua {
class Machine;
}

// Starts the UI test scene: the scripts' windows without the boot flow. It loads what the windows
// need, then runs the chunk "ui_test" in a machine of its own, with `_DEBUG` set.
class UITestInitialize : public velto::ScriptBehaviour {
 public:
  static void Describe(velto::Class<UITestInitialize>& c);

  // The test scene's machine, never the main one; null until its start creates it.
  static std::unique_ptr<velto::lua::Machine> lua;

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnDestroyed() override;

 private:
  velto::Task Start();
};
