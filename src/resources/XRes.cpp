#include "resources/XRes.h"

#include <memory>

#include "platform/OskitAgent.h"
#include "resources/AssetBundleManager.h"
#include "resources/AssetCache.h"
#include "resources/BufferAsset.h"
#include "resources/ProcessPackRes.h"
#include "resources/XFat.h"
#include "scripting/core/Coroutines.h"
#include "scripting/core/GLog.h"
#include "velto/assets/Package.h"
#include "velto/assets/Resources.h"
#include "velto/assets/SceneManager.h"
#include "velto/assets/TextAsset.h"
#include "velto/core/Files.h"
#include "velto/core/Log.h"
#include "velto/core/Text.h"
#include "velto/graphics/Texture2D.h"
#include "velto/web/WebRequest.h"

using namespace velto;

namespace {

using Location = XFat::Location;

Handle<AsyncOperation> cleanupTask;

bool WantsRawBytes(const ClassInfo& type) { return &type == &ClassOf<BufferAsset>(); }

bool CheckPath(std::string_view path) {
  if (path.empty()) GLog::LogError("[XRes::Load] sent empty/null path!");
  return !path.empty();
}

void ReportMissing(std::string_view path, const XFat::AssetInfo* info) {
  if (info) {
    GLog::LogError("[XRes] Can't find {0} in Location({1})", path, NameOf(info->location));
  } else {
    GLog::LogError("[XRes] Can't find {0} in Resources", path);
  }
}

std::string DataFileOf(const XFat::AssetInfo& info) {
  return JoinPath(Application::GetPersistentDataPath(), info.fullName);
}

std::string AddressOfLooseFile(const XFat::AssetInfo& info) {
  if (info.location == Location::Data) return XFat::GetLocalFileUrl(DataFileOf(info));
  const std::string file = JoinPath(Package::GetStreamingPath(), info.fullName);
  return Package::IsLocalAddress(file) ? file : XFat::GetLocalFileUrl(file);
}

// Bytes that are no picture leave the texture at its one blank pixel.
Ref<Object> FromLooseFile(Bytes content, const ClassInfo& type) {
  if (&type != &ClassOf<Texture2D>()) return BufferAsset::Of(std::move(content));
  Ref<Texture2D> texture = Make<Texture2D>();
  texture->LoadImage(content);
  return texture;
}

Ref<Object> LoadAtOnce(const std::string& path, const XFat::AssetInfo* info,
                       const ClassInfo& type) {
  switch (info ? info->location : Location::Resource) {
    case Location::Resource:
      if (WantsRawBytes(type)) return BufferAsset::OfText(Resources::Load<TextAsset>(path));
      return Resources::Load(path, type);
    case Location::Data:
      if (auto content = ReadFile(DataFileOf(*info)))
        return FromLooseFile(std::move(*content), type);
      return nullptr;
    case Location::Bundle:
      GLog::LogError("[XRes] can't load bundle in sync load {0}", path);
      return nullptr;
    default:
      return nullptr;
  }
}

// `result` is a local of the awaiting task.
Task LoadListed(std::string path, XFat::AssetInfo info, const ClassInfo* type,
                Ref<Object>* result) {
  if (info.location == Location::Resource) {
    const bool raw = WantsRawBytes(*type);
    const Ref<AssetRequest> request =
        Resources::LoadAsync(path, raw ? ClassOf<TextAsset>() : *type);
    co_await request;
    *result = request->GetAsset();
    if (raw) *result = BufferAsset::OfText(*result);
  } else if (info.location == Location::Data || info.location == Location::Streaming) {
    const Ref<WebRequest> request = WebRequest::Get(AddressOfLooseFile(info));
    co_await request;
    if (!request->GetError()) *result = FromLooseFile(request->GetBytes(), *type);
  } else if (info.location == Location::Bundle) {
    Task load = AssetBundleManager::Instance().DoLoadAssetAsync(
        info, type, [result](Ref<Object> asset) { *result = std::move(asset); });
    co_await std::move(load);
  }
}

Task LoadAndCallBack(std::string path, const ClassInfo* type,
                     Callback<void(Ref<Object>)> callback) {
  Ref<Object> result;
  if (!CheckPath(path)) co_return callback(result);

  path = ToLower(path);
  if (const XFat::AssetInfo* found = XFat::Instance().Find(path)) {
    const XFat::AssetInfo info = *found;
    Task load = LoadListed(path, info, type, &result);
    co_await std::move(load);
    if (!result) ReportMissing(path, &info);
  } else {
    const Ref<AssetRequest> request = Resources::LoadAsync(path, *type);
    co_await request;
    result = request->GetAsset();
    if (!result) ReportMissing(path, nullptr);
  }
  callback(result);
}

Task LoadSideBySide(std::vector<std::string> paths,
                    Callback<void(std::vector<Ref<Object>>)> callback) {
  // The single loads go on when a script stops this task.
  const auto results = std::make_shared<std::vector<Ref<Object>>>(paths.size());
  const Callback<void(Ref<Object>, int)> record = [results](Ref<Object> asset, int index) {
    (*results)[index] = std::move(asset);
  };
  std::vector<Ref<RunningTask>> loads;
  for (int index = 0; index < std::ssize(paths); ++index) {
    loads.push_back(XRes::LoadAsync(paths[index], ClassOf<Object>(), record, index));
  }
  for (const Ref<RunningTask>& load : loads) co_await load;
  callback(*results);
}

// Exactly as passed, unlike an asset's path: "Battle" is the built-in scene even when a pack holds
// a "battle".
std::shared_ptr<XFat::Scene> FindScene(std::string_view name) {
  return XFat::Instance().GetScene(name);
}

bool IsInBuiltInPack(const XFat::Scene& scene) {
  const auto pack = XFat::Instance().GetPack(scene.bundle);
  return pack && pack->NoBundle();
}

Task SwitchScene(std::string name, Callback<void(bool)> callback) {
  co_await NextFrame();
  GLog::Log("XRes.LoadSceneAsync loading: {0}", name);
  bool loaded = false;
  if (const std::shared_ptr<XFat::Scene> scene = FindScene(name)) {
    GLog::Log("XRes.LoadSceneAsync bundle loading: {0}", name);
    if (IsInBuiltInPack(*scene)) {
      GLog::LogError("XRes.LoadSceneAsync can't load bundled scene {0} in resource!", name);
    } else {
      Task load = AssetBundleManager::Instance().DoLoadSceneAsync(
          scene, [&loaded](bool success) { loaded = success; });
      co_await std::move(load);
    }
  } else {
    GLog::Log("XRes.LoadSceneAsync native loading: {0}", name);
    const Ref<AsyncOperation> load = SceneManager::LoadSceneAsync(name);
    co_await load;
    loaded = load->HasSucceeded();
  }
  GLog::Log("XRes.LoadSceneAsync {0} loaded", SceneManager::GetActiveSceneName());
  callback(loaded);
}

// Players never see the data folder, so nobody would mend its own entries for them. What is in the
// way is kept, and the start goes on as the first did.
void ClaimDataFolder() {
  const struct {
    std::string path;
    EntryKind kind;
  } entries[] = {{XFat::GetStoredPath(), EntryKind::File},
                 {ProcessPackRes::OutCachePath(), EntryKind::Folder},
                 {AssetBundleManager::dataBasePath(), EntryKind::Folder}};
  for (const auto& [path, kind] : entries) {
    if (const std::optional<std::string> aside = MoveAsideUnless(path, kind)) {
      Log::Warning("{0} was no {1}, and is kept as {2}", path,
                   kind == EntryKind::File ? "file" : "folder", *aside);
    }
  }
}

}  // namespace

