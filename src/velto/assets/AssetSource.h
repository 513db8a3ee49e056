#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "velto/core/Bytes.h"

namespace velto {

// Of "ui/Boot.png": "ui/Boot", "Boot" and ".png".
std::string_view WithoutExtension(std::string_view path);
std::string_view AssetNameOf(std::string_view path);
std::string_view ExtensionOf(std::string_view path);

// A tree of files that assets are made from. Its names are listed once, and are found in any case.
class AssetSource {
 public:
  static std::shared_ptr<AssetSource> FromFolder(const std::string& folder);
  // The entries whose names start with `prefix`, without it. Raises an Error for a bad archive.
  static std::shared_ptr<AssetSource> FromZip(const std::string& file, std::string_view prefix);
  // Path to content.
  static std::shared_ptr<AssetSource> FromMemory(std::map<std::string, std::string> files);

  virtual ~AssetSource() = default;

  // Equal for two sources only when they hold the same files.
  const std::string& GetIdentity() const { return identity_; }

  // Lower-case path to the path as it is spelled here.
  const std::map<std::string, std::string>& GetFiles() const { return files_; }
  // The files that this path names, with or without their extension.
  std::vector<std::string> Find(std::string_view path) const;

  // Nothing when no file has this path and extension. Raises an Error when it cannot be read.
  std::optional<Bytes> Read(std::string_view path) const;

 protected:
  explicit AssetSource(std::string identity) : identity_(std::move(identity)) {}

  void AddFile(std::string path);
  virtual Bytes ReadListed(const std::string& path) const = 0;

 private:
  std::string identity_;
  std::map<std::string, std::string> files_;
};

// One file of a source.
struct AssetFile {
  std::shared_ptr<const AssetSource> source;
  std::string path;
};

}  // namespace velto
