#include "velto/EngineModules.h"

#include <memory>

#include "velto/animation/AnimationModule.h"
#include "velto/assets/AssetsModule.h"
#include "velto/audio/AudioModule.h"
#include "velto/device/DeviceModule.h"
#include "velto/graphics/GraphicsModule.h"
#include "velto/graphics/SceneViewModule.h"
#include "velto/overlay/OverlayModule.h"
#include "velto/particles/ParticleModule.h"
#include "velto/physics/PhysicsModule.h"
#include "velto/scene/FrameLoop.h"
#include "velto/tween/Tweens.h"
#include "velto/ui/UIModule.h"
#include "velto/web/WebModule.h"

namespace velto {

void AddEngineModules([[maybe_unused]] FrameLoop& loop) {
  // What the others stand on, and so the last to go: the window and the drawing context.
  loop.Add(std::make_unique<DeviceModule>());
  loop.Add(std::make_unique<GraphicsModule>());

  // Content.
  loop.Add(std::make_unique<AssetsModule>());
  loop.Add(std::make_unique<WebModule>());

  // The world.
  loop.Add(std::make_unique<PhysicsModule>());
  loop.Add(std::make_unique<Tweens>());
  loop.Add(std::make_unique<AnimationModule>());
  loop.Add(std::make_unique<ParticleModule>());

  // What is seen and heard of it.
  loop.Add(std::make_unique<ui::UIModule>());
  loop.Add(std::make_unique<SceneViewModule>());
  loop.Add(std::make_unique<OverlayModule>());
  loop.Add(std::make_unique<AudioModule>());
}

void AddContentModules(FrameLoop& loop) {
  loop.Add(std::make_unique<GraphicsModule>());
  loop.Add(std::make_unique<AssetsModule>());
  loop.Add(std::make_unique<AnimationModule>());
  loop.Add(std::make_unique<ui::UIModule>());
  loop.Add(std::make_unique<AudioModule>());
}

}  // namespace velto
