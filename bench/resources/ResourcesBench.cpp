/*
 * Times the resource layer on large generated inputs: finding, loading and saving in the XFat
 * manifest, the bundle update and release pass, patching from a content server, and requiring Lua
 * modules. Work on the singletons runs inside a Device, which resets them when it ends so that one
 * benchmark's packs do not reach the next. Fixtures are built before the timed loops, and
 * downloaded files are removed with the timing paused. Comparison rows set two functions side by
 * side; Figure rows stand alone.
 */
#include <curl/curl.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "Bench.h"
#include "publishing/ContentServer.h"
#include "resources/AssetBundleManager.h"
#include "resources/XRes.h"
#include "resources/updater/ResourcePatch.h"
#include "scripting/bridge/LuaBigFileBufferAsset.h"
#include "scripting/bridge/LuaFilePicker.h"
#include "scripting/core/Coroutines.h"
#include "scripting/core/GLog.h"
#include "scripting/startup/InitializerComponent.h"
#include "support/TestFiles.h"
#include "velto/Engine.h"
#include "velto/core/Digest.h"
#include "velto/core/Files.h"
#include "velto/core/Text.h"
#include "velto/lua/Machine.h"

using namespace velto;

namespace {

constexpr int kPacks = 1000;
constexpr int kAssetsPerPack = 100;

// A manifest of 100,000 assets.
XFat::XFatInfo MakeManifest() {
  XFat::XFatInfo info;
  for (int p = 0; p < kPacks; ++p) {
    // The copy of the shared pointer refers to the same Pack that the manifest holds, so filling
    // it here fills the manifest.
    const auto pack = info.packs.emplace_back(std::make_shared<XFat::Pack>());
    pack->name = Format("pack{0}", p);
    pack->location = XFat::Location::Streaming;
    for (int a = 0; a < kAssetsPerPack; ++a) {
      pack->files.push_back(Format("characters/hero{0}/part{1}.png", p, a));
    }
  }
  return info;
}

// Collects the index keys of all 100,000 assets before timing, then looks up each of them in every
// iteration. The item count turns the time into a rate per key.
template <class F>
void LookUpEveryKey(benchmark::State& state, F find) {
  std::vector<std::string> keys;
  // `packs` is a data member of the temporary manifest, so binding the loop to it keeps the whole
  // manifest alive until the loop ends.
  for (const auto& pack : MakeManifest().packs) {
    for (const std::string& path : pack->files) keys.emplace_back(XFat::IndexKeyOf(path));
  }
  for (auto _ : state) {
    for (const std::string& key : keys) benchmark::DoNotOptimize(find(key));
  }
  state.SetItemsProcessed(state.iterations() * keys.size());
}

void Find(benchmark::State& state) {
  XFat manifest;
  manifest.Load(MakeManifest());
  LookUpEveryKey(state, [&](const std::string& key) { return manifest.Find(key); });
}

void BareFind(benchmark::State& state) {
  std::unordered_map<std::string, int> map;
  for (const auto& pack : MakeManifest().packs) {
    for (const std::string& path : pack->files) map.emplace(XFat::IndexKeyOf(path), 0);
  }
  // Dereferencing without a test for end() is valid because the map was filled from the same
  // generated paths as the keys. A missing key would make this undefined.
  LookUpEveryKey(state, [&](const std::string& key) { return &*map.find(key); });
}

void LoadManifest(benchmark::State& state) {
  const std::string text = MakeManifest().ToJson(true);
  // A new XFat for each iteration, so that every load starts from an empty one. Parsing the text
  // is part of the time, as it is in ParseJson.
  for (auto _ : state) XFat().Load(XFat::XFatInfo::Parse(text).value());
}

void ParseJson(benchmark::State& state) {
  const std::string text = MakeManifest().ToJson(true);
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}

void SaveManifest(benchmark::State& state) {
  const TemporaryFolder folder;
  XFat manifest;
  manifest.Load(MakeManifest());
  for (auto _ : state) manifest.Save(folder.PathOf("fat"), true);
}

// An engine with a data folder, which leaves no manifest behind.
struct Device {
  explicit Device(std::string trustedRoot = {})
      : engine({.fixedStep = true,
                .width = 16,
                .height = 16,
                .trustedRootFile = std::move(trustedRoot),
                .dataFolder = data.GetPath()}) {
    GLog::Enable = false;
  }
  // The manifest and the bundle manager outlive the device, so they are reset here. The body runs
  // before the members are destroyed, while the engine and its folder still exist.
  ~Device() {
    XFat::Instance().Clear();
    AssetBundleManager::Instance().Initialize();
  }

