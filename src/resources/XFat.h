#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/EntryTable.h"
#include "resources/FlatIndex.h"
#include "velto/scene/Application.h"

// The resource manifest, "fat": every pack, loose file and packed scene of the game, and an index
// from asset path to where the asset is. Entries are shared with whoever still works on them.
class XFat {
 public:
  static constexpr std::string_view name = "fat";

  // A manifest may hold numbers beyond these; they are kept, and fail where they are used.
  enum class Location { Resource, Data, Streaming, Bundle };
  enum class EntryType { None, Pack, File, Scene };
  enum class CacheType { None, InScene, AllTime };
  enum class PackageType { None, Package1, Package2, Package3 };
  enum class CompressionType { None, Zip };

  // Once an entry is in a manifest, its name and a pack's files must stay as they are.
  struct Entry {
    EntryType Type() const { return type; }

    const EntryType type;
    std::uint32_t checksum = 0;  // the CRC-32 of the unpacked content
    std::string name;
    Location location = Location::Resource;
    CacheType cacheType = CacheType::None;
    PackageType packageType = PackageType::None;
    CompressionType compressionType = CompressionType::None;
    std::uint32_t size = 0;  // as the content server serves it

   protected:
    explicit Entry(EntryType type) : type(type) {}
  };

  struct Pack : Entry {
    Pack() : Entry(EntryType::Pack) {}
    bool NoBundle() const { return location == Location::Resource; }

    std::vector<std::string> files;
    std::vector<std::string> dependencies;
  };

  struct File : Entry {
    File() : Entry(EntryType::File) {}
  };

  struct Scene : Entry {
    Scene() : Entry(EntryType::Scene) {}

    std::string bundle;
  };

  // The manifest as a document.
  struct XFatInfo {
    // Nothing, and the reason, for a text that is no manifest or that names a file which must not
    // be written. Of two entries with one name the later is kept.
    static std::optional<XFatInfo> Parse(std::string_view text, std::string* reason = nullptr);
    std::string ToJson(bool pretty) const;

    EntryTable<Pack>::Entries packs;
    EntryTable<File>::Entries files;
    EntryTable<Scene>::Entries scenes;
  };

  // Where one asset is. The texts are those of `entry`, so a copy outlives the manifest.
  struct AssetInfo {
    Location location;
    std::string_view bundle;  // empty for a loose file
    std::string_view fullName;
    std::shared_ptr<const Entry> entry;
  };

  struct EntryDiff {
    EntryType type;
    std::shared_ptr<Entry> local;  // null for a new entry
    std::shared_ptr<Entry> remote;
  };

  static XFat& Instance();

  // "ui/icon" for "ui/icon.png".
  static std::string_view IndexKeyOf(std::string_view path);
  // Whether a pack or loose file of this name may be stored in the data folder, and fits there.
  static bool IsSafeName(const Entry& entry);
  // The most that the file of a zipped entry of this served size may unpack to. Game files shrink
  // far less than this, so an archive that unpacks to more is a trap and is refused.
  static std::uint64_t GetLargestUnpackedSize(std::uint64_t servedSize);

  static std::string GetStoredPath();
  static void DeleteLocal();

  // Empty on a platform that the content server has no folder for.
  static std::string GetPlatformFolder(
      velto::RuntimePlatform platform = velto::Application::GetPlatform());
  static std::string GetLocalFileUrl(std::string_view path);

  static void SetupBundleCacheType(Entry& entry, const std::vector<std::string>& cacheInScene,
                                   const std::vector<std::string>& cacheAllTime);
  static void SetupBundlePackageType(Entry& entry, const std::vector<std::string>& category1,
                                     const std::vector<std::string>& category2,
                                     const std::vector<std::string>& category3);

  // Takes the stored manifest or, without one, the built-in one.
  void Initialize();
  void Load(const XFatInfo& info);
  void Clear() { *this = {}; }

  // The key is in lower case and has no extension. The answer is good until the next load.
  const AssetInfo* Find(std::string_view key) const { return _fastIndexs.Find(key); }

  std::shared_ptr<Pack> GetPack(std::string_view pack) const { return _packs.Find(pack); }
  std::shared_ptr<File> GetFile(std::string_view file) const { return _files.Find(file); }
  std::shared_ptr<Scene> GetScene(std::string_view scene) const { return _scenes.Find(scene); }
  EntryTable<Pack>::Entries GetPacks() const { return _packs.List(); }
  EntryTable<File>::Entries GetFiles() const { return _files.List(); }
  EntryTable<Scene>::Entries GetScenes() const { return _scenes.List(); }

  // The index follows these only at the next load. Adding a name twice raises an Error.
  void Add(const std::shared_ptr<Entry>& entry);
  void Remove(const Entry& entry);

  // An empty path is the stored manifest's. Throws velto::FileError, and then the old file stays.
  void Save(const std::string& path, bool pretty) const;

  // What `newFat` has that is new or changed: packs, then loose files, then scenes.
  std::deque<EntryDiff> GenerateFatDiff(const XFatInfo& newFat) const;

 private:
  void Index(AssetInfo info);

  EntryTable<Pack> _packs;
  EntryTable<File> _files;
  EntryTable<Scene> _scenes;
  // A key is the start of its record's fullName.
  FlatIndex<AssetInfo> _fastIndexs;
};

VELTO_ENUM(XFat::Location, Resource, Data, Streaming, Bundle);
VELTO_ENUM(XFat::CacheType, None, InScene, AllTime);
