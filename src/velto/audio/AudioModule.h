#pragma once

#include "velto/scene/Module.h"

namespace velto {

// Lets sound files load as clips, and keeps the mix in step with the frames.
class AudioModule final : public Module {
 public:
  AudioModule();
  ~AudioModule() override;

  void Present() override;
};

}  // namespace velto
