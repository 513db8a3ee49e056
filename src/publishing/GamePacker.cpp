#include "publishing/GamePacker.h"

#include <algorithm>
#include <fstream>

#include "publishing/AssetLayout.h"
#include "publishing/BundleExtraInfoUtils.h"
#include "publishing/SimulationBaker.h"
#include "publishing/VersionRecord.h"
#include "resources/ProcessPackRes.h"
#include "resources/XFat.h"
#include "scripting/bridge/LuaBigFileBufferAsset.h"
#include "scripting/bridge/LuaFilePicker.h"
#include "scripting/startup/BuildSettings.h"
#include "velto/assets/AssetBundle.h"
#include "velto/assets/AssetSource.h"
#include "velto/assets/Package.h"
#include "velto/assets/StoredForm.h"
#include "velto/core/Digest.h"
#include "velto/core/Files.h"
#include "velto/core/Text.h"
#include "velto/core/Zip.h"

using namespace velto;

namespace {

// Path to content.
using Tree = std::map<std::string, Bytes>;

constexpr std::string_view kScriptExtension = ".lua";
constexpr const char* kPackNoteFile = "pack.txt";

Bytes Read(const std::string& file) {
  std::optional<Bytes> content = ReadFile(file);
  Require(content, "Cannot read {0}", file);
  return std::move(*content);
}

void Put(Tree& tree, const std::string& path, Bytes content) {
  Require(tree.emplace(path, std::move(content)).second, "The package has a {0} of its own", path);
}

Bytes Zipped(const Tree& tree, ZipMethod method) {
  ZipWriter archive;
  for (const auto& [path, content] : tree) archive.Add(path, content, method);
  return archive.ToBytes();
}

// `mark` is the file by which an earlier output is told from somebody's own folder.
void WriteTree(const Tree& tree, const std::string& folder, const std::string& mark) {
  Require(FileExists(JoinPath(folder, mark)) || ListFilesRecursively(folder).empty(),
          "{0} is in the way, and was not made by the packer", folder);
  RemoveFolder(folder);
  WriteFileAtomically(JoinPath(folder, mark), tree.at(mark));
  for (const auto& [name, content] : tree) {
    const std::string path = JoinPath(folder, name);
    MakeFolders(ParentFolder(path));
    // Not flushed to the disk one by one: there may be thousands, and they can be made again.
    std::ofstream file(path, std::ios::binary);
    Require(file << AsText(content) << std::flush, "Cannot write {0}", path);
  }
}

// An iPhone picks its folder by its processor.
std::vector<std::string_view> ScriptFoldersOf(RuntimePlatform platform) {
  if (platform == RuntimePlatform::IPhone) return {"ios64", "iosv7"};
  if (platform == RuntimePlatform::Mac || platform == RuntimePlatform::MacEditor) return {"osx"};
  return {"jit"};
}

// Import settings and a model's buffer are read along with their file, never by their own path.
bool IsCompanion(const std::string& path, const AssetLayout::Files& files) {
  if (ExtensionOf(path) == ".settings") return true;
  return ExtensionOf(path) == ".bin" && files.contains(Format("{0}.gltf", WithoutExtension(path)));
}

// A patch replaces a pack's entry only when the pack's checksum changes. So the pack holds a note,
// which nothing reads, of all else that its entry says.
Bytes NoteOn(const XFat::Pack& pack) {
  std::string note = Format("cache {0}\ncategory {1}\n", NameOf(pack.cacheType),
                            static_cast<int>(pack.packageType));
  for (const std::string& dependency : pack.dependencies) note += Format("needs {0}\n", dependency);
  return ToBytes(note);
}

std::string InDataFolder(std::string_view name) { return JoinPath(Package::kDataFolder, name); }

std::string InResources(std::string_view name) { return JoinPath(Package::kResourcesFolder, name); }

class Packer {
 public:
  explicit Packer(const PackOptions& options)
      : options_(options), project_(GameProject::Load(options.gameFolder)) {
    project_.mainVersion = options.mainVersion.value_or(project_.mainVersion);
    project_.subVersion = options.subVersion.value_or(project_.subVersion);
  }