  // Must stay ahead of `engine`: members are built in this order, and the engine's options take
  // the path of this folder. The engine is also destroyed first.
  TemporaryFolder data;
  Engine engine;
};

// Idle bundles, each kept open by the next.
void UpdateWith(benchmark::State& state, int bundles, void (*update)() = &XRes::Update) {
  Device device;
  XFat::XFatInfo info;
  for (int i = 0; i < bundles; ++i) {
    const auto pack = info.packs.emplace_back(std::make_shared<XFat::Pack>());
    pack->name = std::to_string(i);
    pack->location = XFat::Location::Data;
    // Only the last bundle is kept for good, and each bundle depends on the one before it. With
    // three bundles, 2 is AllTime and needs 1, which needs 0, so the whole chain stays in use.
    pack->cacheType = i == bundles - 1 ? XFat::CacheType::AllTime : XFat::CacheType::None;
    pack->files = {pack->name + ".txt"};
    pack->dependencies = {std::to_string(i - 1)};
    device.data.WriteZip("bundle/" + pack->name, {{"assets/resources/" + pack->files[0], ""}});
  }
  XFat::Instance().Load(info);
  AssetBundleManager::Instance().Initialize();
  Ref<RunningTask> load;
  // Starts a load for every pack but keeps only the last task. The wait below needs at least one
  // bundle, or `load` would still be null.
  for (const auto& pack : info.packs) load = XRes::LoadAsync<Object>(pack->name, [](auto) {});
  while (!load->IsDone()) device.engine.Step();

  {
    const bench::AllocationCounter allocations(state, 0);
    for (auto _ : state) update();
  }
  state.SetItemsProcessed(state.iterations() * bundles);
  // Bundle 0 is the far end of the chain. Were it gone, the loop would have timed fewer bundles
  // than the item count claims.
  Require(AssetBundleManager::Instance().GetAssetBundleInfo("0")->isDone(),
          "the chain was released");
}

// What the update does in a frame in which a load has ended.
void RunReleasePass() { AssetBundleManager::Instance().ReleaseBundle(XFat::CacheType::None); }

// A content server with so many packs of this size.
struct Patch {
  Patch(int packs, std::size_t size) {
    const std::string content(size, 'x');
    XFat::XFatInfo info;
    for (int i = 0; i < packs; ++i) {
      const auto pack = info.packs.emplace_back(std::make_shared<XFat::Pack>());
      pack->name = std::to_string(i);
      pack->checksum = Crc32(AsBytes(content));
      // The largest pack used here, 256 << 20 = 268,435,456 bytes, fits in 32 bits.
      pack->size = static_cast<std::uint32_t>(size);
      // A pack is stored under its name and checksum, with a dot between them. The value left
      // after the loop is the last pack's path, which FetchAndChecksum fetches by itself.
      lastPack = Format("android/bundle/{0}.{1}", i, pack->checksum);
      // An ofstream creates the file but not the folders above it.
      MakeFolders(tree.PathOf("android/bundle"));
      std::ofstream(tree.PathOf(lastPack)) << content;
    }
    tree.Write({{"android/fat", info.ToJson(false)}, {"version.json", "{}"}});
    server.emplace(ServeOptions{.tree = tree.GetPath()});
    // The certificate can be written only now, since it comes from the running server.
    tree.Write({{"ca.pem", server->GetCertificatePem()}});
    // Cuts the call's path from the version URL, leaving the root to which paths such as
    // `lastPack` are appended.
    version.ResRoot = Replace(server->GetVersionUrl(), "api/ver/get", "");
  }

  TemporaryFolder tree;
  // Optional, so that the server can start after the tree has been filled. Declared after `tree`,
  // it is destroyed before the folder it serves.
  std::optional<ContentServer> server;
  std::string lastPack;
  GameConfig::VersionInfo version;
};

// Frames come every millisecond, so that it is the work that is measured and not the frame rate.
void RunPatch(benchmark::State& state, const Patch& patch) {
  Device device(patch.tree.PathOf("ca.pem"));
  for (auto _ : state) {
    // Each run starts without a manifest in memory, like the first.
    XFat::Instance().Clear();
    ResourcePatch run(patch.version, {});
    for (const auto task = Coroutines::Run(run.Run()); !task->IsDone();) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      device.engine.Step();
    }
    Require(run.IsComplete(), "the patch failed");
    state.PauseTiming();
    // Removes what was downloaded, outside the timing, so that the next iteration starts with no
    // packs on disk.
    RemoveFolder(AssetBundleManager::dataBasePath());
    state.ResumeTiming();
  }
}

// One patch for both sides of the comparison, built on first use, so that they fetch the same pack
// from the same server.
const Patch& GetLargePatch() {
  static const Patch patch(1, 256 << 20);
  return patch;
}

