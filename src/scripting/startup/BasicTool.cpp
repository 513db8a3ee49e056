#include "scripting/startup/BasicTool.h"

#include "resources/updater/BootScreen.h"
#include "resources/updater/GameVersion.h"
#include "scripting/core/GameConfig.h"
#include "scripting/core/GamePrefs.h"
#include "standins/NativeExtension.h"
#include "velto/core/Log.h"
#include "velto/scene/Application.h"

using namespace velto;

namespace {

Callback<void()> escapeHandler;

}  // namespace

void BasicTool::Describe(Class<BasicTool>& c) {
  c.StaticMethod("GetVersion", &GetVersion)
      .StaticMethod("GetVersionCode", &GetVersionCode)
      .StaticMethod("GetVersionIdentifier", &GetVersionIdentifier)
      .StaticMethod("RegisterEscapeHandler(handler)", &RegisterEscapeHandler)
      .StaticMethod("HandleEscape", &HandleEscape)
      .StaticMethod("KillApplication", &KillApplication)
      .StaticMethod("BootProgress(fraction, info)", &BootProgress);
}

std::string BasicTool::GetVersion() { return GameConfig::version.GetVersion(); }

int BasicTool::GetVersionCode() { return GameConfig::version.GetVersionCode(); }

std::string BasicTool::GetVersionIdentifier() { return std::string(GameVersion::identifier); }

void BasicTool::RegisterEscapeHandler(Callback<void()> handler) {
  escapeHandler = std::move(handler);
}

void BasicTool::HandleEscape() { escapeHandler(); }

void BasicTool::KillApplication() {
  if (Application::GetPlatform() == RuntimePlatform::Android) {
    // The dialog about a full disk must be able to quit.
    Guarded(GamePrefs::Save);
    NativeExtension::Get().Call("ForceQuit");
  } else if (Application::GetPlatform() == RuntimePlatform::IPhone) {
    Application::Quit();
  }
}

void BasicTool::BootProgress(float fraction, std::string_view info) {
  if (BootScreen::instance) BootScreen::instance->OnProgress(fraction, info);
}
