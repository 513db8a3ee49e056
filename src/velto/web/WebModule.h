#pragma once

#include "velto/scene/Module.h"

namespace velto {

// Finishes web requests at the start of a frame, and aborts what still runs when the engine goes.
class WebModule final : public Module {
 public:
  ~WebModule() override;

  void BeginFrame() override;
  void Stop() override;
};

}  // namespace velto
