#pragma once

#include "velto/scene/Component.h"

namespace velto {

// Keeps a list for each frame hook of just the components that have it, and calls them: by class
// order, then in the order in which they joined. One that joins during a pass waits for the next.
class HookScheduler {
 public:
  // Puts the component on the lists that its state calls for, and takes it off the others.
  static void Update(Component& component);

  static void RunFirstFrame();
  static void RunPhysicsStep();
  static void RunEveryFrame();
  static void RunLateFrame();
  // Calls `beforeEach` before each component. Without the scene view no component is listed.
  static void RunDrawSceneView(void (*beforeEach)());

 private:
  class List;

  static List& GetList(Hook hook);
};

}  // namespace velto
