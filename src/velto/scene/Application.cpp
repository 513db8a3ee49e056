/*
 * Holds the state of the one running program and answers scripts and engine from it. Reset
 * replaces that state as a whole, NoteScriptsStarted marks the frame from which a run is counted,
 * and changes of focus or pause are passed on to the components. Quitting is only a flag, which
 * ends nothing by itself.
 */
#include "velto/scene/Application.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <optional>

#include "velto/scene/Object.h"
#include "velto/scene/Scene.h"
#include "velto/scene/Task.h"
#include "velto/scene/Time.h"
#include "velto/web/UrlOpener.h"

namespace velto {
namespace {

constexpr int kDefaultFrameRate = 30;
constexpr int kHighestFrameRate = 1000;

struct State {
  EngineOptions options;
  int targetFrameRate = kDefaultFrameRate;
  std::optional<int> scriptsStartFrame;
  bool focused = true;
  bool paused = false;
  int exitStatus = EXIT_SUCCESS;
};

State state;
// Kept out of State because an atomic cannot be assigned as part of a whole struct, as Reset does;
// it is atomic because other threads may set it.
std::atomic<bool> quitting = false;

}  // namespace

void Application::Describe(Class<Application>& c) {
  c.StaticProperty("platform", &GetPlatform)
      .StaticProperty("internetReachability", &GetReachability)
      .StaticProperty("persistentDataPath", &GetPersistentDataPath)
      .StaticProperty("targetFrameRate", &GetTargetFrameRate, &SetTargetFrameRate)
      .StaticProperty("isFocused", &IsFocused)
      .StaticMethod("OpenUrl(url)", &OpenUrl)
      .Doc("Opens a web page or a store's page outside the game.")
      .StaticMethod("Quit", &Quit)
      .Doc("Ends the run after this frame.");
}

void Application::Reset(EngineOptions options) {
  // Members not named here go back to their defaults, so the scripts count as not started and the
  // exit status as success.
  state = {.options = std::move(options)};
  quitting = false;
}

const EngineOptions& Application::GetOptions() { return state.options; }

int Application::GetTargetFrameRate() { return state.targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) {
  // The rate stays between 1 and 1000, so GetFramePeriod never divides by zero: -5 gives 30, and
  // 5000 gives 1000.
  state.targetFrameRate =
      framesPerSecond > 0 ? std::min(framesPerSecond, kHighestFrameRate) : kDefaultFrameRate;
}

float Application::GetFramePeriod() { return 1.0f / static_cast<float>(state.targetFrameRate); }

void Application::NoteScriptsStarted() {
  if (state.scriptsStartFrame) return;
  state.scriptsStartFrame = Time::GetFrameCount();
  if (state.options.fixedStep) StartGameClocks();
}

// The frames of the start wait on the outside world in real time, and how many there are depends on
// the machine. With a fixed step, the game's clocks start with the scripts, so that the scripts see
// the same game time and the same physics steps however long the start took.
void Application::StartGameClocks() {
  // The tasks and the timed destructions must get this same rewind, or they would go on by the
  // clock from before it.
  const Time::Rewind rewind = Time::StartAfresh();
  RunningTask::Rewind(rewind);
  RewindTimedDestructions(rewind.time);
}

int Application::GetFramesSinceScriptsStarted() {
  // If the scripts started in frame 12, frame 15 gives 3.
  return state.scriptsStartFrame ? Time::GetFrameCount() - *state.scriptsStartFrame : -1;
}

bool Application::IsFocused() { return state.focused; }

void Application::SetFocused(bool focused) {
  // The new value is stored before the hooks run, so a hook that asks IsFocused sees it, and one
  // that sets the same value again causes no second round.
  if (std::exchange(state.focused, focused) == focused) return;
  Scene::Notify(Hook::FocusChanged, [&](Component& c) { c.OnFocusChanged(focused); });
}

bool Application::IsPaused() { return state.paused; }

void Application::SetPaused(bool paused) {
  if (std::exchange(state.paused, paused) == paused) return;
  Scene::Notify(Hook::PauseChanged, [&](Component& c) { c.OnPauseChanged(paused); });
}

void Application::Quit() { quitting = true; }

bool Application::IsQuitting() { return quitting; }

void Application::ReportDeadEnd(std::string_view reason) {
  Log::Write(LogLevel::Error, reason);
  if (!state.options.headless) return;
  // Set before Quit, so that whoever sees the quit also finds the failure.
  state.exitStatus = EXIT_FAILURE;
  Quit();
}

int Application::GetExitStatus() { return state.exitStatus; }

}  // namespace velto
