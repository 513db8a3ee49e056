/*
 * Adds up frame times and deactivates the object once they reach time, which at 0 happens in the
 * first frame.
 */
#include "battle/presentation/LifeComponent.h"

#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

void LifeComponent::Describe(Class<LifeComponent>& c) {
  using Self = LifeComponent;
  c.Base<ScriptBehaviour>().Field("time", &Self::time, Stored);
}

void LifeComponent::OnEveryFrame() {
  elapse_ += Time::GetDeltaTime();
  if (elapse_ >= time) GetSceneObject().SetActive(false);
}
