/*
 * Presents a folder, a zip archive or a map in memory as one tree of files. The constructors list
 * their names through AddFile, which indexes them by lower-case path. Find and Read look only in
 * that index, and Read hands the listed spelling to ReadListed, so a subclass is asked only for
 * paths that it added itself.
 */
#include "velto/assets/AssetSource.h"

#include <sys/stat.h>

#include "velto/core/Files.h"
#include "velto/core/Text.h"
#include "velto/core/Zip.h"

namespace velto {
namespace {

constexpr std::uint64_t kMaxUnpackedSize = 1u << 30;

// A new number at each call, so two sources over the same folder do not share cached assets.
std::string NewIdentity() {
  static int count = 0;
  return Format("source {0}", ++count);
}

// An archive that is opened again keeps its identity, and one that was patched does not.
std::string IdentityOfArchive(const std::string& file, std::string_view prefix) {
  struct stat facts = {};
  // A failed stat is no error here: the base class is set up before archive_, and opening the
  // archive then decides whether the file is usable.
  if (stat(file.c_str(), &facts) != 0) return NewIdentity();
  // The prefix belongs to the identity because another prefix lists other paths from the same
  // archive.
  return Format("{0}!{1} {2} {3} {4}.{5}", file, prefix, facts.st_ino, facts.st_size,
                facts.st_mtim.tv_sec, facts.st_mtim.tv_nsec);
}

class FolderSource final : public AssetSource {
 public:
  explicit FolderSource(const std::string& folder) : AssetSource(NewIdentity()), folder_(folder) {
    for (std::string& path : ListFilesRecursively(folder)) AddFile(std::move(path));
  }

 private:
  Bytes ReadListed(const std::string& path) const override {
    std::optional<Bytes> content = ReadFile(JoinPath(folder_, path));
    Require(content, "the file cannot be read");
    return std::move(*content);
  }

  std::string folder_;
};

class ZipSource final : public AssetSource {
 public:
  ZipSource(const std::string& file, std::string_view prefix)
      : AssetSource(IdentityOfArchive(file, prefix)), archive_(ZipReader::Open(file)) {
    const std::string lowerPrefix = ToLower(prefix);
    for (const ZipEntry& entry : archive_.GetEntries()) {
      if (!entry.IsFile() || ToLower(entry.name.substr(0, prefix.size())) != lowerPrefix) continue;
      const std::string path = entry.name.substr(prefix.size());
      // Of two entries with the same name the later one is read. If names differ only in case,
      // both are stored here, but the index leads to the first.
      entries_[path] = entry;
      AddFile(path);
    }
  }

 private:
  Bytes ReadListed(const std::string& path) const override {
    return archive_.Read(entries_.at(path), kMaxUnpackedSize);
  }

  ZipReader archive_;
  std::map<std::string, ZipEntry> entries_;
};

class MemorySource final : public AssetSource {
 public:
  explicit MemorySource(std::map<std::string, std::string> contents)
      : AssetSource(NewIdentity()), contents_(std::move(contents)) {
    for (const auto& file : contents_) AddFile(file.first);
  }

 private:
  Bytes ReadListed(const std::string& path) const override { return ToBytes(contents_.at(path)); }

  std::map<std::string, std::string> contents_;
};

}  // namespace

std::string_view ExtensionOf(std::string_view path) {
  // Searching for the slash too keeps a dot in a folder's name from counting: "ui.v2/icon" has no
  // extension.
  const std::size_t mark = path.find_last_of("./");
  return mark != path.npos && path[mark] == '.' ? path.substr(mark) : std::string_view();
}

std::string_view WithoutExtension(std::string_view path) {
  return path.substr(0, path.size() - ExtensionOf(path).size());
}

std::string_view AssetNameOf(std::string_view path) {
  // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is taken.
  return WithoutExtension(path.substr(path.rfind('/') + 1));
}

std::shared_ptr<AssetSource> AssetSource::FromFolder(const std::string& folder) {
  return std::make_shared<FolderSource>(folder);
}

std::shared_ptr<AssetSource> AssetSource::FromZip(const std::string& file,
                                                  std::string_view prefix) {
  return std::make_shared<ZipSource>(file, prefix);
}

std::shared_ptr<AssetSource> AssetSource::FromMemory(std::map<std::string, std::string> files) {
  return std::make_shared<MemorySource>(std::move(files));
}

std::vector<std::string> AssetSource::Find(std::string_view path) const {
  const std::string key = ToLower(path);
  std::vector<std::string> found;
  if (const auto exact = files_.find(key); exact != files_.end()) found.push_back(exact->second);
  const std::string start = key + '.';
  // The map is sorted, so the names that begin with "ui/boot." lie side by side. The test inside
  // then admits "ui/boot.png" but not "ui/boot.d/x.png" or "ui/boot.tar.gz".
  for (auto file = files_.lower_bound(start);
       file != files_.end() && file->first.starts_with(start); ++file) {
    if (WithoutExtension(file->first) == key) found.push_back(file->second);
  }
  return found;
}

std::optional<Bytes> AssetSource::Read(std::string_view path) const {
  const auto file = files_.find(ToLower(path));
  if (file == files_.end()) return std::nullopt;
  return ReadListed(file->second);
}

void AssetSource::AddFile(std::string path) {
  std::string key = ToLower(path);
  // emplace leaves an existing key alone, so the first spelling added wins. The key must be made
  // before the path is moved away.
  files_.emplace(std::move(key), std::move(path));
}

}  // namespace velto
