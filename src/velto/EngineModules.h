#pragma once

namespace velto {

class FrameLoop;

// Adds the module of every area of the engine.
void AddEngineModules(FrameLoop& loop);

}  // namespace velto
