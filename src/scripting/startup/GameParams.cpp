/*
 * Carries a scene's volume settings as stored fields and pushes them into the audio system. The
 * fields listed in the two Describe methods are filled from the scene's data, and the component's
 * first frame then calls Apply once.
 */
#include "scripting/startup/GameParams.h"

#include "audio/XAudioComponent.h"
#include "velto/audio/AudioListener.h"

using namespace velto;

void GameParams::Describe(Class<GameParams>& c) {
  c.Base<ScriptBehaviour>().Field("audioParam", &GameParams::audioParam, Stored);
}

void GameParams::AudioVolumeParam::Describe(Class<AudioVolumeParam>& c) {
  c.Field("enable", &AudioVolumeParam::enable, Stored)
      .Field("volume", &AudioVolumeParam::volume, Stored)
      .Field("battleVolume", &AudioVolumeParam::battleVolume, Stored)
      .Field("voiceVolume", &AudioVolumeParam::voiceVolume, Stored)
      .Field("voiceSpecialVolume", &AudioVolumeParam::voiceSpecialVolume, Stored)
      .Field("UIVolume", &AudioVolumeParam::UIVolume, Stored)
      .Field("musicVolume", &AudioVolumeParam::musicVolume, Stored);
}

// Switching enable off silences the listener but still sets the five levels. With the defaults the
// listener gets 0.8 and each level 1; with enable false it gets 0 and the levels stay 1.
void GameParams::AudioVolumeParam::Apply() const {
  using enum XAudioComponent::VolumeLevel;
  AudioListener::SetVolume(enable ? volume : 0);
  XAudioComponent::SetVolumeLevelValue(Battle, battleVolume);
  XAudioComponent::SetVolumeLevelValue(Voice, voiceVolume);
  XAudioComponent::SetVolumeLevelValue(VoiceSpecial, voiceSpecialVolume);
  XAudioComponent::SetVolumeLevelValue(UI, UIVolume);
  XAudioComponent::SetVolumeLevelValue(Music, musicVolume);
}
