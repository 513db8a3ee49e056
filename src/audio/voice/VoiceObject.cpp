/*
 * Registers the voice message record, so that scripts can create one and reach its file id, length
 * and text by name.
 */
#include "audio/voice/VoiceObject.h"

using namespace velto;

void VoiceObject::Describe(Class<VoiceObject>& c) {
  c.Doc("A finished voice message.")
      .Constructor<>()
      .Field("url", &VoiceObject::url, Script)
      .Doc("The file id under which the voice service keeps it; others play it with this.")
      .Field("time", &VoiceObject::time, Script)
      .Doc("Its length in milliseconds, in whole seconds.")
      .Field("content", &VoiceObject::content, Script)
      .Doc("What speech to text heard.");
}
