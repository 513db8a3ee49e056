#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "velto/core/Callback.h"
#include "velto/core/Handle.h"
#include "velto/scene/Task.h"

namespace velto {
class BoxCollider;
}

// The scripts' facade over the application.
class BasicTool {
 public:
  static void Describe(velto::Class<BasicTool>& c);

  static std::string GetVersion();
  static int GetVersionCode();
  static std::string GetVersionIdentifier();
  // An empty text changes nothing.
  static void SetVersionRequestForce(std::string force);

  // From a million on, both count in 万 (ten thousands) and then in 亿 (hundred millions).
  static std::string MoneyFormat(float number);
  static std::string NumberFormat(float number);

  // The millisecond within the current second.
  static int GetSystemTime();
  static std::string GetSystemTimeString();

  static void OpenAudio(bool open);
  static bool GetAudio();

  // The one handler of the Escape key, which is a phone's back key.
  static void RegisterEscapeHandler(velto::Callback<void()> handler);
  static void HandleEscape();

  // Does nothing off Android and iPhone.
  static void KillApplication();
  // Moves the boot screen's bar, if there is one.
  static void BootProgress(float fraction, std::string_view info);
  static void SetCrashFilter(std::string_view filter);

  // True while there is no battle camera.
  static bool GetIsPVP();
  // These three do nothing without one. `thePriority` multiplies the preset's yaw.
  static void AddCameraModifierForCharge(bool isPvp, int theModNum, std::string_view theName,
                                         int thePriority, float loopDuration);
  static void RemoveCameraModifier(std::string_view name);
  static void SetAnimationFollow(float fMinHeight, float fMaxHeight);

  // What takes a touch before the attack and block buttons.
  static std::vector<velto::Handle<velto::BoxCollider>> priorityColliders;

  // On the shared task runner.
  static velto::Ref<velto::RunningTask> StartCoroutine(velto::Task task);

 private:
  static void DescribeCamera(velto::Class<BasicTool>& c);
  static void DescribeControls(velto::Class<BasicTool>& c);
};
