#include "velto/device/DeviceModule.h"

#include "velto/device/Screen.h"
#include "velto/device/Window.h"

namespace velto {

DeviceModule::DeviceModule() { Window::Open(); }

DeviceModule::~DeviceModule() {
  Screen::Reset();
  Window::Close();
}

}  // namespace velto
