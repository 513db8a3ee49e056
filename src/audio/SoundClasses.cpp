#include "audio/SoundClasses.h"

#include "audio/UISound.h"
#include "audio/XAudioComponent.h"
#include "audio/XAudioManager.h"

void AddSoundClasses(velto::ClassList& list) {
  list.Script<XAudioComponent, XAudioManager, XAudio>().Stored<UISound>();
}
