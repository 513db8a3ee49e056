#pragma once

#include <vector>

#include "velto/audio/AudioSource.h"
#include "velto/core/Callback.h"
#include "velto/core/Enum.h"

// One sound: it draws a clip by weight, plays it at its level's volume and, when the source falls
// silent, destroys or deactivates its object and reports its id. Activating it plays it again.
//
// Volume, mute and `volumeAdjust` apply when a play starts, and never to one that is under way.
class XAudioComponent : public velto::ScriptBehaviour {
 public:
  // A fighter's voice and build.
  enum class AudioCategory {
    None,
    MaleNormal,
    FemaleNormal,
    MaleLight,
    FemaleLight,
    MaleHeavy,
    FemaleHeavy,
    MaleSuperHeavy,
    FemaleSuperHeavy
  };
  enum class VolumeLevel { Battle, Voice, UI, Music, VoiceSpecial };

  struct ClipProperty {
    static void Describe(velto::Class<ClipProperty>& c);

    velto::Ref<velto::AudioClip> clip;
    AudioCategory category = AudioCategory::None;  // None fits every instance
    int weight = 1;
    int accWeight = 0;  // the sum of the eligible weights up to here; 0 when not eligible
  };

  using FinishCallback = velto::Callback<void(int)>;

  static void Describe(velto::Class<XAudioComponent>& c);

  static void SetVolumeLevelValue(VolumeLevel level, float value);
  static float GetVolumeLevelValue(VolumeLevel level);

  void Play();
  // Ends the play. The callback comes once for each play, however often this is called.
  void Stop();
  void SetCategory(AudioCategory newCategory);

  bool IsSounding() const { return audioSource && audioSource->IsPlaying(); }
  // Also in the frame in which its source has fallen silent, before the callback has come.
  bool IsInPlay() const { return IsSounding() || (played_ && !ended_ && IsActiveAndEnabled()); }
  bool HasEnded() const { return ended_; }
  // Plays again as if the object had just been activated, also when it stayed active.
  void Restart();

  void OnCreated() override;
  void OnEnabled() override;
  void OnEveryFrame() override;

  static inline bool globalMute = false;
  static inline float globalVolume = 1;

  velto::Handle<velto::AudioSource> audioSource;
  std::vector<ClipProperty> clips;
  bool autoPlay = true;
  float delaySecond = 0;
  bool loop = false;
  float playSecond = 0;  // how long a loop plays; 0 is until it is stopped
  bool autoDestroy = false;
  bool autoDeactive = true;
  AudioCategory category = AudioCategory::None;
  bool useCategory = false;
  VolumeLevel volumeLevel = VolumeLevel::Battle;
  float volumeAdjust = 1;  // back to 1 at every enabling
  int id = 0;
  FinishCallback finishCallback;

 private:
  void CalculateWeight();
  const ClipProperty* DrawClip() const;
  bool IsPlayOver() const;

  float elapseTime_ = 0;
  bool played_ = false;
  bool ended_ = false;
  int totalWeight_ = 0;
};

class XAudio : public XAudioComponent {};

VELTO_ENUM(XAudioComponent::AudioCategory, None, MaleNormal, FemaleNormal, MaleLight, FemaleLight,
           MaleHeavy, FemaleHeavy, MaleSuperHeavy, FemaleSuperHeavy);
VELTO_ENUM(XAudioComponent::VolumeLevel, Battle, Voice, UI, Music, VoiceSpecial);
