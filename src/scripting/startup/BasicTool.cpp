/*
 * Gives scripts one set of static functions over the application: version, number texts, clock,
 * sound, quitting and coroutines. Describe ties script names to them, partly by small lambdas that
 * forward to another class. Most functions keep nothing themselves, but the stopwatch and the
 * Escape handler live in this file and are shared by all callers. A handler has to be registered
 * before HandleEscape has something to run.
 */
#include "scripting/core/BasicTool.h"

#include <chrono>
#include <cmath>

#include "platform/OskitAgent.h"
#include "resources/updater/BootScreen.h"
#include "scripting/core/Coroutines.h"
#include "scripting/core/DateTime.h"
#include "scripting/core/GLog.h"
#include "scripting/core/GameConfig.h"
#include "scripting/core/GamePrefs.h"
#include "scripting/core/GameVersion.h"
#include "scripting/core/Stopwatch.h"
#include "standins/NativeExtension.h"
#include "velto/animation/Animation.h"
#include "velto/assets/Resources.h"
#include "velto/audio/AudioListener.h"
#include "velto/core/Log.h"
#include "velto/core/Math.h"
#include "velto/core/NumberFormat.h"
#include "velto/scene/Application.h"

using namespace velto;

namespace {

constexpr float kFirstInUnits = 1e6f;
// A whole number on purpose of the division below, which drops the rest, while kYi is a float and
// keeps it.
constexpr int kWan = 10'000;
constexpr float kYi = 1e8f;
constexpr std::string_view kMoneyPattern = "###,###,###,##0.##";
constexpr float kOpenVolume = 0.8f;

// There is just one, so a script that resets it also resets the time that another script is
// measuring.
Stopwatch gStopwatch;
Callback<void()> escapeHandler;
Callback<void()> setLog;

std::int64_t GetUnixMilliseconds() {
  // Dividing one duration by another gives a plain count, with anything finer than a millisecond
  // cut off.
  return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

std::int64_t TruncateToInt64(float positive) {
  // 2 to the power of 63 is exact as a float, whereas INT64_MAX is not and would round up to it.
  // Casting a float of that size or more is undefined, so the comparison is strict and larger
  // values end at INT64_MAX.
  constexpr float kLimit = 0x1p63f;
  return positive < kLimit ? static_cast<std::int64_t>(positive) : INT64_MAX;
}

}  // namespace

void BasicTool::Describe(Class<BasicTool>& c) {
  DescribeApplication(c);
  DescribeCamera(c);
  DescribeControls(c);
  DescribeImages(c);
  DescribeMaterials(c);
  DescribeHeads(c);
}

void BasicTool::DescribeApplication(Class<BasicTool>& c) {
  // Scripts call by these exact strings, TimStop and GetStragetyOrder included, so a respelling
  // here breaks the callers.
  c.StaticMethod("GetVersion", &GetVersion)
      .StaticMethod("GetVersionCode", &GetVersionCode)
      .StaticMethod("GetVersionIdentifier", &GetVersionIdentifier)
      .StaticMethod("GetStragetyOrder", [] { return GameVersion::stragetyOrder; })
      .StaticMethod("SetVersionRequestForce(force)", &SetVersionRequestForce)
      .StaticMethod("MoneyFormat(number)", &MoneyFormat)
      .StaticMethod("NumberFormat(number)", &NumberFormat)
      .StaticMethod("GetSystemTime", &GetSystemTime)
      .StaticMethod("GetSystemTimeString", &GetSystemTimeString)
      .StaticMethod("TimeStart", [] { gStopwatch.Start(); })
      .StaticMethod("TimStop", [] { gStopwatch.Stop(); })
      .StaticMethod("TimeReset", [] { gStopwatch.Reset(); })
      .StaticMethod("TimeElapsed", [] { return static_cast<int>(gStopwatch.GetMilliseconds()); })
      .StaticMethod("OpenAudio(open)", &OpenAudio)
      .StaticMethod("GetAudio", &GetAudio)
      .StaticMethod("UnloadUnusedAssets", [] { Resources::UnloadUnusedAssets(); })
      .StaticMethod(
          "GetAnimationState(animation, name)",
          [](Animation& animation, std::string_view name) { return animation.GetState(name); })
      .StaticMethod("PrintBattleLog(text)", [](std::optional<std::string>) {})
      .Doc("Does nothing.")
      .StaticMethod("Pause(paused)", [](bool) {})
      .Doc("Does nothing.")
      .StaticField("setLog", &setLog)
      .Doc("Never called.")
      .StaticMethod("SetCrashFilter(filter)", &SetCrashFilter)
      .StaticMethod("CloseCrashReporter", &OskitAgent::CloseCrashReporter)
      .StaticMethod("RegisterEscapeHandler(handler)", &RegisterEscapeHandler)
      .StaticMethod("HandleEscape", &HandleEscape)
      .StaticMethod("KillApplication", &KillApplication)
      .StaticMethod("BootProgress(fraction, info)", &BootProgress);
}

std::string BasicTool::GetVersion() { return GameConfig::version.GetVersion(); }

int BasicTool::GetVersionCode() { return GameConfig::version.GetVersionCode(); }

std::string BasicTool::GetVersionIdentifier() { return std::string(GameVersion::identifier); }

void BasicTool::SetVersionRequestForce(std::string force) {
  if (!force.empty()) GameConfig::versionRequestForce = std::move(force);
}

std::string BasicTool::MoneyFormat(float number) {
  // Negative numbers end here too, whatever their size, so -5000000 is written out without a unit.
  if (number < kFirstInUnits) return FormatNumber(number, kMoneyPattern);
  // Whole ten thousands only: 1234567 / 10000 gives 123. The value is below 1e8 here, so it fits
  // an int.
  if (number < kYi) return FormatNumber(TruncateToInt(number) / kWan, kMoneyPattern) + "万";
  // A float division, which keeps the fraction: 250000000 gives 2.5.
  return FormatNumber(number / kYi, kMoneyPattern) + "亿";
}

std::string BasicTool::NumberFormat(float number) {
  if (number < kFirstInUnits) return Format("{0}", number);
  if (number < kYi) return Format("{0}万", TruncateToInt(number) / kWan);
  // Both sides are whole numbers, so 250000000 gives 2 here where MoneyFormat has 2.5. The wider
  // type is needed because an int ends near 2.1 billion, about 21 units.
  return Format("{0}亿", TruncateToInt64(number) / TruncateToInt64(kYi));
}

int BasicTool::GetSystemTime() { return static_cast<int>(GetUnixMilliseconds() % 1000); }

std::string BasicTool::GetSystemTimeString() {
  // The clock is read once for both parts. With two readings, a second could end in between, and
  // the milliseconds would belong to the next one.
  const std::int64_t now = GetUnixMilliseconds();
  return Format("{0} {1}", DateTime(now / 1000).ToString(), now % 1000);
}

// Opening sets a fixed volume and does not bring back the one from before the sound was closed.
void BasicTool::OpenAudio(bool open) { AudioListener::SetVolume(open ? kOpenVolume : 0); }

// Asks the listener itself, so a volume set elsewhere counts as well.
bool BasicTool::GetAudio() { return AudioListener::GetVolume() > 0; }

void BasicTool::RegisterEscapeHandler(Callback<void()> handler) {
  escapeHandler = std::move(handler);
}

void BasicTool::HandleEscape() { escapeHandler(); }

void BasicTool::KillApplication() {
  if (Application::GetPlatform() == RuntimePlatform::Android) {
    // The dialog about a full disk must be able to quit.
    Guarded(GamePrefs::Save);
    // Comes after the save, since settings not yet written could be lost once the application
    // ends.
    NativeExtension::Get().Call("ForceQuit");
  } else if (Application::GetPlatform() == RuntimePlatform::IPhone) {
    Application::Quit();
  }
}

void BasicTool::BootProgress(float fraction, std::string_view info) {
  if (BootScreen::instance) BootScreen::instance->OnProgress(fraction, info);
}

void BasicTool::SetCrashFilter(std::string_view filter) {
  OskitAgent::SetCrashFilter(filter);
  GLog::Log("BasicTools.SetCrashFilter: {0}", filter);
}

Ref<RunningTask> BasicTool::StartCoroutine(Task task) { return Coroutines::Run(std::move(task)); }
