/*
 * Adds the eight sound classes to the caller's list in one chain, five of them through Script and
 * three through Stored.
 */
#include "audio/SoundClasses.h"

#include "audio/UISound.h"
#include "audio/XAudioComponent.h"
#include "audio/XAudioManager.h"
#include "audio/voice/ParloAgent.h"
#include "audio/voice/ParloRealtimeAgent.h"
#include "audio/voice/VoiceAgent.h"
#include "audio/voice/VoiceObject.h"

void AddSoundClasses(velto::ClassList& list) {
  list.Script<XAudioComponent, XAudioManager, XAudio, VoiceObject, VoiceAgent>()
      .Stored<UISound, ParloAgent, ParloRealtimeAgent>();
}
