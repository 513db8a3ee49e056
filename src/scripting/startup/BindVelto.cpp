/*
 * Builds the list of the engine's classes, area by area, on the first call and returns the same
 * list afterwards. GetAllClasses starts from a copy of it, so these classes come before the
 * others.
 */
#include "scripting/startup/BindVelto.h"

#include "velto/animation/AnimationClasses.h"
#include "velto/assets/AssetClasses.h"
#include "velto/audio/AudioClasses.h"
#include "velto/core/CoreClasses.h"
#include "velto/device/DeviceClasses.h"
#include "velto/graphics/GraphicsClasses.h"
#include "velto/lua/LuaClasses.h"
#include "velto/particles/ParticleClasses.h"
#include "velto/physics/PhysicsClasses.h"
#include "velto/scene/SceneClasses.h"
#include "velto/ui/UIClasses.h"
#include "velto/web/WebClasses.h"

const velto::ClassList& BindVelto::GetBindList() {
  static const velto::ClassList classes = [] {
    velto::ClassList list;
    // Scene classes lead the list, and so they are the first that Lua gets.
    velto::AddSceneClasses(list);
    velto::AddCoreClasses(list);
    velto::AddAssetClasses(list);
    velto::AddDeviceClasses(list);
    velto::AddGraphicsClasses(list);
    velto::AddCanvasClasses(list);
    velto::AddAudioClasses(list);
    velto::AddWebClasses(list);
    velto::AddPhysicsClasses(list);
    // Distinct from AddLanguageClasses of the same namespace, which BindCustom adds at the end of
    // its own list.
    velto::lua::AddLuaClasses(list);
    velto::AddAnimationClasses(list);
    velto::AddParticleClasses(list);
    return list;
  }();
  return classes;
}