  PackedGame Run() {
    Require(FolderExists(options_.builtinFolder), "Cannot find the folder \"builtin\"");
    Require(FileExists(JoinPath(options_.gameFolder, "scripts/main.lua")),
            "{0} is no game: it has no scripts/main.lua", options_.gameFolder);
    const std::vector folders = {options_.builtinFolder, JoinPath(options_.gameFolder, "assets")};
    TakeCacheLists(folders);
    const AssetLayout layout = AssetLayout::Plan(project_, folders);
    CheckPackLists();
    baked_ = BakeSimulationData(layout, folders);
    AddSettings();
    AddScripts();
    for (const auto& [path, source] : layout.looseFiles) AddLooseFile(path, source.file);
    for (const AssetLayout::Pack& pack : layout.packs) AddPack(pack);
    for (const auto& [path, source] : layout.movies) {
      Put(package_, InDataFolder(source.spelling), Read(source.file));
    }
    for (const auto& [path, source] : layout.builtIn) AddBuiltIn(path, source);
    AddManifest();
    return {WritePackage(), WriteServerTree()};
  }

 private:
  Bytes ReadAsset(const std::string& file) const {
    const auto baked = baked_.find(file);
    return baked == baked_.end() ? Read(file) : ToBytes(baked->second);
  }

  // game.json's lists, or else those of the game's own file.
  void TakeCacheLists(const std::vector<std::string>& folders) {
    BundleExtraCacheInfo& cache = project_.cache;
    if (std::ranges::all_of(AllListsOf(cache), [](const auto* list) { return list->empty(); })) {
      const std::string text =
          BundleExtraInfoUtils::GetBundleExtraCacheInfoText(options_.gameFolder, folders);
      try {
        if (!text.empty()) ReadStoredForm(text, cache);
      } catch (const Error& mistake) {
        Fail("{0}: {1}", BundleExtraInfoUtils::BundleExtraInfoName, mistake.what());
      }
    }
    if (!cache.HasCompressLists()) cache.ResetCompressToDefault();
  }

  static std::vector<const std::vector<std::string>*> AllListsOf(
      const BundleExtraCacheInfo& cache) {
    return {&cache.NotCache,    &cache.CacheInScene, &cache.CacheAllTime,
            &cache.NotCompress, &cache.CompressLZMA, &cache.CompressLZ4};
  }

  void CheckPackLists() const {
    const auto& categories = project_.categories;
    std::vector lists = AllListsOf(project_.cache);
    lists.insert(lists.end(), {&categories.PackgesCategory1, &categories.PackgesCategory2,
                               &categories.PackgesCategory3});
    for (const std::vector<std::string>* list : lists) {
      for (const std::string& name : *list) {
        Require(std::any_of(project_.packs.begin(), project_.packs.end(),
                            [&](const auto& pack) { return pack.name == name; }),
                "game.json lists {0}, which is no pack", name);
      }
    }
    const BundleExtraCacheInfo& cache = project_.cache;
    const std::pair<const std::vector<std::string>&, const std::vector<std::string>&> rivals[] = {
        {cache.NotCache, cache.CacheInScene},
        {cache.NotCache, cache.CacheAllTime},
        {cache.NotCompress, cache.CompressLZMA},
        {cache.NotCompress, cache.CompressLZ4},
        {cache.CompressLZMA, cache.CompressLZ4}};
    for (const auto& [one, other] : rivals) {
      for (const std::string& name : one) {
        Require(std::find(other.begin(), other.end(), name) == other.end(),
                "game.json gives {0} two ways to be kept or compressed", name);
      }
    }
  }

  void AddSettings() {
    const BuildSettings settings = {project_.GetVersionCode(), project_.versionUrl};
    Put(package_, InResources(BuildSettings::kAssetPath) + ".txt",
        ToBytes(WriteStoredForm(settings)));
  }

