#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "velto/core/Class.h"

namespace velto {

enum class RuntimePlatform { MacEditor, Mac, Windows, WindowsEditor, IPhone, Android, Linux };
VELTO_ENUM(RuntimePlatform, MacEditor, Mac, Windows, WindowsEditor, IPhone, Android, Linux);

enum class NetworkReachability { None, Mobile, Wifi };
VELTO_ENUM(NetworkReachability, None, Mobile, Wifi);

// What the program that hosts the engine decides.
struct EngineOptions {
  std::string title = "Velto";
  bool headless = true;    // no window and no sound device; it still draws and mixes
  bool fixedStep = false;  // every frame is exactly one frame period of game time
  bool sceneView = false;  // also draw the scene view, as an editor would
  int width = 1280;
  int height = 720;
  std::string screenshotFile;  // where the last frame is saved; may be empty, as may the next two
  std::string inputFile;       // events to replay
  std::string trustedRootFile;
  std::string microphoneFile;  // what the microphone hears; empty for the device's own
  std::string dataFolder;      // the persistent data folder
  std::string package;         // the installed application, a zip archive or a folder; may be empty
  // Built-in resources, laid over the package's in this order.
  std::vector<std::string> resourceFolders;
  RuntimePlatform platform = RuntimePlatform::Android;
  NetworkReachability network = NetworkReachability::Wifi;
};

// The running program: its options, its frame rate, its focus and its end.
class Application {
 public:
  static void Describe(Class<Application>& c);

  // Starts afresh with these options.
  static void Reset(EngineOptions options);
  static const EngineOptions& GetOptions();

  static RuntimePlatform GetPlatform() { return GetOptions().platform; }
  static NetworkReachability GetReachability() { return GetOptions().network; }
  static const std::string& GetPersistentDataPath() { return GetOptions().dataFolder; }

  // 0 or less asks for the default rate.
  static int GetTargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static float GetFramePeriod();

  // Marks the call of the scripts' `main`, from which a run's frames are counted and, with a fixed
  // step, no longer paced; with a fixed step the game's clocks also start from 0 there. Only the
  // first call counts.
  static void NoteScriptsStarted();
  // 0 in the frame of that call; negative before it.
  static int GetFramesSinceScriptsStarted();

  // A change reaches the components' hooks inside the call.
  static bool IsFocused();
  static void SetFocused(bool focused);
  static bool IsPaused();
  static void SetPaused(bool paused);

  // Ends the run after this frame. Any thread or signal handler may call it.
  static void Quit();
  static bool IsQuitting();

  // Logs why the game cannot go on. Without a window, where nobody could see that, it also quits
  // with a failure.
  static void ReportDeadEnd(std::string_view reason);
  static int GetExitStatus();

 private:
  static void StartGameClocks();
};

}  // namespace velto
