/*
 * Provides a Java class whose methods act through the engine: a stored device id, the clipboard, a
 * dialog and quitting. Get defines the class on first use and leaves an existing definition of
 * that name alone.
 */
#include "standins/NativeExtension.h"

#include <random>

#include "resources/updater/PreBreakingWindow.h"
#include "standins/HexIds.h"
#include "velto/core/Files.h"
#include "velto/core/Log.h"
#include "velto/device/Window.h"
#include "velto/scene/Application.h"

using namespace velto;

namespace {

constexpr std::size_t kDeviceIdLength = 32;

// Random, and the same for as long as the data folder is kept.
JavaValue DeviceUDID(const JavaArguments&) {
  const std::string path = JoinPath(Application::GetPersistentDataPath(), "device_id");
  std::string id = ReadTextFile(path).value_or("");
  // A missing, cut or otherwise malformed file falls through to a new id, which replaces it.
  if (IsHexId(id, kDeviceIdLength)) return id;

  std::random_device random;
  // Four numbers of eight hex digits each make up the 32 of kDeviceIdLength.
  id = Format("{0:x8}{1:x8}{2:x8}{3:x8}", random(), random(), random(), random());
  // Guarded, so the id is still returned when it can't be stored; the next call then finds no file
  // and makes another.
  Guarded([&] { WriteFileAtomically(path, id); });
  return id;
}

JavaValue CopyToSystem(const JavaArguments& arguments) {
  Window::SetClipboard(arguments.Get<std::string>(0));
  return {};
}

// The launch's dialog plays the part of the system's.
JavaValue AlertDialog(const JavaArguments& arguments) {
  const Handle<PreBreakingWindow> dialog = PreBreakingWindow::ShowBreakingWindow();
  Require(dialog, "There is no dialog to show");
  const auto text = [&](std::size_t index) { return arguments.Get<std::string>(index); };
  const auto button = [&](std::size_t index) {
    return [dialog, run = arguments.Get<JavaRunnable>(index)] {
      // The dialog closes before the button's work runs, so that work may show a dialog of its
      // own.
      if (dialog) dialog->CloseMe();
      if (run) run();
    };
  };
  dialog->ShowBreackingInfo(text(0), text(1), text(2), text(3), button(4), button(5));
  return {};
}

JavaValue ForceQuit(const JavaArguments&) {
  Application::Quit();
  return {};
}

}  // namespace

JavaClass NativeExtension::Get() {
  if (!JavaClass::Exists(kName)) {
    JavaClass::Define(kName, {{"DeviceUDID", DeviceUDID},
                              {"IMEI", DeviceUDID},
                              {"CopyToSystem", CopyToSystem},
                              {"AlertDialog", AlertDialog},
                              {"ForceQuit", ForceQuit}});
  }
  return JavaClass(kName);
}