void XRes::Describe(Class<XRes>& c) {
  using Loaded = Callback<void(Asset)>;
  c.Doc("Loads assets and scenes by path, from packs, loose files and the built-in resources.")
      .StaticMethod("LoadAsync(path, type, callback)",
                    [](std::string path, const ClassInfo& type, Loaded callback) {
                      return LoadAsync(std::move(path), type, callback);
                    })
      .StaticMethod("LoadAsync(path, callback)",
                    [](std::string path, Loaded callback) {
                      return LoadAsync(std::move(path), ClassOf<Object>(), callback);
                    })
      .StaticMethod("LoadMultiAsync(paths, callback)", &LoadMultiAsync)
      .StaticMethod("LoadScene(name)", &LoadScene)
      .StaticMethod("LoadSceneAsync(name, callback)", &LoadSceneAsync)
      .StaticMethod("Unload(asset)", [](Object& asset) { return Unload(asset); })
      .StaticMethod("Unload(path)", [](std::string_view path) { return Unload(path); });
}

Ref<Object> XRes::Load(std::string_view path, const ClassInfo& type) {
  GLog::Log("[XRes] Loading: ({0} : {1})", path, type.name);
  if (!CheckPath(path)) return nullptr;

  const std::string key = ToLower(path);
  const XFat::AssetInfo* info = XFat::Instance().Find(key);
  Ref<Object> result = LoadAtOnce(key, info, type);
  if (result) {
    GLog::Log("[XRes] ({0} : {1}) Loaded.", key, type.name);
  } else {
    ReportMissing(key, info);
  }
  return result;
}

