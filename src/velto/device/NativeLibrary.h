#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace velto {

// A shared library of the platform, "lib{name}.so" in the program's folder, loaded at the first
// lookup and kept for the rest of the process. A library that exports `VeltoOnLoad(const char*)` is
// first told the persistent data folder, as a phone tells a library its application's folders, and
// told again when an engine starts on another one.
class NativeLibrary {
 public:
  explicit NativeLibrary(std::string name) : name_(std::move(name)) {}
  NativeLibrary(const NativeLibrary&) = delete;
  NativeLibrary& operator=(const NativeLibrary&) = delete;

  // Where libraries are looked for from now on; empty means the program's folder.
  static void SetFolder(std::string folder);
  // Tells every loaded library the persistent data folder where it is not the one it was last
  // told. The engine calls it as it starts.
  static void TellDataFolder();

  // The entry's address. A missing library or entry is an Error naming both; nothing is kept of a
  // failure, so a later call tries again. Any thread.
  void* Find(std::string_view entry);

  const std::string& GetName() const { return name_; }

 private:
  void* Load();

  std::string name_;
  std::mutex mutex_;
  void* handle_ = nullptr;
};

}  // namespace velto
