#pragma once

#include "velto/device/JavaClass.h"

// Stands in for the recording service's Android class, journal "vidora": it keeps the recorder,
// moment and judgement states, the record button's position and the recordings made, and answers
// through the engine's message send in a later frame.
class VidoraAssistant {
 public:
  static constexpr std::string_view kName = "com.corvane.trevamo.api.VidoraAssistant";
  // Moments, manual recording and in-game sound.
  static constexpr int kFeatures = 7;

  static velto::JavaClass Get();
};
