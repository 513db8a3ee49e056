#pragma once

#include "velto/core/Callback.h"

namespace velto::lua {
class Machine;
}

// What code below start-up may ask of the script machines that start-up sets up. Start-up defines
// these (src/scripting/startup/ScriptHost.cpp), so that no subsystem has to include it.
struct ScriptHost {
  // The main machine; null until its classes are registered, and in scenes without the start-up
  // component.
  static velto::lua::Machine* GetMainMachine();
  // Makes the packed scripts of this platform the source of every chunk, in every machine.
  static void InstallChunkLoader();
  // Registers every class in `machine`, over frames, as the main machine gets them; then calls
  // `registered`. The progress runs from 0 to 100.
  static void RegisterEveryClass(velto::lua::Machine& machine, velto::Callback<void()> registered,
                                 velto::Callback<void(int)> progress = {});
};