XRes::Running XRes::LoadAsync(std::string path, const ClassInfo& type,
                              Callback<void(Asset)> callback) {
  Require(callback, "XRes.LoadAsync needs a callback");
  return StartCoroutine(LoadAndCallBack(std::move(path), &type, callback));
}

XRes::Running XRes::LoadAsync(std::string path, const ClassInfo& type,
                              Callback<void(Asset, int)> callback, int param) {
  Require(callback, "XRes.LoadAsync needs a callback");
  return LoadAsync(std::move(path), type,
                   [callback, param](Asset asset) { callback(std::move(asset), param); });
}

XRes::Running XRes::LoadMultiAsync(std::vector<std::string> paths,
                                   Callback<void(std::vector<Asset>)> callback) {
  Require(callback, "XRes.LoadMultiAsync needs a callback");
  return StartCoroutine(LoadSideBySide(std::move(paths), callback));
}

void XRes::LoadScene(std::string name) {
  GLog::Log("XRes.LoadScene loading: {0}", name);
  AssetBundleManager::Instance().ReleaseSceneCachedBundleOnSceneSwitch();
  const std::shared_ptr<XFat::Scene> scene = FindScene(name);
  if (!scene) {
    SceneManager::LoadScene(std::move(name));
  } else if (IsInBuiltInPack(*scene)) {
    GLog::LogError("XRes.LoadScene can't load bundled scene {0} in resource!", name);
  } else {
    GLog::LogError("[XRes] can't load scene in sync load {0}", name);
  }
}

XRes::Running XRes::LoadSceneAsync(std::string name, Callback<void(bool)> callback) {
  Require(callback, "XRes.LoadSceneAsync needs a callback");
  AssetBundleManager::Instance().ReleaseSceneCachedBundleOnSceneSwitch();
  return StartCoroutine(SwitchScene(std::move(name), callback));
}

bool XRes::Unload(std::string_view path) { return AssetCache::Instance().Unload(ToLower(path)); }

bool XRes::Unload(Object& asset) { return AssetCache::Instance().Unload(asset); }

Ref<AsyncOperation> XRes::UnloadUnusedAssets() {
  if (cleanupTask && !cleanupTask->IsDone()) return cleanupTask.Get();
  GLog::Log("[XRes] Running cleanup task");
  Ref<AsyncOperation> sweep = Resources::UnloadUnusedAssets();
  cleanupTask = sweep.Get();
  return sweep;
}

Ref<AsyncOperation> XRes::FlushAllAndUnload() {
  AssetCache::Instance().ClearLoaded();
  return UnloadUnusedAssets();
}

Task XRes::Initialize(Updater::ProgressCallback progressCallback) {
  ClaimDataFolder();
  XFat::Instance().Initialize();
  co_await NextFrame();
  AssetBundleManager::Instance().Initialize();
  co_await NextFrame();

  ProcessPackRes::ProgressCallback progress;
  if (progressCallback) {
    progress = [progressCallback](Updater::UpdateStage stage, float fraction) {
      progressCallback(stage, fraction, "");
    };
  }
  const bool extractedBefore = ProcessPackRes::CheckFatOut();
  OskitAgent::instance().ReportEvent(extractedBefore ? "j4zrxc" : "y94sm8");
  Task extraction = extractedBefore ? ProcessPackRes::CheckDataIntegrity(progress)
                                    : ProcessPackRes::MoveZipResOutOfPack(progress);
  co_await std::move(extraction);
  OskitAgent::instance().ReportEvent("g9jopw");
  co_await NextFrame();
}

void XRes::Update() { AssetBundleManager::Instance().Update(); }

XRes::Running XRes::StartCoroutine(Task task) { return Coroutines::Run(std::move(task)); }
