/*
 * Defines the two Java classes on first request. The environment's method returns a new file
 * object, whose getPath creates the folder before naming it.
 */
#include "standins/AndroidEnvironment.h"

#include "velto/core/Files.h"
#include "velto/scene/Application.h"

using namespace velto;

namespace {

constexpr std::string_view kStorageFolder = "/sdcard";

JavaValue GetStoragePath(const JavaArguments&) {
  std::string path = Application::GetPersistentDataPath() + std::string(kStorageFolder);
  MakeFolders(path);
  return path;
}

}  // namespace

JavaClass AndroidEnvironment::Get() {
  // Each class is checked by itself, so one that the program defined stays while the other is
  // filled in.
  if (!JavaClass::Exists(kFileClass)) JavaClass::Define(kFileClass, {{"getPath", GetStoragePath}});
  if (!JavaClass::Exists(kName)) {
    JavaClass::Define(kName, {{"getExternalStorageDirectory", [](const JavaArguments&) {
                                 return JavaValue(JavaClass(kFileClass).New());
                               }}});
  }
  return JavaClass(kName);
}
