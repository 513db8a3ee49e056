#include "platform/PhoneUtility.h"

#include "standins/NativeExtension.h"
#include "velto/scene/Application.h"

using namespace velto;

std::string PhoneUtility::DeviceUDID(std::string channel) {
  if (Application::GetPlatform() != RuntimePlatform::Android) return "editor";
  return NativeExtension::Get().CallFor<std::string>("DeviceUDID", {std::move(channel)});
}
