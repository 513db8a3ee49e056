/*
 * Checks that a folder holds a game and arranges for its Lua function to be called on the first
 * frame. PrepareLaunch runs before the engine exists and fills in the folders that the engine
 * reads. Launch then installs the loader that finds script modules, and puts a ScriptRunner on a
 * scene object, which starts the scripts and owns their machine.
 */
#include "Launch.h"

#include <memory>

#include "scripting/startup/BindAll.h"
#include "velto/assets/Package.h"
#include "velto/core/Files.h"
#include "velto/core/Text.h"
#include "velto/lua/Machine.h"
#include "velto/scene/SceneObject.h"

using namespace velto;

namespace {

// The module "ui.login" becomes scripts/ui/login.lua in the game's folder.
std::string ScriptPath(const std::string& game, std::string_view moduleName) {
  return JoinPath(game, "scripts/" + Replace(moduleName, ".", "/") + ".lua");
}

// Owns the Lua machine, so that it goes after the quit hooks and before the engine's modules.
class ScriptRunner final : public ScriptBehaviour {
 public:
  void OnFirstFrame() override {
    // The classes are registered before the main chunk runs, since its code may use them as soon
    // as it loads.
    machine_.Register(GetAllClasses());
    Application::NoteScriptsStarted();
    if (!RunMain()) Application::ReportDeadEnd("The game cannot start: main did not return true.");
  }

  void OnDestroyed() override { machine_.Dispose(); }

 private:
  bool RunMain() {
    // The chunk defines the function that is fetched next. A chunk that fails, a missing function
    // and a result that is not a bool all count as false.
    if (!machine_.RunChunk("main").succeeded) return false;
    const lua::Function main = machine_.GetFunction("main");
    return main && main.Call()[0].As<bool>().value_or(false);
  }

  lua::Machine machine_;
};

}  // namespace

void PrepareLaunch(PlayerOptions& options) {
  Require(FileExists(ScriptPath(options.game, "main")), "{0} is not a game: it has no {1}",
          options.game, "scripts/main.lua");
  const std::string builtin = Package::FindBuiltinFolder();
  Require(!builtin.empty(), "there is no folder \"builtin\" beside or above the program");
  options.engine.resourceFolders = {builtin, JoinPath(options.game, "assets")};
}

void Launch(const PlayerOptions& options) {
  // Holds its own copy of the game's path, because modules are still loaded after this function
  // has returned.
  lua::Machine::SetChunkLoader([game = options.game](std::string_view moduleName) {
    return ReadFile(ScriptPath(game, moduleName));
  });
  SceneObject& host = SceneObject::Create("Scripts");
  // Without this a scene load would destroy the host, and the Lua machine with it.
  host.KeepAcrossLoads();
  host.AddComponent<ScriptRunner>();
}
