/*
 * Gives scene tests a journal, a component that writes to it and a frame loop stepped by hand.
 * Probes and tests append to one shared list, which is emptied before each test, so an expectation
 * compares the exact order of calls. Errors left in the log at the end fail the test, so a test
 * that provokes one has to take it out first.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "velto/scene/FrameLoop.h"
#include "velto/scene/Scene.h"
#include "velto/scene/Time.h"

namespace velto {

inline std::vector<std::string> journal;

// Writes each of its hooks into the journal, and lets a test act inside them.
class Probe : public ScriptBehaviour {
 public:
  static void Describe(Class<Probe>& c) { c.Base<ScriptBehaviour>(); }

  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnFirstFrame() override { Note("first"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnEveryFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }

  std::function<void(const std::string& hook)> during;

 private:
  void Note(const std::string& hook) {
    // The entry goes in before the callback runs, so whatever the callback sets off is listed
    // after the hook that caused it.
    journal.push_back(GetName() + " " + hook);
    if (during) during(hook);
  }
};

// A bare frame loop whose frames are one physics step long.
class SceneFixture : public testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  void TearDown() override {
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    // A callback may hold references to locals of the test body, which has returned by now, while
    // a probe destroyed later would still run its hooks.
    for (Probe* probe : Scene::FindAll<Probe>(true)) probe->during = nullptr;
  }

  void Frames(int count) {
    while (count-- > 0) loop.Step(0.02f);
  }
  static std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
  static Probe& AddProbe(const char* name, Component* parent = nullptr) {
    return SceneObject::Create(name, parent ? &parent->GetTransform() : nullptr)
        .AddComponent<Probe>();
  }

  LogCapture log;
  FrameLoop loop;
};

}  // namespace velto
