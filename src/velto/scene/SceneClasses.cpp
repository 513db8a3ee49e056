/*
 * Passes the scene's classes to the given list as template arguments in one chain of Script calls;
 * a new class joins by being named there.
 */
#include "velto/scene/SceneClasses.h"

#include "velto/core/ClassList.h"
#include "velto/scene/Application.h"
#include "velto/scene/LayerMask.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"

namespace velto {

void AddSceneClasses(ClassList& list) {
  list.Script<Object, Component, Behaviour, ScriptBehaviour, SceneObject, Transform, Space>()
      .Script<Waitable, RunningTask, Time, LayerMask>()
      .Script<Application, RuntimePlatform, NetworkReachability>();
}

}  // namespace velto
