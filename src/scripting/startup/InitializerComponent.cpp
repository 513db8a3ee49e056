/*
 * Runs the start-up chain as one task. Start resets what the previous run left, shows the boot
 * screen and awaits the updater, whose stages come back through ShowStage as progress or as a
 * failure dialog. After a successful update StartScripts calls initLua, which replaces the machine
 * and registers the classes; CallMain then runs the scripts' main. The machine, its ready flag and
 * the chunk folder are shared by the whole program, so they survive a reload of the scene, while
 * the boot screen and dialog belong to one component.
 */
#include "scripting/startup/InitializerComponent.h"

#include "audio/XAudioManager.h"
#include "battle/ParamsForDebugComponent.h"
#include "battle/collision/BoxesManager.h"
#include "platform/OskitAgent.h"
#include "platform/Platform.h"
#include "resources/updater/BootScreen.h"
#include "resources/updater/BootWindows.h"
#include "resources/updater/PreBreakingWindow.h"
#include "scripting/bridge/LuaBigFileBufferAsset.h"
#include "scripting/bridge/LuaComponent.h"
#include "scripting/bridge/LuaFilePicker.h"
#include "scripting/bridge/LuaTimerEx.h"
#include "scripting/core/BasicTool.h"
#include "scripting/core/Coroutines.h"
#include "scripting/core/GLog.h"
#include "scripting/core/Region.h"
#include "scripting/core/ScriptHost.h"
#include "scripting/startup/DarozoroComponent.h"
#include "ui/localization/UILocalizeComponent.h"
#include "ui/text/RichTextComponent.h"
#include "ui/text/TextStyleManager.h"
#include "ui/tween/TinyTween.h"
#include "velto/assets/Resources.h"
#include "velto/assets/SceneManager.h"
#include "velto/core/Text.h"
#include "velto/device/SystemInfo.h"
#include "velto/lua/Machine.h"
#include "velto/lua/Proxy.h"
#include "velto/scene/Scene.h"
#include "velto/tween/Tweens.h"

using namespace velto;

namespace {

constexpr int kLaunchStageTag = 0;
// The registration's 100 percent are the first tenth of the bar; the rest is the scripts'.
constexpr float kPercentPerBar = 1000;

std::string platformPath;
std::unique_ptr<lua::Machine> machine;
// Tells a machine that is still registering its classes from one that scripts can run on;
// GetLuaInstance hands out only the latter.
bool machineIsReady = false;

// Runs when registration is complete. The ready flag goes up first, so that code called from main
// already gets the machine from GetLuaInstance.
void CallMain() {
  machineIsReady = true;
  LuaTimerEx::reg();
  // Set before the chunk runs, so its top-level code can already test them.
  for (const char* flag : {"_ANDROID", "_PUBLISH", "USE_SDK", "USE_OSKIT", "USE_GAMEPAD"}) {
    machine->GetGlobals().Set(flag, true);
  }
  Application::NoteScriptsStarted();
  machine->RunChunk("main");
  const lua::Function main = machine->GetFunction("main");
  // The chunk has to define a function main that returns true; a missing function or another first
  // result ends in the report below.
  if (main && main.Call()[0].IsTrue()) return;
  Application::ReportDeadEnd("Lua main intialize failed.");
  OskitAgent::instance().ReportEvent("pxgmgx");
}

void DestroyWindows() {
  const SceneObject* canvas = SceneObject::Find(boot_windows::kCanvasPath);
  if (!canvas) return;
  // The loop walks a list of its own, so it does not depend on the canvas while the windows are
  // being removed.
  const std::vector<SceneObject*> windows = canvas->GetChildren();
  for (SceneObject* window : windows) Destroy(window);
}

void UnbindComponents() {
  for (LuaComponent* bound : Scene::FindAll<LuaComponent>(/*includeInactive=*/true))
    bound->Cleanup();
}

// The retry after a network failure: loading the scene again creates a new component, which goes
// through the whole of Start.
void Restart() { SceneManager::LoadScene(InitializerComponent::kScene); }

}  // namespace

lua::Machine* InitializerComponent::GetLuaInstance() {
  return machineIsReady ? machine.get() : nullptr;
}

