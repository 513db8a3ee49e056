#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "velto/core/Callback.h"
#include "velto/scene/Transform.h"

class XAudioComponent;

// The sounds that scripts have registered, played by id or by define name.
class XAudioManager final : public velto::Shared {
 public:
  using FinishCallback = velto::Callback<void(int)>;

  static void Describe(velto::Class<XAudioManager>& c);

  static XAudioManager& Instance();

  // Forgets every sound and destroys every instance, with no callback.
  static void Initialize();

  // A `cache` sound reuses one instance. A taken id or name is an Error, and changes nothing.
  static void RegisterConfig(int id, std::string define, std::string resPath, bool cache);

  // The callback gets the id when the play has ended, and nothing if the sound cannot be played.
  static void Play(const std::string& define, FinishCallback callback = {});
  static void Play(int id, FinishCallback callback = {});

  // The plays end in the next frame. One that is still loading or delayed is missed.
  static void Stop(int id);

  // The parent of every instance, for the shared manager and any other.
  static inline velto::Handle<velto::Transform> objectContainer;

 private:
  struct XAudioConfig {
    std::string define;
    int id;
    std::string res;
    bool cache;
    velto::Handle<XAudioComponent> audio;
  };
  using Config = std::shared_ptr<XAudioConfig>;

  static void Play(const Config& config, FinishCallback callback);
  static void PlayAudio(XAudioConfig& config, velto::SceneObject* soundTemplate,
                        FinishCallback callback);

  std::unordered_map<std::string, Config> defineMap_;
  std::unordered_map<int, Config> idMap_;
};
