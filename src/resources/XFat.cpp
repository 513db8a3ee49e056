/*
 * Reads the manifest text into tables of packs, loose files and scenes, with an index from
 * extensionless path to asset. Initialize takes the text from the data folder, or from the
 * built-in resource when that gives none, and hands the parsed document to Load, which refills
 * tables and index together. Add and Remove touch the tables alone, and Save writes the tables
 * back as a document. GenerateFatDiff compares them with a newer document, while the name and size
 * checks are static and need no loaded manifest.
 */
#include "resources/XFat.h"

#include <algorithm>

#include "resources/AssetBundleManager.h"
#include "resources/ProcessPackRes.h"
#include "scripting/core/GLog.h"
#include "velto/assets/Resources.h"
#include "velto/assets/TextAsset.h"
#include "velto/core/Files.h"
#include "velto/core/Text.h"

using namespace velto;

namespace {

// What the file systems of players' devices can hold.
constexpr std::size_t kLongestFileName = 255;
constexpr std::size_t kLongestPath = 4095;
constexpr std::uint64_t kMostUnpackedPerServedByte = 64;
constexpr std::uint64_t kAlwaysUnpacked = 16 << 20;

bool Holds(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string ReadStoredText() {
  const std::string path = XFat::GetStoredPath();
  if (!FileExists(path)) return {};
  // An unreadable file and an empty one are treated alike: the file is deleted and the caller
  // falls back to the built-in text.
  std::string text = ReadTextFile(path).value_or("");
  Log::Info("...Load FAT in ext path: {0}...", path);
  if (text.empty()) {
    Log::Info("...ext FAT damaged, delete now: {0}...", path);
    RemoveFile(path);
  }
  return text;
}

std::string ReadBuiltInText() {
  const Ref<TextAsset> asset = Resources::Load<TextAsset>(XFat::name);
  if (!asset) return {};
  Log::Info("...Load FAT in Resources...");
  return std::string(asset->GetText());
}

// A name that no file can have would fail the patch at every start.
bool FitsTheFileSystem(const XFat::Entry& entry, const std::vector<std::string>& segments) {
  const bool hasLongSegment = std::any_of(segments.begin(), segments.end(), [](const auto& part) {
    return part.size() > kLongestFileName;
  });
  // A pack may lie in either of two folders.
  const std::size_t folderLength = entry.type == XFat::EntryType::Pack
                                       ? std::max(AssetBundleManager::dataBasePath().size(),
                                                  ProcessPackRes::OutCachePath().size())
                                       : Application::GetPersistentDataPath().size();
  // The 1 is for the separator: below a folder path of 95 bytes, a name may have at most 3999. For
  // a pack the longer of its two folders decides.
  return !hasLongSegment && folderLength + 1 + entry.name.size() <= kLongestPath;
}

// The data folder's own files and folders. A loose file in the place of one, or inside one of the
// files, could not be kept there: every start would fail to store it, or would set it aside.
bool IsOwnedByTheDataFolder(std::string_view name, const std::vector<std::string>& segments) {
  const bool isOwnFolder =
      name == AssetBundleManager::BundlePrefix || name == ProcessPackRes::ORV_CACHE;
  // The two folders are refused only as the whole name, so "orv_cache/x" passes, while "fat/x" is
  // refused for its first segment.
  return isOwnFolder || segments[0] == XFat::name || segments[0] == "preferences";
}

}  // namespace

XFat& XFat::Instance() {
  static XFat instance;
  return instance;
}

std::string_view XFat::IndexKeyOf(std::string_view path) {
  for (std::size_t end = path.size(); end > 0 && path[end - 1] != '/'; --end) {
    // Searching back from the end stops at the last "/", so a dot in a folder name is ignored:
    // "ui.v2/icon" stays whole. Only the last extension goes, "a.tar.gz" giving "a.tar", and a
    // path that ends in a dot is kept unchanged.
    if (path[end - 1] == '.') return end == path.size() ? path : path.substr(0, end - 1);
  }
  return path;
}

bool XFat::IsSafeName(const Entry& entry) {
  if (!StaysInsideFolder(entry.name)) return false;
  // "./fat" and "fat/x" would take the manifest's place as surely as "fat".
  const std::vector<std::string> segments = Split(entry.name, '/');
  if (Holds(segments, ".") || Holds(segments, "")) return false;
  // The limits below concern files on disk, so they are not applied to a scene's name.
  if (entry.type == EntryType::Scene) return true;
  return FitsTheFileSystem(entry, segments) &&
         (entry.type != EntryType::File || !IsOwnedByTheDataFolder(entry.name, segments));
}

std::uint64_t XFat::GetLargestUnpackedSize(std::uint64_t servedSize) {
  // A served size of 100,000 bytes allows the fixed 16 MiB, as 6,400,000 is less; 1 MiB allows 64
  // MiB. The product takes over above 256 KiB.
  return std::max(kAlwaysUnpacked, servedSize * kMostUnpackedPerServedByte);
}

std::string XFat::GetStoredPath() { return JoinPath(Application::GetPersistentDataPath(), name); }

void XFat::DeleteLocal() {
  // The cache's copy tells which build the other belongs to, so it goes last.
  RemoveFile(GetStoredPath());
  RemoveFile(JoinPath(ProcessPackRes::OutCachePath(), name));
  GLog::Info("[XFat.DeleteLocal] {0}", GetStoredPath());
}

std::string XFat::GetPlatformFolder(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Android:
      return "android";
    case RuntimePlatform::IPhone:
      return "ios";
    case RuntimePlatform::Mac:
      return "osx";
    case RuntimePlatform::Windows:
      return "windows";
    default:
      return {};
  }
}