void InitializerComponent::DisposeLua() {
  // A load that ended after the clean-up may have let the old scripts bind more.
  UnbindComponents();
  // What may still lead into the scripts is let go while the machine exists; only then is it
  // disposed of. The first start comes here with no machine, hence the check.
  BasicTool::RegisterEscapeHandler(nullptr);
  UILocalizeComponent::Reinit();
  if (machine) machine->Dispose();
  machineIsReady = false;
  machine.reset();
}

// Names the folder part of the chunk names that LuasLoader asks for. The processor text is lowered
// before the search, so "ARM64E" gives "ios64", and an iPhone text without "arm64" gives "iosv7".
// Platforms not listed get "jit".
std::string InitializerComponent::GetPlatformLuaFloder() {
  switch (Application::GetPlatform()) {
    case RuntimePlatform::MacEditor:
    case RuntimePlatform::Mac:
      return "osx";
    case RuntimePlatform::IPhone:
      return ToLower(SystemInfo::GetProcessorType()).find("arm64") != std::string::npos ? "ios64"
                                                                                        : "iosv7";
    default:
      return "jit";
  }
}

void InitializerComponent::InitPlatformLuaLoader() {
  // Set before the loader is installed, because LuasLoader builds its names from it.
  platformPath = GetPlatformLuaFloder();
  lua::Machine::SetChunkLoader(&LuasLoader);
  GLog::Info("InitPlatformLuaLoader processor[{0}] path[{1}]",
             ToLower(SystemInfo::GetProcessorType()), platformPath);
}

// A chunk that is not found gives nullopt, which is distinct from a chunk with no bytes.
std::optional<Bytes> InitializerComponent::LuasLoader(std::string_view moduleName) {
  const Ref<BufferAsset> chunk =
      LuaFilePicker::LoadLuaAsset(LuaBigFileBufferAsset::NameOfChunk(platformPath, moduleName));
  if (!chunk) return std::nullopt;
  return std::move(chunk->bytes());
}

// What runs is stopped first, then what it ran on goes, then the registries that listed those.
void InitializerComponent::Cleanup() {
  Tweens::KillAll();
  Coroutines::StopAll();
  TinyTween::ClearTweens();
  if (lua::Proxy* proxy = lua::Proxy::Find()) proxy->StopAllTasks();
  DestroyWindows();
  UnbindComponents();  // before the windows go, so their destruction slots do not run
  BoxesManager::Instance().ClearAll();
  RichTextComponent::cacheImages.clear();
}

// Leaves the machine itself in place: initLua replaces it only after the update has succeeded.
// Cleanup comes first, so that what the old run left is stopped before the services are reset. The
// root object is absent when this scene was started without the launch scene.
void InitializerComponent::Reinit() {
  Cleanup();
  if (DarozoroComponent::instance) DarozoroComponent::instance->Reinit();
  UILocalizeComponent::Reinit();
  XAudioManager::Initialize();
  Platform::ReInit();
}

// A null result is carried through the whole start: the later uses of bootScreen_ check it, and
// the update and the scripts go on without a display.
BootScreen* InitializerComponent::ShowBootScreen(const SceneObject* original) {
  if (!original) return nullptr;
  return &boot_windows::Open(*original, "BootScreen").AddComponent<BootScreen>();
}

// The old machine is gone before the new one is made, so two never exist side by side.
// GetLuaInstance returns null from DisposeLua until registration ends and CallMain runs.
void InitializerComponent::initLua(Callback<void(int)> progress) {
  OskitAgent::instance().ReportEvent("sj1d1d");
  LuaFilePicker::InitPicker();
  DisposeLua();
  machine = std::make_unique<lua::Machine>();
  ScriptHost::RegisterEveryClass(*machine, &CallMain, progress);
  OskitAgent::instance().ReportEvent("azgcr2");
}

void InitializerComponent::OnCreated() {
  // Stays first, as the hook is meant to precede all other work.
  InitReporter();
  InitPlatformLuaLoader();
}

void InitializerComponent::OnFirstFrame() { StartTask(Start()); }

