#pragma once

namespace velto {

class FrameLoop;

// Adds the module of every area of the engine.
void AddEngineModules(FrameLoop& loop);

// Adds only those that turn files into assets, for a tool that loads some and runs no frame.
void AddContentModules(FrameLoop& loop);

}  // namespace velto
