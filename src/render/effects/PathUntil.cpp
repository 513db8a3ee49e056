#include "render/effects/PathUntil.h"

#include "velto/scene/Time.h"

using namespace velto;

void PathUntil::Describe(Class<PathUntil>& c) {
  c.Base<ScriptBehaviour>().Method("StartPath(source, target, duration, callback)",
                                   &PathUntil::StartPath);
}

int PathUntil::GetEffectId() const {
  const auto* effect = GetComponent<XEffectComponent>();
  return effect ? effect->gid : 0;
}

void PathUntil::StartPath(Vector3 source, Vector3 target, float duration,
                          Callback<bool()> callback) {
  srcPos = source;
  dstPos = target;
  durtionTime = duration;
  hitCallback = std::move(callback);
  elapseTime = 0;
  isStartPath = true;
  effectId_ = GetEffectId();
}

void PathUntil::OnEveryFrame() {
  if (!isStartPath) return;
  if (GetEffectId() != effectId_) {
    isStartPath = false;
    hitCallback = nullptr;
    return;
  }
  elapseTime += Time::GetDeltaTime();
  const float progress = elapseTime < durtionTime ? elapseTime / durtionTime : 1;
  GetTransform().SetPosition(Lerp(srcPos, dstPos, progress));
  if (progress >= 1) Arrive();
}

void PathUntil::Arrive() {
  isStartPath = false;
  const int arrived = effectId_;
  // Either callback may end this play and begin the next, which must be left alone.
  const auto isTakenOver = [&] {
    return !IsAlive() || (GetEffectId() != arrived && GetEffectId() != 0);
  };
  if (!std::exchange(hitCallback, nullptr)() || isTakenOver()) return;
  if (auto* effect = GetComponent<XEffectComponent>()) effect->Stop();
  if (isTakenOver()) return;
  GetTransform().SetPosition({0, 0, 0});
  // At once, or a play that begins in this frame would find a doomed mover on the object.
  DestroyImmediate(this);
}
