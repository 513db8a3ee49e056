// Files for tests: a temporary folder, and built-in resources of a test's own.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "velto/scene/Application.h"

// Path to content.
using FileSet = std::map<std::string, std::string>;

// A new, empty folder that goes with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& GetPath() const { return path_; }
  std::string PathOf(std::string_view name) const;

  void Write(const FileSet& files) const;
  // Gives the archive's path.
  std::string WriteZip(std::string_view name, const FileSet& files) const;

 private:
  std::string path_;
};

// The path of a file or folder of the checkout, such as "examples/duel".
std::string RepositoryPath(std::string_view name);

// Options for an engine without a window that has builtin/ as its built-in resources.
velto::EngineOptions MakeTestOptions();

// Lays these files over the running engine's built-in resources.
void AddResources(FileSet files);
