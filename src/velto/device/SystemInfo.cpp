/*
 * Answers questions about the machine from kernel files, uname, the environment, SDL and the GL
 * driver, looking afresh at each call. When a source yields nothing, the getters fall back on a
 * plainer fact or an empty value. The graphics queries go through Window::EnsureContext, so the
 * first of them may create the offscreen window. The overrides are shared by the whole process and
 * replace only the memory size and the drawing answers.
 */
#include "velto/device/SystemInfo.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "velto/core/Digest.h"
#include "velto/core/Text.h"
#include "velto/device/Window.h"

namespace velto {
namespace {

// The kernel's files claim sizes that they do not have, so they are read by the line.
std::string ReadLineAfter(const char* path, std::string_view prefix = {}) {
  // A file that cannot be opened yields no lines, so it ends in the same empty result as a missing
  // prefix.
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    // The first match wins, and the empty default prefix matches the first line whatever it holds.
    if (line.starts_with(prefix))
      return RepairUtf8(Trim(std::string_view(line).substr(prefix.size())));
  }
  return {};
}

utsname GetKernelNames() {
  // Zeroed first, so that the names are empty strings if uname fails.
  utsname names{};
  uname(&names);
  return names;
}

std::string GetDriverText(GLenum name) {
  // glGetString needs a current context and may itself give null, from which no std::string can be
  // made.
  const GLubyte* text = Window::EnsureContext() ? glGetString(name) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

SystemInfo::Overrides overrides;

}  // namespace

void SystemInfo::Describe(Class<SystemInfo>& c) {
  c.Doc("Facts about the machine that the game runs on.")
      .StaticProperty("deviceModel", &GetDeviceModel)
      .StaticProperty("deviceName", &GetDeviceName)
      .StaticProperty("deviceUniqueIdentifier", &GetDeviceUniqueIdentifier)
      .StaticProperty("operatingSystem", &GetOperatingSystem)
      .StaticProperty("systemLanguage", &GetSystemLanguage)
      .StaticProperty("processorType", &GetProcessorType)
      .StaticProperty("processorCount", &GetProcessorCount)
      .StaticProperty("systemMemorySize", &GetSystemMemorySize)
      .Doc("In megabytes.")
      .StaticProperty("batteryLevel", &GetBatteryLevel)
      .Doc("0 to 1; -1 without a battery.")
      .StaticProperty("graphicsDeviceName", &GetGraphicsDeviceName)
      .StaticProperty("graphicsDeviceVendor", &GetGraphicsDeviceVendor)
      .StaticProperty("graphicsDeviceVersion", &GetGraphicsDeviceVersion)
      .StaticProperty("maxTextureSize", &GetMaxTextureSize)
      .StaticProperty("supportsGyroscope", &SupportsGyroscope)
      .StaticProperty("supportsImageEffects", &SupportsImageEffects)
      .StaticProperty("supportsRenderTextures", &SupportsRenderTextures)
      .StaticMethod("SupportsRenderTextureFormat(format)", &SupportsRenderTextureFormat);
}

std::string SystemInfo::GetDeviceModel() {
  const std::string model = ReadLineAfter("/sys/class/dmi/id/product_name");
  return model.empty() ? Format("PC ({0})", GetKernelNames().machine) : model;
}

std::string SystemInfo::GetDeviceName() { return GetKernelNames().nodename; }

std::string SystemInfo::GetDeviceUniqueIdentifier() {
  const std::string machine = ReadLineAfter("/etc/machine-id");
  // The prefix makes the digest differ from one of the bare machine id. The host name stands in
  // when there is no id.
  return Md5Hex(AsBytes("velto device " + (machine.empty() ? GetDeviceName() : machine)));
}

std::string SystemInfo::GetOperatingSystem() {
  const utsname names = GetKernelNames();
  return Format("{0} {1}", names.sysname, names.release);
}

std::string SystemInfo::GetSystemLanguage() {
  // The order is the locale's own precedence. An empty variable counts as unset, so an empty
  // LC_ALL lets LANG decide.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    // Cuts off the encoding and the modifier: "zh_CN.UTF-8" becomes "zh_CN", and "C.UTF-8" becomes
    // "C", which then gives "en".
    const std::string language(value, std::strcspn(value, ".@"));
    return language == "C" || language == "POSIX" ? "en" : language;
  }
  return "en";
}

std::string SystemInfo::GetProcessorType() {
  // The file repeats this line for each logical processor, and the first is enough. Where there is
  // none, the architecture's name is given.
  const std::string model = ReadLineAfter("/proc/cpuinfo", "model name\t:");
  return model.empty() ? GetKernelNames().machine : model;
}

int SystemInfo::GetProcessorCount() { return SDL_GetCPUCount(); }

int SystemInfo::GetSystemMemorySize() {
  return overrides.systemMemorySize.value_or(SDL_GetSystemRAM());
}

float SystemInfo::GetBatteryLevel() {
  int percent = -1;
  SDL_GetPowerInfo(nullptr, &percent);
  // 57 percent becomes 0.57; SDL reports -1 when it cannot tell.
  return percent < 0 ? -1 : static_cast<float>(percent) / 100;
}

std::string SystemInfo::GetGraphicsDeviceName() { return GetDriverText(GL_RENDERER); }
std::string SystemInfo::GetGraphicsDeviceVendor() { return GetDriverText(GL_VENDOR); }
std::string SystemInfo::GetGraphicsDeviceVersion() { return GetDriverText(GL_VERSION); }

int SystemInfo::GetMaxTextureSize() {
  GLint size = 0;
  if (Window::EnsureContext()) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
  return size;
}

bool SystemInfo::SupportsImageEffects() {
  return overrides.supportsDrawing.value_or(Window::EnsureContext());
}

bool SystemInfo::SupportsRenderTextures() { return SupportsImageEffects(); }

bool SystemInfo::SupportsRenderTextureFormat(int /*format*/) { return SupportsImageEffects(); }

// Replaces both overrides at once, so a field left as nullopt brings the true answer back.
void SystemInfo::SetOverrides(Overrides given) { overrides = given; }

}  // namespace velto
