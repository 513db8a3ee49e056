/*
 * Gives the animation tests one log in which clip events and state changes appear in the order
 * they happened. A clip event calls the Listener on the animated object, and StateSpy, attached to
 * controller states, writes to that same Listener with a plus for entering and a minus for
 * leaving. The fixture registers both classes so that templates and controllers can name them.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "support/TestFiles.h"
#include "velto/animation/Animator.h"
#include "velto/assets/Resources.h"
#include "velto/core/ClassList.h"
#include "velto/scene/SceneObject.h"

namespace velto {

// Writes down the events called "Note", and the state calls of StateSpy.
class Listener : public ScriptBehaviour {
 public:
  static void Describe(Class<Listener>& c) {
    c.Base<ScriptBehaviour>().Name("Listener").Message("Note", &Listener::Note);
  }

  // The Ref keeps the event alive after the call, so a test can read it later. `react` runs last
  // because it may read `heard` and `last`, step the animator or destroy it. State calls don't
  // trigger it.
  void Note(AnimationEvent& event) {
    heard.push_back(event.stringParameter);
    last = &event;
    if (react) react(event.stringParameter);
  }
  // Empties the log, so each call returns just what was heard since the one before.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  Ref<AnimationEvent> last;
  std::function<void(const std::string&)> react;
};

class StateSpy : public StateMachineBehaviour {
 public:
  static void Describe(Class<StateSpy>& c) {
    c.Base<StateMachineBehaviour>().Name("StateSpy").Field("label", &StateSpy::label_);
  }

  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    Say(animator, "+");
  }
  void OnStateExit(Animator& animator, const AnimatorStateInfo&, int) override {
    Say(animator, "-");
  }

 private:
  // The Listener is looked up on the first call and then kept, so the animated object needs one
  // before any state is entered.
  void Say(Animator& animator, const char* sign) {
    if (!listener_) listener_ = animator.GetComponent<Listener>();
    listener_->heard.push_back(sign + label_);
  }

  std::string label_;
  Handle<Listener> listener_;
};

class AnimationFixture : public EngineTest {
 protected:
  // Registration has to happen before a resource that names these classes is loaded.
  AnimationFixture() { ClassList().Stored<Listener, StateSpy>().Register(); }

  static SceneObject& Spawn(std::string_view path) {
    return Instantiate(*Resources::Load<SceneObject>(path));
  }
};

// Compares by distance, within 0.002, so rounding from blending or rotation doesn't fail a pose.
MATCHER_P(IsNear, expected,
          testing::PrintToString(std::vector{expected.x, expected.y, expected.z})) {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
  return Distance(arg, expected) < 2e-3f;
}

}  // namespace velto
