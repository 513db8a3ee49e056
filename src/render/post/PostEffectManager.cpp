#include "render/post/PostEffectManager.h"

#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

constexpr float kFirstStrength = 0.1f;

}  // namespace

void PostEffectManager::Describe(Class<PostEffectManager>& c) { c.Base<ScriptBehaviour>(); }

PostEffectManager& PostEffectManager::Instance() {
  static Handle<PostEffectManager> instance;
  if (!instance) {
    SceneObject& holder = SceneObject::Create("PostEffectManager");
    holder.KeepAcrossLoads();
    instance = &holder.AddComponent<PostEffectManager>();
  }
  return *instance;
}

void PostEffectManager::StartBlur(Vector3 position, float distance, float strength, int steps) {
  _isRadialEnable = true;
  wp = position;
  SampleDist = distance;
  SampleStrength = _startSampleStrength = kFirstStrength;
  _destSampleStrength = strength;
  _fixedFrameCount = 0;
  _blurFrame = steps;
}

void PostEffectManager::OnPhysicsStep() {
  if (_blurFrame < 1 || !_isRadialEnable) return;
  if (_fixedFrameCount > _blurFrame) {
    _startSampleStrength = SampleStrength;
    _destSampleStrength = 0;
    _fixedFrameCount = 0;
  } else {
    SampleStrength += (_destSampleStrength - _startSampleStrength) / static_cast<float>(_blurFrame);
    _isRadialEnable = SampleStrength > 0;
  }
  ++_fixedFrameCount;
}