  // A script is never in a pack: the pack's record in the index would hide its patch.
  void AddScripts() {
    const std::string folder = JoinPath(options_.gameFolder, "scripts");
    LuaBigFileBufferAsset store;
    for (const std::string& path : AssetLayout::ListVisibleFiles(folder)) {
      if (!path.ends_with(kScriptExtension)) continue;
      const Bytes chunk = Read(JoinPath(folder, path));
      for (std::string_view platformFolder : ScriptFoldersOf(options_.platform)) {
        const std::string name =
            LuaBigFileBufferAsset::NameOfChunk(platformFolder, WithoutExtension(path));
        ClaimKey(name, "scripts/" + path);
        store.Add(name, chunk);
        ListFile(name, XFat::Location::Resource, chunk);
      }
    }
    Put(package_,
        Format("{0}{1}", InResources(LuaFilePicker::AssetPath), LuaBigFileBufferAsset::kExtension),
        store.Encode());
  }

  void AddLooseFile(const std::string& path, const std::string& file) {
    ClaimKey(XFat::IndexKeyOf(path), path);
    const Bytes content = ReadAsset(file);
    ListFile(path, XFat::Location::Streaming, content);
    Put(package_, InDataFolder(path), content);
  }

  void ListFile(const std::string& name, XFat::Location location, const Bytes& content) {
    const auto entry = manifest_.files.emplace_back(std::make_shared<XFat::File>());
    entry->name = name;
    entry->location = location;
    Publish(*entry, "", content);
  }

  void AddPack(const AssetLayout::Pack& layout) {
    const auto pack = manifest_.packs.emplace_back(std::make_shared<XFat::Pack>());
    pack->name = layout.name;
    // Packs are extracted side by side, next to the manifest's copy.
    Require(pack->name == ToLower(pack->name) && pack->name.find('/') == std::string::npos &&
                pack->name != XFat::name,
            "A pack's name is in lower case, has no \"/\" and is not \"fat\": {0}", pack->name);
    pack->dependencies.assign(layout.dependencies.begin(), layout.dependencies.end());
    XFat::SetupBundleCacheType(*pack, project_.cache.CacheInScene, project_.cache.CacheAllTime);
    XFat::SetupBundlePackageType(*pack, project_.categories.PackgesCategory1,
                                 project_.categories.PackgesCategory2,
                                 project_.categories.PackgesCategory3);
    const bool isShipped = pack->packageType == XFat::PackageType::None;
    pack->location = isShipped ? XFat::Location::Streaming : XFat::Location::Data;

    Tree files = {{kPackNoteFile, NoteOn(*pack)}};
    for (const auto& [path, source] : layout.files) {
      files[Format("{0}{1}", AssetBundle::kRoot, path)] = ReadAsset(source.file);
      if (!IsCompanion(path, layout.files)) ListAsset(*pack, path);
    }
    // A zip pack is stored or deflated: packs for the two other kinds are deflated.
    const auto& notCompress = project_.cache.NotCompress;
    const bool isStored =
        std::find(notCompress.begin(), notCompress.end(), pack->name) != notCompress.end();
    Bytes bundle = Zipped(files, isStored ? ZipMethod::Stored : ZipMethod::Deflated);
    Publish(*pack, "bundle/", bundle);
    if (isShipped) shippedPacks_[pack->name] = std::move(bundle);
  }

  void ListAsset(XFat::Pack& pack, const std::string& path) {
    if (ExtensionOf(path) != ".scene") {
      ClaimKey(XFat::IndexKeyOf(path), path);
      return pack.files.push_back(path);
    }
    const auto scene = manifest_.scenes.emplace_back(std::make_shared<XFat::Scene>());
    scene->name = AssetNameOf(path);
    scene->bundle = pack.name;
    scene->location = pack.location;
    scene->packageType = pack.packageType;
    ClaimKey("scene " + scene->name, path);
  }

