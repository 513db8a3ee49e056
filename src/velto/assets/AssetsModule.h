#pragma once

#include "velto/scene/Module.h"

namespace velto {

// Mounts the package and the resource folders of the engine's options, and finishes loads.
class AssetsModule final : public Module {
 public:
  AssetsModule();
  ~AssetsModule() override;

  void BeginFrame() override;
};

}  // namespace velto