Task InitializerComponent::Start() {
  Log::Info("Application.persistentDataPath: {0}", Application::GetPersistentDataPath());
  Log::Info("TargetFrameRate: {0}fps", Application::GetTargetFrameRate());
  Reinit();
  // Needed before the first GetTextLocalization below.
  Region::Init();
  OskitAgent::instance().GSetEvent(kLaunchStageTag, true, "success", false, false);

  const Ref<AssetRequest> request = Resources::LoadAsync("BootScreen", ClassOf<SceneObject>());
  co_await request;
  bootScreen_ = ShowBootScreen(Cast<SceneObject>(request->GetAsset()).Get());
  if (bootScreen_) bootScreen_->SetTitle(Region::GetTextLocalization("load"));
  // Gives the boot screen a frame before the update begins.
  co_await NextFrame();

  // The update runs inside this task, and so no longer than this component lives.
  const Updater::ProgressCallback showStage = [this](Updater::UpdateStage stage, float fraction,
                                                     std::string info) {
    ShowStage(stage, fraction, info);
  };
  co_await Updater::DoUpdate(showStage);
  if (Updater::success) {
    StartScripts();
  } else if (!PreBreakingWindow::FindShown()) {
    Application::ReportDeadEnd("The update has failed, and there is no dialog to say so.");
  }
}

void InitializerComponent::StartScripts() {
  if (ParamsForDebugComponent::instance) ParamsForDebugComponent::instance->Init();
  TextStyleManager::Instance().Load();
  if (DarozoroComponent::instance) DarozoroComponent::instance->AddServerObject();
  // Captures the handle and not this component, so the callback does not rely on the component
  // still being there. Registration at 50 percent shows as 0.05 of the bar.
  initLua([screen = bootScreen_](int percent) {
    if (screen) screen->OnProgress(static_cast<float>(percent) / kPercentPerBar, "");
  });
}

// Turns a stage of the update into a title, progress or dialog. A full disk and an unknown failure
// offer only to close the application, while a network failure offers a restart.
void InitializerComponent::ShowStage(Updater::UpdateStage stage, float fraction,
                                     const std::string& info) {
  using enum Updater::UpdateStage;
  switch (stage) {
    case LocalVersion:
      if (bootScreen_) bootScreen_->ShowRunningVersion();
      return;
    case FetchVersion:
    case FetchFat:
      return ShowProgress("version", fraction, info);
    case DownloadRes:
      // The label for the total size is put in front only when there is a size to show; an empty
      // info stays empty.
      return ShowProgress("download", fraction,
                          info.empty() ? info : Region::GetTextLocalization("totalsize") + info);
    case DownloadApk:
      return ShowProgress("newvertitle", fraction, info);
    case ExternalRes:
      return ShowProgress("external", fraction, info);
    case CheckDataIntegrity:
      return ShowProgress("integrity", fraction, info);
    case Finish:
      if (bootScreen_) bootScreen_->SetTitle(Region::GetTextLocalization("boot"));
      return;
    case DiskFull:
      return ShowFailure("disk", "disk", "confirm", &BasicTool::KillApplication);
    case LagNet:
      return ShowFailure("version", "lagnet", "retry", &Restart);
    case Unknow:
      return ShowFailure("unknow", "unknow", "confirm", &BasicTool::KillApplication);
    default:
      return;
  }
}

void InitializerComponent::ShowProgress(std::string_view titleKey, float fraction,
                                        std::string_view info) {
  if (!bootScreen_) return;
  bootScreen_->SetTitle(Region::GetTextLocalization(titleKey));
  bootScreen_->OnProgress(fraction, info);
}

void InitializerComponent::ShowFailure(std::string_view titleKey, std::string_view contentKey,
                                       std::string_view buttonKey, Callback<void()> action) {
  // A later failure reuses the dialog that is already open, which is why it is cleared before the
  // new texts and action go in.
  if (!dialog_) dialog_ = PreBreakingWindow::ShowBreakingWindow();
  if (!dialog_) return;
  const auto text = Region::GetTextLocalization;
  dialog_->ClearWindowOnClick();
  dialog_->ShowBreackingInfo(text(titleKey), text(contentKey), text(buttonKey), action);
}
