/*
 * Runs the clock of one light and registers it with DynamicPointLightManager while it plays.
 * Lifetime advances in Sim, which gets the game time every frame or, in SimMode, ticks from
 * outside. Play and Stop act only when they change IsPlaying, so repeated calls do nothing.
 */
#include "render/lighting/DynamicPointLightInstance.h"

#include <cmath>
#include <utility>

#include "render/lighting/DynamicPointLightManager.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

using namespace velto;

void DynamicPointLightInstance::Describe(Class<DynamicPointLightInstance>& c) {
  using Self = DynamicPointLightInstance;
  c.Base<ScriptBehaviour>()
      .Field("Intensity", &Self::Intensity, Stored)
      .Field("IntensityMultiplier", &Self::IntensityMultiplier, Stored)
      .Field("IntensityFallOffDistance", &Self::IntensityFallOffDistance, Stored)
      .Field("Gradient", &Self::Gradient, Stored)
      .Field("CycleTime", &Self::CycleTime, Stored)
      .Field("AutoPlay", &Self::AutoPlay, Stored)
      .Field("OneShot", &Self::OneShot, Stored)
      .Field("SimMode", &Self::SimMode, Stored);
}

void DynamicPointLightInstance::Play() {
  if (std::exchange(IsPlaying, true)) return;
  Reset();
  if (auto* manager = DynamicPointLightManager::Instance()) manager->Register(*this);
}

void DynamicPointLightInstance::Stop() {
  // Destroying a one-shot light runs OnDestroyed, which calls Stop again; the flag is already
  // cleared, so that call ends here.
  if (!std::exchange(IsPlaying, false)) return;
  Reset();
  // Lights also stop while the scene is being cleared, which is no time to make a manager.
  if (DynamicPointLightManager::IsInitialized()) {
    DynamicPointLightManager::Instance()->DeRegister(*this);
  }
  if (OneShot) Destroy(&GetSceneObject());
}

void DynamicPointLightInstance::Reset() { Lifetime = previousTick_ = 0; }

void DynamicPointLightInstance::EnableSimMode(bool enable) {
  if (!enable) return Stop();
  SimMode = true;
  // Makes Play start over even for a light that is already playing.
  IsPlaying = false;
  Play();
}

void DynamicPointLightInstance::Sim(float tick) {
  if (!IsPlaying) return;
  // The first step only records the tick: with ticks 12.0 and 12.5, Lifetime is 0 and then 0.5.
  if (previousTick_ != 0) Lifetime += tick - previousTick_;
  previousTick_ = tick;
  if (OneShot && Lifetime > CycleTime) Stop();
}

void DynamicPointLightInstance::OnEnabled() {
  if (!AutoPlay) return;
  // Play returns at once for a light already playing, so the clock is reset here.
  Reset();
  Play();
}

void DynamicPointLightInstance::OnEveryFrame() {
  if (!SimMode) Sim(Time::GetTime());
}
