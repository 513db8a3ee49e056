/*
 * Gives shown characters their bone anchors from AliveData, and starts the sounds of animation
 * events as children of the model, so that a sound moves with it.
 */
#include "battle/characters/ShownCharacter.h"

#include "battle/characters/AliveDataComponent.h"
#include "velto/animation/AnimationEvent.h"

using namespace velto;

void ShownCharacter::TakeAnchors() {
  const auto* data = GetComponent<AliveData>();
  if (!data) return Log::Error("Can't find AliveData Component in HeroComponentBase");
  nogPoint = data->nogPoint;
}

SceneObject* ShownCharacter::StartSound(const AnimationEvent& event) {
  const Ref<SceneObject> source = Cast<SceneObject>(event.objectParameter);
  if (!source || !source->IsTemplate() || IsDoomed()) return nullptr;
  Transform& model = GetTransform();
  SceneObject& instance = Instantiate(*source, model.GetPosition(), model.GetRotation());
  // The new object may already be dead when Instantiate returns, so this comes before any use of
  // it.
  if (!instance.IsAlive()) return nullptr;
  instance.GetTransform().SetParent(&model);
  auto* sound = instance.GetComponent<XAudioComponent>();
  if (!sound) return nullptr;
  sound->autoDestroy = true;
  return &instance;
}
