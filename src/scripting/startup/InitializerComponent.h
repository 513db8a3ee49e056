#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "resources/updater/Updater.h"
#include "velto/scene/Component.h"

class BootScreen;
class PreBreakingWindow;

namespace velto::lua {
class Machine;
}

// The start-up chain, which runs whenever the scene "First" is loaded: it clears away the run
// before, updates the resources behind the boot screen, and calls `main` in a new Lua machine.
class InitializerComponent : public velto::ScriptBehaviour {
 public:
  static constexpr const char* kScene = "First";

  // The scripts' machine; null until its classes are registered.
  static velto::lua::Machine* GetLuaInstance();
  // For the end of the program.
  static void DisposeLua();

  static std::string GetPlatformLuaFloder();
  // Makes LuasLoader the source of every chunk.
  static void InitPlatformLuaLoader();
  static std::optional<velto::Bytes> LuasLoader(std::string_view moduleName);

  // Stops and removes what the scripts of the run before have left running.
  static void Cleanup();
  static void Reinit();

  // Null without a template.
  static BootScreen* ShowBootScreen(const velto::SceneObject* original);
  // Replaces the machine. The progress is that of its registration, from 0 to 100.
  static void initLua(velto::Callback<void(int)> progress);

  void OnCreated() override;
  void OnFirstFrame() override;

 protected:
  // For a subclass that sets up its own reporting before anything else happens.
  virtual void InitReporter() {}

 private:
  velto::Task Start();
  void StartScripts();
  void ShowStage(Updater::UpdateStage stage, float fraction, const std::string& info);
  void ShowProgress(std::string_view titleKey, float fraction, std::string_view info);
  void ShowFailure(std::string_view titleKey, std::string_view contentKey,
                   std::string_view buttonKey, velto::Callback<void()> action);

  velto::Handle<BootScreen> bootScreen_;
  velto::Handle<PreBreakingWindow> dialog_;
};

class Initializer : public InitializerComponent {};
