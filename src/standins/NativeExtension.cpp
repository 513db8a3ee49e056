#include "standins/NativeExtension.h"

#include <random>

#include "velto/core/Files.h"
#include "velto/core/Log.h"
#include "velto/scene/Application.h"

using namespace velto;

namespace {

constexpr std::size_t kDeviceIdLength = 32;

// Random, and the same for as long as the data folder is kept.
JavaValue DeviceUDID(const JavaArguments&) {
  const std::string path = JoinPath(Application::GetPersistentDataPath(), "device_id");
  std::string id = ReadTextFile(path).value_or("");
  if (id.size() == kDeviceIdLength) return id;

  std::random_device random;
  id = Format("{0:x8}{1:x8}{2:x8}{3:x8}", random(), random(), random(), random());
  Guarded([&] { WriteFileAtomically(path, id); });
  return id;
}

JavaValue ForceQuit(const JavaArguments&) {
  Application::Quit();
  return {};
}

}  // namespace

JavaClass NativeExtension::Get() {
  if (!JavaClass::Exists(kName)) {
    JavaClass::Define(kName, {{"DeviceUDID", DeviceUDID}, {"ForceQuit", ForceQuit}});
  }
  return JavaClass(kName);
}
