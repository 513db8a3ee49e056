#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "Launch.h"
#include "PlayerOptions.h"
#include "velto/Engine.h"
#include "velto/core/Files.h"

using namespace velto;

namespace {

// A second signal ends the process at once, for a script that never lets its frame end.
void QuitOnSignals() {
  struct sigaction action = {};
  action.sa_handler = [](int) { Application::Quit(); };
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

void Play(PlayerOptions& options) {
  PrepareLaunch(options);
  MakeFolders(options.engine.dataFolder);
  Engine engine(options.engine);
  QuitOnSignals();
  Launch(options);
  engine.Run([&] {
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
