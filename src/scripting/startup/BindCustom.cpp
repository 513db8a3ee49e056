/*
 * Builds the list of the framework's own classes by passing one list through the Add function of
 * each area, from the scripting core to the platform. The list is built on the first call and
 * kept, and GetAllClasses copies it in after the lists of BindVelto and BindVeltoUI.
 */
#include "scripting/startup/BindCustom.h"

#include "audio/SoundClasses.h"
#include "battle/animation/BattleAnimationClasses.h"
#include "battle/camera/CameraClasses.h"
#include "battle/collision/CollisionClasses.h"
#include "battle/controls/ControlClasses.h"
#include "battle/data/BattleDataClasses.h"
#include "battle/fighter/FighterClasses.h"
#include "battle/presentation/PresentationClasses.h"
#include "battle/projectile/ProjectileClasses.h"
#include "battle/stage/StageClasses.h"
#include "character/CharacterClasses.h"
#include "debug/DebugClasses.h"
#include "net/NetClasses.h"
#include "platform/PlatformClasses.h"
#include "render/animators/MaterialAnimatorClasses.h"
#include "render/effects/EffectClasses.h"
#include "render/lighting/RenderSettingsClasses.h"
#include "render/post/PostClasses.h"
#include "render/quality/QualityClasses.h"
#include "resources/ResourceClasses.h"
#include "scripting/bridge/BridgeClasses.h"
#include "scripting/core/ScriptingCoreClasses.h"
#include "scripting/maps/MapClasses.h"
#include "scripting/startup/StartupClasses.h"
#include "ui/chart/ChartClasses.h"
#include "ui/effects/EffectClasses.h"
#include "ui/gesture/GestureClasses.h"
#include "ui/input/InputClasses.h"
#include "ui/layers/LayerClasses.h"
#include "ui/list/ListClasses.h"
#include "ui/placement/PlacementClasses.h"
#include "ui/scroll/ScrollClasses.h"
#include "ui/text/TextClasses.h"
#include "ui/transitions/TransitionClasses.h"
#include "ui/tween/TweenClasses.h"
#include "velto/lua/LuaClasses.h"

const velto::ClassList& BindCustom::GetBindList() {
  // A static local is set up once, even if several threads arrive together, so the classes are not
  // added twice and the returned reference stays good until the program ends.
  static const velto::ClassList classes = [] {
    velto::ClassList list;
    // The order of these calls is the order of the list, and in the end the order in which Lua
    // gets the classes, so a new area should be placed with care.
    AddScriptingCoreClasses(list);
    AddBridgeClasses(list);
    AddStartupClasses(list);
    AddResourceClasses(list);
    AddNetClasses(list);
    AddBattleDataClasses(list);
    AddRenderSettingsClasses(list);
    AddQualityClasses(list);
    AddPostClasses(list);
    AddMapClasses(list);
    AddStageClasses(list);
    AddPresentationClasses(list);
    // The effects of the render folder. Those of the interface are added further down by
    // AddUIEffectClasses, and both headers are called EffectClasses.h, so the folder in the
    // include tells them apart.
    AddEffectClasses(list);
    AddMaterialAnimatorClasses(list);
    AddTweenClasses(list);
    AddTextClasses(list);
    AddInputClasses(list);
    AddGestureClasses(list);
    AddListClasses(list);
    AddScrollClasses(list);
    AddPlacementClasses(list);
    AddLayerClasses(list);
    AddTransitionClasses(list);
    AddUIEffectClasses(list);
    AddChartClasses(list);
    AddCollisionClasses(list);
    AddProjectileClasses(list);
    AddBattleAnimationClasses(list);
    AddFighterClasses(list);
    AddCharacterClasses(list);
    AddCameraClasses(list);
    AddControlClasses(list);
    AddSoundClasses(list);
    AddDebugClasses(list);
    AddPlatformClasses(list);

    // Last in this list, and as this list is appended last, also last of everything that Lua gets.
    velto::lua::AddLanguageClasses(list);
    return list;
  }();
  return classes;
}
