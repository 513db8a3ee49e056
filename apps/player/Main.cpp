#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "PlayerOptions.h"
#include "publishing/LocalServices.h"
#include "resources/updater/PreBreakingWindow.h"
#include "scripting/startup/BindAll.h"
#include "scripting/startup/BuildSettings.h"
#include "velto/Engine.h"
#include "velto/assets/SceneManager.h"
#include "velto/core/Files.h"
#include "velto/device/Input.h"
#include "velto/device/Window.h"

using namespace velto;

namespace {

// A second signal ends the process at once, for a script that never lets its frame end.
void QuitOnSignals() {
  struct sigaction action = {};
  action.sa_handler = [](int) { Application::Quit(); };
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // A closed terminal, unless whoever started the player asked to outlive it.
  if (std::signal(SIGHUP, SIG_IGN) != SIG_IGN) sigaction(SIGHUP, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

// Without a window only a replay can press a dialog's button. The last press gets a few frames to
// take effect.
void EndAtUnansweredDialog(int& framesUnanswered) {
  constexpr int kGraceFrames = 10;
  const PreBreakingWindow* dialog = PreBreakingWindow::FindShown();
  framesUnanswered = dialog && !Input::HasReplayLeft() ? framesUnanswered + 1 : 0;
  if (framesUnanswered == kGraceFrames) Application::ReportDeadEnd(dialog->GetMessage());
}

// The engine takes one file of roots, so the user's own joins the local one in its temporary file.
void TrustLocalRootToo(EngineOptions& engine, const std::string& localRootFile) {
  if (const std::optional<std::string> ownRoot = ReadTextFile(engine.trustedRootFile)) {
    WriteFileAtomically(localRootFile, ReadTextFile(localRootFile).value() + *ownRoot);
  }
  engine.trustedRootFile = localRootFile;
}

void Play(PlayerOptions& options) {
  // A game's folder is packed and served first, so that it starts as an installed package does.
  std::optional<LocalServices> services;
  options.engine.package = options.game;
  if (std::filesystem::is_directory(options.game) &&
      !FileExists(JoinPath(options.game, "assets/fat"))) {
    options.engine.package = services.emplace(options.game, options.engine.platform).GetPackage();
  }
  if (services && options.versionUrl.empty()) {
    options.versionUrl = services->Serve();
    TrustLocalRootToo(options.engine, services->GetCertificateFile());
  }
  GetAllClasses();
  MakeFolders(options.engine.dataFolder);
  Engine engine(options.engine);
  QuitOnSignals();
  BuildSettings settings = BuildSettings::Load();
  if (!options.versionUrl.empty()) settings.versionUrl = options.versionUrl;
  settings.Apply();
  if (!SceneManager::HasScene(options.scene)) {
    throw std::runtime_error("--scene: there is no scene \"" + options.scene + "\"");
  }
  SceneManager::LoadScene(options.scene);
  int framesUnanswered = 0;
  engine.Run([&] {
    if (!Window::IsVisible()) EndAtUnansweredDialog(framesUnanswered);
    return options.frames && Application::GetFramesSinceScriptsStarted() >= *options.frames;
  });
}

}  // namespace

int main(int argc, char** argv) {
  // Keeps what scripts print in order with the log, also in a pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    PlayerOptions options;
    if (const std::optional<int> status = options.Parse(argc, argv)) return *status;
    Play(options);
    return Application::GetExitStatus();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "darozoro: %s\n", failure.what());
    return EXIT_FAILURE;
  }
}
