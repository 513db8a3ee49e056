/*
 * Runs one sound from enabling to its end. OnCreated prepares the source and sums the clip
 * weights, OnEnabled resets the state and may play at once, and OnEveryFrame ends a play that is
 * over or starts a delayed one. The flags played_ and ended_ carry the state between them, and
 * Stop is where the callback runs. The level volumes are shared by all instances.
 */
#include "audio/XAudioComponent.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "velto/core/Random.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

namespace {

// One entry for each VolumeLevel, in the order of the enum.
std::array volumes = {0.8f, 0.8f, 0.8f, 0.8f, 0.8f};

float& VolumeOf(XAudioComponent::VolumeLevel level) {
  const auto index = static_cast<std::size_t>(level);
  // A negative level turns into a huge index in the cast, so this one test refuses it too.
  Require(index < volumes.size(), "There is no volume level {0}", static_cast<int>(level));
  return volumes[index];
}

// Apart from the game's generator, so that what is heard cannot change a battle.
Random clipRandom;

}  // namespace

void XAudioComponent::ClipProperty::Describe(Class<ClipProperty>& c) {
  c.Field("clip", &ClipProperty::clip, Stored)
      .Field("category", &ClipProperty::category, Stored)
      .Field("weight", &ClipProperty::weight, Stored);
}

void XAudioComponent::Describe(Class<XAudioComponent>& c) {
  using Self = XAudioComponent;
  c.Base<ScriptBehaviour>()
      .Doc("One sound. Volume and mute apply when a play starts.")
      .StaticField("globalMute", &globalMute)
      .StaticField("globalVolume", &globalVolume)
      .Field("audioSource", &Self::audioSource)
      .Field("clips", &Self::clips, Stored)
      .Field("autoPlay", &Self::autoPlay)
      .Field("delaySecond", &Self::delaySecond)
      .Field("loop", &Self::loop)
      .Field("playSecond", &Self::playSecond)
      .Doc("How long a loop plays; 0 is until it is stopped.")
      .Field("autoDestroy", &Self::autoDestroy)
      .Field("autoDeactive", &Self::autoDeactive)
      .Field("category", &Self::category, Stored)
      .Field("useCategory", &Self::useCategory)
      .Field("volumeLevel", &Self::volumeLevel, Stored)
      .Field("id", &Self::id)
      .Property("finishCallback", nullptr,
                [](Self& sound, FinishCallback callback) { sound.finishCallback = callback; })
      .Doc("Gets `id`, once at the end of each play.")
      .Method("Play", &Self::Play)
      .Method("Stop", &Self::Stop)
      .Method("SetCategory(category)", &Self::SetCategory)
      .StaticMethod("SetVolumeLevelValue(level, value)", &SetVolumeLevelValue)
      .Doc("The levels are 0 battle, 1 voice, 2 UI, 3 music and 4 special voice.")
      .StaticMethod("GetVolumeLevelValue(level)", &GetVolumeLevelValue);
}

void XAudioComponent::SetVolumeLevelValue(VolumeLevel level, float value) {
  VolumeOf(level) = value;
}

float XAudioComponent::GetVolumeLevelValue(VolumeLevel level) { return VolumeOf(level); }

void XAudioComponent::OnCreated() {
  if (!audioSource) audioSource = &GetSceneObject().AddComponent<AudioSource>();
  audioSource->playOnCreation = false;
  audioSource->spatialBlend = 0;
  audioSource->Stop();  // a source that was enabled before this component has started by itself
  CalculateWeight();
}

void XAudioComponent::SetCategory(AudioCategory newCategory) {
  if (std::exchange(category, newCategory) != newCategory) CalculateWeight();
}

// Builds the running sums that DrawClip searches. Eligible weights 2, 0 and 3 give sums 2, 2 and
// 5: a draw of 0 or 1 finds the first clip, 2 to 4 the third, and the second is never reached.
void XAudioComponent::CalculateWeight() {
  totalWeight_ = 0;
  for (ClipProperty& entry : clips) {
    entry.accWeight = 0;
    if (!entry.clip) {
      entry.weight = 0;
      continue;
    }
    if (entry.category != AudioCategory::None) {
      useCategory = true;
      if (entry.category != category) continue;
    }
    // A negative weight counts as 0, and the upper bound keeps the sum from overflowing: with room
    // for 5 left, a weight of 10 adds 5.
    totalWeight_ += std::clamp(entry.weight, 0, std::numeric_limits<int>::max() - totalWeight_);
    entry.accWeight = totalWeight_;
  }
}

// When nothing is eligible every sum is 0, which exceeds no draw, and the result is null.
const XAudioComponent::ClipProperty* XAudioComponent::DrawClip() const {
  const int drawn = clipRandom.Range(0, totalWeight_);
  for (const ClipProperty& entry : clips) {
    if (entry.accWeight > drawn && entry.clip) return &entry;
  }
  return nullptr;
}

void XAudioComponent::Play() {
  if (!audioSource) return;
  if (const ClipProperty* entry = DrawClip()) {
    audioSource->SetClip(entry->clip.Get());
    audioSource->SetLooping(loop);
    audioSource->SetVolume(volumeAdjust * (globalVolume * VolumeOf(volumeLevel)));
    if (!globalMute) audioSource->Play();
  }
  // A muted play, or one with no clip, counts as started too. With the source silent, the next
  // OnEveryFrame ends it and the callback still comes.
  played_ = true;
  ended_ = false;
}

void XAudioComponent::Stop() {
  // Set before anything else happens, so a Stop made from within this one does not report the end
  // again.
  const bool hadEnded = std::exchange(ended_, true);
  if (IsSounding()) audioSource->Stop();
  if (autoDestroy) {
    Destroy(&GetSceneObject());
  } else if (autoDeactive) {
    GetSceneObject().SetActive(false);
  }
  // Comes last, so with autoDeactive a callback that calls Restart finds the object inactive and
  // activates it anew.
  if (!hadEnded) finishCallback(id);
}

void XAudioComponent::Restart() {
  if (!GetSceneObject().IsActiveSelf()) {
    GetSceneObject().SetActive(true);
  } else if (ended_ && IsActiveAndEnabled()) {
    // An object that stayed active gets no enabling from the scene, so the reset is called
    // directly. A play that has not ended is left alone.
    OnEnabled();
  }
}

void XAudioComponent::OnEnabled() {
  if (audioSource) audioSource->SetEnabled(true);
  elapseTime_ = 0;
  played_ = false;
  ended_ = false;
  volumeAdjust = 1;
  if (autoPlay && delaySecond == 0) Play();
}

bool XAudioComponent::IsPlayOver() const {
  return (loop && playSecond != 0 && elapseTime_ >= playSecond) || !IsSounding();
}

void XAudioComponent::OnEveryFrame() {
  if (played_ && !ended_ && IsPlayOver()) Stop();
  // Stop leaves played_ set, so a finished play does not start again here; OnEnabled is what
  // clears it.
  if (autoPlay && !played_ && elapseTime_ >= delaySecond && IsActiveAndEnabled()) {
    Play();
    // Makes playSecond count from the start of the sound: a delay of 2 and a playSecond of 3 end a
    // loop about 5 seconds after enabling.
    elapseTime_ = 0;
  }
  elapseTime_ += Time::GetDeltaTime();
}
