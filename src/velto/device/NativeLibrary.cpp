#include "velto/device/NativeLibrary.h"

#include <dlfcn.h>

#include <filesystem>

#include "velto/core/Error.h"
#include "velto/scene/Application.h"

namespace velto {
namespace {

using OnLoad = void (*)(const char* dataFolder);

std::mutex folderMutex;
std::string folder;

std::string GetFolder() {
  const std::lock_guard lock(folderMutex);
  if (!folder.empty()) return folder;
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().string();
}

}  // namespace

void NativeLibrary::SetFolder(std::string newFolder) {
  const std::lock_guard lock(folderMutex);
  folder = std::move(newFolder);
}

void* NativeLibrary::Load() {
  if (handle_) return handle_;
  const std::string path = (std::filesystem::path(GetFolder()) / ("lib" + name_ + ".so")).string();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  if (const auto onLoad = reinterpret_cast<OnLoad>(dlsym(handle, "VeltoOnLoad"))) {
    onLoad(Application::GetPersistentDataPath().c_str());
  }
  return handle_ = handle;
}

void* NativeLibrary::Find(std::string_view entry) {
  const std::lock_guard lock(mutex_);
  void* handle = Load();
  Require(handle, "{0} is not supported: the library {1} cannot be loaded", entry, name_);
  void* address = dlsym(handle, std::string(entry).c_str());
  Require(address, "{0} is not supported: the library {1} has no such entry", entry, name_);
  return address;
}

}  // namespace velto