void FetchAndChecksum(benchmark::State& state) {
  const Patch& patch = GetLargePatch();
  const TemporaryFolder folder;
  const std::string path = folder.PathOf("pack");
  for (auto _ : state) {
    FILE* file = std::fopen(path.c_str(), "wb");
    CURL* curl = curl_easy_init();
    // libcurl copies string options, so the temporary string may end with this statement.
    curl_easy_setopt(curl, CURLOPT_URL, (patch.version.ResRoot + patch.lastPack).c_str());
    curl_easy_setopt(curl, CURLOPT_CAINFO, patch.tree.PathOf("ca.pem").c_str());
    // The star turns proxies off for every host, so a proxy named in the environment does not come
    // between.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    // With no write callback set, libcurl writes to this FILE with fwrite.
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    Require(curl_easy_perform(curl) == CURLE_OK, "the fetch failed");
    curl_easy_cleanup(curl);
    // Closing flushes the buffered bytes; the checksum below reads the file by its path and would
    // miss them otherwise.
    std::fclose(file);
    benchmark::DoNotOptimize(Crc32OfFile(path));
    state.PauseTiming();
    RemoveFile(path);
    state.ResumeTiming();
  }
}

constexpr int kModules = 5000;

// A module of about 4 KB.
std::string MakeModule() {
  std::string source = "local M = {}\n";
  for (int i = 0; i < 40; ++i) {
    source += Format(
        "function M.step{0}(hero, dt)\n  if hero.hp > {0} then hero.x = hero.x + hero.speed * dt "
        "end\nend\n",
        i);
  }
  return source + "return M";
}

// The statement has a module's `name` and its `source`.
void RunForEachModule(benchmark::State& state, std::string_view statement) {
  const Device device;
  const std::string source = MakeModule();
  LuaBigFileBufferAsset store;
  XFat::XFatInfo info;
  // Counts from 1 to match the Lua loop below, which builds the same module names.
  for (int i = 1; i <= kModules; ++i) {
    const auto file = info.files.emplace_back(std::make_shared<XFat::File>());
    file->name = LuaBigFileBufferAsset::NameOfChunk("jit", Format("ui.module{0}", i));
    store.Add(file->name, AsBytes(source));
  }
  XFat::Instance().Load(info);
  AddResources({{"files/LuaBigFileBufferAsset.luastore", std::string(AsText(store.Encode()))}});
  InitializerComponent::InitPlatformLuaLoader();
  LuaFilePicker::InitPicker();

  const lua::Machine machine;
  machine.GetGlobals().Set("source", source);
  machine.RunText(
      Format("function run() for i = 1, {0} do local name = 'ui.module' .. i {1} end end", kModules,
             statement),
      "bench");
  for (auto _ : state) {
    machine.GetFunction("run").Call();
    // Inside the timed loop, so its cost counts for both statements alike.
    CollectUnreferenced();
  }
  state.SetItemsProcessed(state.iterations() * kModules);
}

const bench::Comparison kFind("resources/find among 100,000 assets", Find, BareFind, 2);
const bench::Comparison kLoad("resources/load a manifest of 100,000", LoadManifest, ParseJson, 2);
const bench::Figure kSave("resources/save a manifest of 100,000", SaveManifest);
// The same function on both sides. Times are per bundle, so an update whose cost grows in step
// with the number of bundles gives like figures for 1,000 and 10.
const bench::Comparison kUpdate(
    "resources/update, per bundle of 1,000 and 10", [](auto& state) { UpdateWith(state, 1000); },
    [](auto& state) { UpdateWith(state, 10); }, 1);
const bench::Figure kSmallPass("resources/release pass, per bundle of 10",
                               [](auto& state) { UpdateWith(state, 10, &RunReleasePass); });
const bench::Figure kLargePass("resources/release pass, per bundle of 1,000",
                               [](auto& state) { UpdateWith(state, 1000, &RunReleasePass); });
const bench::Comparison kLargePatch(
    "resources/patch one pack of 256 MB", [](auto& state) { RunPatch(state, GetLargePatch()); },
    FetchAndChecksum, 1.3);
// The temporary patch is built before RunPatch starts its loop and lives until it returns.
const bench::Figure k100Files("resources/patch 100 files",
                              [](auto& state) { RunPatch(state, Patch(100, 1000)); });
const bench::Figure k1000Files("resources/patch 1,000 files",
                               [](auto& state) { RunPatch(state, Patch(1000, 1000)); });
// Clearing package.loaded makes the next require load the module again instead of returning the
// stored one. The other side compiles and runs the same source straight from memory.
const bench::Comparison kRequire(
    "resources/require one of 5,000 modules",
    [](auto& state) { RunForEachModule(state, "require(name) package.loaded[name] = nil"); },
    [](auto& state) { RunForEachModule(state, "loadstring(source, name)()"); }, 1.5);

}  // namespace