std::string XFat::GetLocalFileUrl(std::string_view path) {
  const RuntimePlatform platform = Application::GetPlatform();
  // "C:/x" has no leading slash and needs the third one; "/data/x" brings its own.
  const bool windows =
      platform == RuntimePlatform::Windows || platform == RuntimePlatform::WindowsEditor;
  return Format("{0}{1}", windows ? "file:///" : "file://", path);
}

void XFat::SetupBundleCacheType(Entry& entry, const std::vector<std::string>& cacheInScene,
                                const std::vector<std::string>& cacheAllTime) {
  // A name in both lists becomes InScene. One in neither keeps the type it had.
  if (Holds(cacheInScene, entry.name)) {
    entry.cacheType = CacheType::InScene;
  } else if (Holds(cacheAllTime, entry.name)) {
    entry.cacheType = CacheType::AllTime;
  }
}

void XFat::SetupBundlePackageType(Entry& entry, const std::vector<std::string>& category1,
                                  const std::vector<std::string>& category2,
                                  const std::vector<std::string>& category3) {
  // The first list that holds the name decides, and without a match the type stays.
  if (Holds(category1, entry.name)) {
    entry.packageType = PackageType::Package1;
  } else if (Holds(category2, entry.name)) {
    entry.packageType = PackageType::Package2;
  } else if (Holds(category3, entry.name)) {
    entry.packageType = PackageType::Package3;
  }
}

void XFat::Initialize() {
  Clear();
  std::string text = ReadStoredText();
  if (text.empty()) text = ReadBuiltInText();
  if (text.empty()) return Log::Info("...FAT not exist...");

  const std::optional<XFatInfo> info = XFatInfo::Parse(text);
  // The manifest was cleared above, so a failed parse leaves it empty.
  if (!info) return Log::Error("...Parse FAT info failed...");
  Load(*info);
}

void XFat::Load(const XFatInfo& info) {
  Clear();
  std::size_t assets = info.files.size();
  for (const auto& pack : info.packs) assets += pack->files.size();
  _fastIndexs.Reserve(assets);

  // Loose files are indexed before packs, and a later record replaces an earlier one with the same
  // key. So a pack's "ui/icon.png" wins over a loose "ui/icon.jpg".
  for (const auto& file : info.files) {
    _files.Add(file);
    Index({file->location, {}, file->name, file});
  }
  for (const auto& pack : info.packs) {
    _packs.Add(pack);
    // The index tells only how to load the asset: a pack in Data or Streaming gives Bundle for its
    // assets, and its own location stays in the entry.
    const Location location = pack->NoBundle() ? Location::Resource : Location::Bundle;
    for (const std::string& path : pack->files) Index({location, pack->name, path, pack});
  }
  for (const auto& scene : info.scenes) _scenes.Add(scene);
}

void XFat::Index(AssetInfo info) {
  // The key lives in the record's entry, so a later record replaces it too.
  const std::string_view key = IndexKeyOf(info.fullName);
  // Moving the record leaves the key valid, because it points into the entry's text, which the
  // record's shared pointer keeps alive.
  _fastIndexs.Put(key, std::move(info));
}

void XFat::Add(const std::shared_ptr<Entry>& entry) {
  // The type is const and set by each constructor, so it tells which cast is right.
  if (entry->type == EntryType::Pack) _packs.Add(std::static_pointer_cast<Pack>(entry));
  if (entry->type == EntryType::File) _files.Add(std::static_pointer_cast<File>(entry));
  if (entry->type == EntryType::Scene) _scenes.Add(std::static_pointer_cast<Scene>(entry));
}

void XFat::Remove(const Entry& entry) {
  switch (entry.type) {
    // Removal goes by name, so an entry of another manifest removes the local one with that name.
    case EntryType::Pack:
      return _packs.Remove(entry.name);
    case EntryType::File:
      return _files.Remove(entry.name);
    case EntryType::Scene:
      return _scenes.Remove(entry.name);
    case EntryType::None:
      return;
  }
}

void XFat::Save(const std::string& path, bool pretty) const {
  // The lists skip places freed by removals, so the document has no null entries.
  const XFatInfo info = {GetPacks(), GetFiles(), GetScenes()};
  WriteFileAtomically(path.empty() ? GetStoredPath() : path, info.ToJson(pretty));
}

std::deque<XFat::EntryDiff> XFat::GenerateFatDiff(const XFatInfo& newFat) const {
  std::deque<EntryDiff> differences;
  const auto compare = [&](const auto& table, const auto& remotes, auto identity) {
    for (const auto& remote : remotes) {
      // With a local "a" of checksum 5, a remote "a" of 5 is skipped, one of 6 is listed with both
      // entries, and an unknown "b" with a null local. Entries that only the local manifest has
      // are not reported.
      const auto local = table.Find(remote->name);
      if (local && (*local).*identity == (*remote).*identity) continue;
      differences.push_back({remote->type, local, remote});
    }
  };
  compare(_packs, newFat.packs, &Entry::checksum);
  compare(_files, newFat.files, &Entry::checksum);
  // A scene counts as changed when its bundle's name differs; its checksum is not compared.
  compare(_scenes, newFat.scenes, &Scene::bundle);
  return differences;
}
