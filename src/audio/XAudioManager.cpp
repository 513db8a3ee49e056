/*
 * Keeps the registered sounds and turns a request into a playing instance. Name and id lead to the
 * same shared record; its cached instance is restarted if it is free, and otherwise the template
 * is loaded and PlayAudio clones it under objectContainer. The maps own the records and a pending
 * load holds only a weak reference. Stop searches the children of the container instead of the
 * records, so it also reaches instances that are not cached.
 */
#include "audio/XAudioManager.h"

#include "audio/XAudioComponent.h"
#include "resources/XRes.h"
#include "scripting/core/GLog.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

std::vector<SceneObject*> ListInstances() {
  // Without a container, Stop and Initialize find nothing to act on.
  if (!XAudioManager::objectContainer) return {};
  return XAudioManager::objectContainer->GetSceneObject().GetChildren();
}

// Lets an instance that the registry no longer reuses go when its play is over.
void Retire(XAudioComponent& sound) {
  sound.autoDestroy = true;
  // A sound under way destroys itself through autoDestroy when it stops. One that has ended or is
  // inactive has no such stop ahead, so it goes now.
  if (sound.HasEnded() || !sound.GetSceneObject().IsActiveSelf()) Destroy(&sound.GetSceneObject());
}

}  // namespace

void XAudioManager::Describe(Class<XAudioManager>& c) {
  c.Doc("The sounds that scripts have registered, played by id or by define name.")
      .Constructor<>()
      .StaticProperty("Instance", &Instance)
      .Property(
          "objectContainer", [](XAudioManager&) { return objectContainer.Get(); },
          [](XAudioManager&, Transform* container) { objectContainer = container; })
      .StaticField("objectContainer", &objectContainer)
      .StaticMethod("RegisterConfig(id, define, resPath, cache)", &RegisterConfig)
      .StaticMethod("Play(id, callback)",
                    [](int id, FinishCallback callback) { Play(id, callback); })
      .StaticMethod(
          "Play(define, callback)",
          [](const std::string& define, FinishCallback callback) { Play(define, callback); })
      .StaticMethod("Stop(id)", &Stop);
}

XAudioManager& XAudioManager::Instance() {
  // The reference is allocated once and not deleted, so the manager outlives the destruction of
  // static objects at exit.
  static const auto& instance = *new Ref<XAudioManager>(Make<XAudioManager>());
  return *instance;
}

void XAudioManager::Initialize() {
  Instance().defineMap_.clear();
  Instance().idMap_.clear();
  for (SceneObject* instance : ListInstances()) Destroy(instance);
}

void XAudioManager::RegisterConfig(int id, std::string define, std::string resPath, bool cache) {
  XAudioManager& self = Instance();
  Require(!self.idMap_.contains(id), "The sound id {0} is already registered", id);
  Require(!self.defineMap_.contains(define), "The sound name {0} is already registered", define);
  // Both maps share this one record, so an instance cached by a play by name is also found by id.
  // The name is copied here because it is moved into the map below.
  const Config config(new XAudioConfig{define, id, std::move(resPath), cache, {}});
  self.idMap_.emplace(id, config);
  self.defineMap_.emplace(std::move(define), config);
}

void XAudioManager::Play(const std::string& define, FinishCallback callback) {
  const auto found = Instance().defineMap_.find(define);
  if (found == Instance().defineMap_.end()) {
    GLog::LogError("[XAudioManager.Play]: Can't find define({0}) audio config!", define);
    return;
  }
  Play(found->second, callback);
}

void XAudioManager::Play(int id, FinishCallback callback) {
  const auto found = Instance().idMap_.find(id);
  if (found == Instance().idMap_.end()) {
    GLog::LogError("[XAudioManager.Play]: Can't find id({0}) audio config!", id);
    return;
  }
  Play(found->second, callback);
}

void XAudioManager::Play(const Config& config, FinishCallback callback) {
  if (XAudioComponent* cached = Live(config->audio)) {
    // An instance still in play is not cut off. It is retired and keeps its own callback, while a
    // new one is loaded to play over it.
    if (!cached->IsInPlay() && !cached->autoDestroy) {
      // Set before Restart, which may start the play at once. An empty callback leaves the earlier
      // one in place.
      if (callback) cached->finishCallback = callback;
      cached->Restart();
      return;
    }
    Retire(*cached);
  }
  // A load that outlives Initialize finds its record gone, and plays nothing.
  XRes::LoadAsync<SceneObject>(config->res,
                               [record = std::weak_ptr(config), callback](Ref<SceneObject> loaded) {
                                 if (const Config current = record.lock())
                                   PlayAudio(*current, loaded.Get(), callback);
                               });
}

void XAudioManager::PlayAudio(XAudioConfig& config, SceneObject* soundTemplate,
                              FinishCallback callback) {
  if (!soundTemplate) {
    GLog::LogError("[XAudioManager.PlayAudio]: {0} Can't Load!", config.res);
    return;
  }
  SceneObject& instance = Instantiate(*soundTemplate);
  if (!instance.IsAlive()) return;
  instance.GetTransform().SetParent(objectContainer.Get(), true);
  // Activation may already start the play. The id and callback below are still in time, because
  // the component ends a play by itself only in OnEveryFrame.
  instance.SetActive(true);

  auto* sound = instance.GetComponent<XAudioComponent>();
  if (!sound) {
    GLog::LogError("[XAudioManager.PlayAudio]: {0} Missing XAuido Component!", config.res);
    Destroy(&instance);
    return;
  }
  if (config.cache) {
    // Two requests can both be loading before any instance is cached. The second to arrive finds
    // the first one's instance here and retires it.
    if (config.audio) Retire(*config.audio);
    config.audio = sound;
  }
  sound->autoDestroy = !config.cache;
  sound->id = config.id;
  sound->finishCallback = callback;
}

void XAudioManager::Stop(int id) {
  for (SceneObject* instance : ListInstances()) {
    const auto* sound = instance->GetComponent<XAudioComponent>();
    if (!instance->IsActiveSelf() || !sound || sound->id != id) continue;
    // Silences only the source. The component's next OnEveryFrame notices this, ends the play and
    // runs the callback.
    if (sound->audioSource) sound->audioSource->Stop();
  }
}