  void AddBuiltIn(const std::string& path, const AssetLayout::Source& source) {
    const std::string key(XFat::IndexKeyOf(path));
    Require(key != XFat::name && key != BuildSettings::kAssetPath,
            "No asset may be named {0}: the package has one of its own", path);
    Put(package_, InResources(source.spelling), ReadAsset(source.file));
  }

  void ClaimKey(std::string_view key, const std::string& claimant) {
    const auto [earlier, isNew] = keys_.emplace(key, claimant);
    Require(isNew, "{0} and {1} would be loaded by the same name", earlier->second, claimant);
  }

  // Puts the entry's file on the server, and gives the entry its checksum and size.
  void Publish(XFat::Entry& entry, std::string_view folder, const Bytes& content) {
    Require(XFat::IsSafeName(entry), "No pack or loose file may be named \"{0}\"", entry.name);
    entry.checksum = Crc32(content);
    if (project_.zipDownloads) entry.compressionType = XFat::CompressionType::Zip;
    Bytes served =
        project_.zipDownloads ? Zipped({{entry.name, content}}, ZipMethod::Deflated) : content;
    Require(std::max(content.size(), served.size()) <= UINT32_MAX, "{0} is too large", entry.name);
    // The player would refuse it.
    Require(content.size() <= XFat::GetLargestUnpackedSize(served.size()),
            "{0} shrinks too far to be served zipped: its {1} bytes are mostly repeats", entry.name,
            content.size());
    entry.size = static_cast<std::uint32_t>(served.size());
    Serve(Format("{0}{1}.{2}", folder, entry.name, entry.checksum), std::move(served));
  }

  void Serve(std::string_view name, Bytes content) {
    server_[JoinPath(XFat::GetPlatformFolder(options_.platform), name)] = std::move(content);
  }

  void AddManifest() {
    const Bytes text = ToBytes(manifest_.ToJson(true));
    Put(package_, InDataFolder(XFat::name), text);
    Put(package_, InResources(XFat::name) + ".txt", text);

    const std::uint32_t checksum = Crc32(text);
    Serve(XFat::name, text);
    Serve(Format("{0}.{1}", XFat::name, checksum),
          Zipped({{std::string(XFat::name), text}}, ZipMethod::Deflated));
    const VersionRecord record = {project_.mainVersion, project_.subVersion, {checksum, checksum},
                                  project_.resRoot,     project_.apkUrl,     project_.ipaUrl};
    server_[kVersionRecordFile] = ToBytes(ToJson(record));
  }

  std::string WritePackage() {
    if (options_.platform != RuntimePlatform::Android) {
      for (auto& [name, bundle] : shippedPacks_) {
        Put(package_, InDataFolder("bundle/" + name), std::move(bundle));
      }
      const std::string folder = JoinPath(options_.outputFolder, "package");
      WriteTree(package_, folder, InDataFolder(XFat::name));
      return folder;
    }

    // Stored, so that the game can read the packs without unpacking the archive around them.
    const std::string inner = InDataFolder(ProcessPackRes::BundleZipName);
    Put(package_, inner, Zipped(shippedPacks_, ZipMethod::Stored));
    ZipWriter archive;
    for (auto& [path, content] : package_) {
      archive.Add(path, std::move(content),
                  path == inner ? ZipMethod::Stored : ZipMethod::Deflated);
    }
    const std::string file = JoinPath(options_.outputFolder, "package.zip");
    archive.WriteTo(file);
    return file;
  }

  std::string WriteServerTree() const {
    const std::string folder = JoinPath(options_.outputFolder, "server");
    WriteTree(server_, folder, kVersionRecordFile);
    return folder;
  }

  const PackOptions& options_;
  GameProject project_;
  XFat::XFatInfo manifest_;
  std::map<std::string, std::string> keys_;
  std::map<std::string, std::string> baked_;
  Tree package_;
  Tree shippedPacks_;
  Tree server_;
};

}  // namespace

PackedGame PackGame(const PackOptions& options) { return Packer(options).Run(); }
