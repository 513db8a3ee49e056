/*
 * Boots the application from its root object. Creation applies the stored screen and frame-rate
 * preferences; the first frame then sets up the SDK, effects, audio and Platform and starts
 * GameBoot, which plays the movies and loads the scene of InitializerComponent. That component
 * reaches back through the static instance, to reset this object with Reinit and later to add the
 * server object. The object is kept across scene loads, so the containers below it and the boot
 * task outlive the launch scene.
 */
#include "scripting/startup/DarozoroComponent.h"

#include <cmath>

#include "audio/XAudioManager.h"
#include "battle/controls/GamepadController.h"
#include "net/ServerObject.h"
#include "platform/PhoneUtility.h"
#include "platform/Platform.h"
#include "platform/SdkManager.h"
#include "render/effects/XEffectManager.h"
#include "resources/XRes.h"
#include "scripting/core/GLog.h"
#include "scripting/core/GamePrefs.h"
#include "scripting/startup/InitializerComponent.h"
#include "velto/assets/SceneManager.h"
#include "velto/audio/AudioSource.h"
#include "velto/device/Handheld.h"
#include "velto/device/Screen.h"
#include "velto/device/SystemInfo.h"
#include "velto/device/Window.h"
#include "velto/graphics/QualitySettings.h"
#include "velto/scene/Application.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

// Lies outside the stored values 0 and 1, and so shows that no choice has been saved yet.
constexpr int kUndecided = -1;
// A screen that is flatter than this starts out with the high resolution.
constexpr double kWideAspect = 0.53;
constexpr int kHighWidth = 1920;
constexpr int kNormalWidth = 1280;
constexpr int kHighFrameRate = 60;
constexpr int kNormalFrameRate = 30;
constexpr int kQualityLevel = 2;
constexpr float kPauseAfterMovie = 0.2f;

constexpr struct {
  const char* path;
  MovieControls controls;
} kSplashMovies[] = {{"movie/corvane.mp4", MovieControls::Hidden},
                     {"movie/brisvale.mp4", MovieControls::Hidden},
                     {"movie/intro.mp4", MovieControls::CancelOnTouch}};

// Makes the first choice of resolution from the screen's shape, stores it, and then only ever
// scales down. A 2340x1080 screen has the aspect 0.46, below 0.53, so it gets the width 1920; the
// height 886.15 is rounded up to 887 and then made even, 886. A 1920x1080 screen has 0.5625 and
// gets 1280x720. A very flat result would become 0, hence the minimum of 2.
void AdjustResolution() {
  const Resolution screen = Screen::GetResolution();
  Log::Info("Screen Native Resolution {0}x{1}", screen.width, screen.height);
  const float aspect = static_cast<float>(screen.height) / static_cast<float>(screen.width);
  if (GamePrefs::GetInt("HighResolution", kUndecided) == kUndecided) {
    GamePrefs::SetInt("HighResolution", static_cast<double>(aspect) < kWideAspect ? 1 : 0);
    Guarded(GamePrefs::Save);
  }

  const int width = GamePrefs::GetInt("HighResolution", 0) == 1 ? kHighWidth : kNormalWidth;
  if (screen.width <= width) return;
  const int evenHeight = static_cast<int>(std::ceil(aspect * static_cast<float>(width))) & ~1;
  Screen::SetResolution(width, std::max(evenHeight, 2));
}

// Only a stored 1 gives 60 frames; a missing preference reads as 0 and gives 30.
void AdjustFrameRate() {
  Window::SetVerticalSyncCount(0);
  const bool high = GamePrefs::GetInt("HighFramerate", 0) == 1;
  Application::SetTargetFrameRate(high ? kHighFrameRate : kNormalFrameRate);
}

void LogDeviceInfo() {
  // The placeholders go by index, not by position: the memory line takes the fourth argument and
  // the DeviceUDID line the third. Keep the numbers in step when an argument is added.
  Log::Info(
      "Device: {0}\nProcessor: {1}\nMemory: {3}\nDeviceUDID: {2}\nUniqueIdentifier: {4}\n"
      "FrameRate: {5}fps",
      SystemInfo::GetDeviceModel(), SystemInfo::GetProcessorType(), PhoneUtility::DeviceUDID(),
      SystemInfo::GetSystemMemorySize(), SystemInfo::GetDeviceUniqueIdentifier(),
      Application::GetTargetFrameRate());
}

}  // namespace

void DarozoroComponent::OnCreated() {
  instance = this;
  GetSceneObject().KeepAcrossLoads();
  if (SceneObject* ui = SceneObject::Find("UI")) ui->KeepAcrossLoads();
  // Has to come before the two Adjust calls, which read their choices from the preferences.
  GamePrefs::Load();
  GLog::Enable = false;
  AdjustResolution();
  AdjustFrameRate();
  QualitySettings::SetQualityLevel(kQualityLevel);
  LogDeviceInfo();
}

void DarozoroComponent::OnFirstFrame() {
  SdkManager::Instance().Init();
  XEffectManager::Instance().objectContainer = &AddContainer("Effects");
  XAudioManager::objectContainer = &AddContainer("Sounds");
  GetSceneObject().AddComponent<Platform>();
  StartTask(GameBoot());
}

// The new object becomes a child of this one, so it is kept across scene loads along with it.
Transform& DarozoroComponent::AddContainer(std::string name) {
  return SceneObject::Create(std::move(name), &GetTransform()).GetTransform();
}

Task DarozoroComponent::GameBoot() {
  co_await EndOfFrame();
  for (const auto& movie : kSplashMovies) {
    Handheld::PlayFullScreenMovie(movie.path, Color(0, 0, 0), movie.controls, MovieScaling::Fill);
    co_await Seconds{kPauseAfterMovie};
  }
  const Ref<AsyncOperation> load = SceneManager::LoadSceneAsync(InitializerComponent::kScene);
  co_await load;
  if (!load->HasSucceeded()) Application::ReportDeadEnd("The scene \"First\" did not load.");
}

void DarozoroComponent::OnEveryFrame() { XRes::Update(); }

void DarozoroComponent::OnDestroyed() { Guarded(GamePrefs::Save); }

// At the end, this comes after the scripts' last destruction hook and before the engine goes.
void DarozoroComponent::OnUnreferenced() {
  ScriptBehaviour::OnUnreferenced();
  // Without a quit the machine is left alone, even though this component goes.
  if (hasQuit_) InitializerComponent::DisposeLua();
}

void DarozoroComponent::AddServerObject() { GetSceneObject().AddComponent<ServerObject>(); }

// Undone by AddServerObject once the next update has succeeded, so each run of the scripts starts
// with a new one.
void DarozoroComponent::DelServerObject() { DestroyImmediate(GetComponent<ServerObject>()); }

void DarozoroComponent::Reinit() {
  DelServerObject();
  if (AudioSource* sound = GetComponent<AudioSource>()) {
    sound->Stop();
    sound->SetClip(nullptr);
  }
  for (auto* gamepad : GetSceneObject().GetComponents<GamepadController>()) gamepad->Reinit();
}
