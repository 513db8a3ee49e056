#include "support/VirtualDisplay.h"

#include <csignal>
#include <cstdlib>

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
  server_.Signal(SIGTERM);  // lets it remove its socket
  server_.Wait();
}
