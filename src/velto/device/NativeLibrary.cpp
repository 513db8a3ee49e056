/*
 * Finds entries of shared libraries with `dlopen` and `dlsym`, keeping a library's handle after
 * its first successful load. `Find` holds the library's own mutex throughout, and loading takes
 * the folder's and then the listeners' mutex within it. `VeltoOnLoad` runs with the listeners'
 * mutex held, so it must not lead back into `TellDataFolder` or a lookup in the library being
 * loaded.
 */
#include "velto/device/NativeLibrary.h"

#include <dlfcn.h>

#include <filesystem>
#include <vector>

#include "velto/core/Error.h"
#include "velto/scene/Application.h"

namespace velto {
namespace {

using OnLoad = void (*)(const char* dataFolder);

std::mutex folderMutex;
std::string folder;

// The loaded libraries that take the data folder, each with the one it was last told.
struct Listener {
  OnLoad onLoad;
  std::string dataFolder;
};
std::mutex listenersMutex;
// Never destroyed, so the list outlasts the static objects that may still use it during exit.
std::vector<Listener>& GetListeners() {
  static auto& listeners = *new std::vector<Listener>;
  return listeners;
}

void Tell(Listener& listener, const std::string& dataFolder) {
  listener.dataFolder = dataFolder;
  listener.onLoad(dataFolder.c_str());
}

std::string GetFolder() {
  const std::lock_guard lock(folderMutex);
  // Returned as a copy, since another thread may change `folder` once the lock is gone.
  if (!folder.empty()) return folder;
  std::error_code ignored;
  return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().string();
}

}  // namespace

void NativeLibrary::SetFolder(std::string newFolder) {
  const std::lock_guard lock(folderMutex);
  folder = std::move(newFolder);
}

void NativeLibrary::TellDataFolder() {
  const std::string& dataFolder = Application::GetPersistentDataPath();
  const std::lock_guard lock(listenersMutex);
  for (Listener& listener : GetListeners()) {
    if (listener.dataFolder != dataFolder) Tell(listener, dataFolder);
  }
}

// The caller holds `mutex_`. `handle_` is set last, once the library has been told its folder.
void* NativeLibrary::Load() {
  if (handle_) return handle_;
  const std::string path = (std::filesystem::path(GetFolder()) / ("lib" + name_ + ".so")).string();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  if (const auto onLoad = reinterpret_cast<OnLoad>(dlsym(handle, "VeltoOnLoad"))) {
    const std::lock_guard lock(listenersMutex);
    Tell(GetListeners().emplace_back(Listener{onLoad, {}}), Application::GetPersistentDataPath());
  }
  return handle_ = handle;
}

void* NativeLibrary::Find(std::string_view entry) {
  const std::lock_guard lock(mutex_);
  void* handle = Load();
  Require(handle, "{0} is not supported: the library {1} cannot be loaded", entry, name_);
  // `dlsym` needs a terminated string, which a view does not promise.
  void* address = dlsym(handle, std::string(entry).c_str());
  Require(address, "{0} is not supported: the library {1} has no such entry", entry, name_);
  return address;
}

}  // namespace velto
