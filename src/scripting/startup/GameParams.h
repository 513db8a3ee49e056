#pragma once

#include "velto/scene/Component.h"

// Sets the volumes of the scene that places it, at its first frame.
class GameParams : public velto::ScriptBehaviour {
 public:
  struct AudioVolumeParam {
    static void Describe(velto::Class<AudioVolumeParam>& c);

    void Apply() const;

    bool enable = true;
    float volume = 0.8f;
    float battleVolume = 1;
    float voiceVolume = 1;
    float voiceSpecialVolume = 1;
    float UIVolume = 1;
    float musicVolume = 1;
  };

  static void Describe(velto::Class<GameParams>& c);

  void OnFirstFrame() override { audioParam.Apply(); }

  AudioVolumeParam audioParam;
};
