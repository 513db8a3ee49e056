#include "support/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>

namespace {

constexpr std::chrono::seconds kPatienceToEnd(10);

}  // namespace

VirtualDisplay::VirtualDisplay()
    : server_("/usr/bin/Xvfb",
              {"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"}) {
  server_.WaitForOutput("\n");
  setenv("DISPLAY", (":" + std::to_string(std::stoi(server_.GetOutput()))).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

VirtualDisplay::~VirtualDisplay() {
  for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER"}) unsetenv(name);
  // SIGTERM lets it remove its socket. A server that lost a race for its display number to another
  // one started at the same moment has been seen to ignore it, and it serves no test any more.
  server_.Stop(SIGTERM, kPatienceToEnd);
}
