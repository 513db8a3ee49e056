/*
 * Ties the window and the input hub to one object's lifetime, and passes each frame and physics
 * step on to the hub.
 */
#include "velto/device/DeviceModule.h"

#include "velto/device/Handheld.h"
#include "velto/device/InputHub.h"
#include "velto/device/PlatformMessages.h"
#include "velto/device/Screen.h"
#include "velto/device/Window.h"

namespace velto {

DeviceModule::DeviceModule() {
  Window::Open();
  InputHub::Open();
  PlatformMessages::Clear();
}

DeviceModule::~DeviceModule() {
  InputHub::Close();
  // Called only to zero the count, which would otherwise outlive this module.
  Handheld::TakeMovieSeconds();
  Screen::Reset();
  Window::Close();
}

void DeviceModule::ReadInput() {
  InputHub::Get().StepFrame();
  PlatformMessages::Deliver();
}

void DeviceModule::BeginPhysicsStep() { InputHub::Get().StepPhysics(); }

}  // namespace velto
