/*
 * Registers the audio classes that scripts can use, in a single call.
 */
#include "velto/audio/AudioClasses.h"

#include "velto/audio/AudioListener.h"
#include "velto/audio/AudioSource.h"
#include "velto/core/ClassList.h"

namespace velto {

void AddAudioClasses(ClassList& list) { list.Script<AudioClip, AudioSource, AudioListener>(); }

}  // namespace velto
