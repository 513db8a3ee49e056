/*
 * Gives tests their files on disk, in a zip archive or in memory, and finds the checkout through
 * the built-in folder.
 */
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "velto/assets/AssetSource.h"
#include "velto/assets/Package.h"
#include "velto/assets/Resources.h"
#include "velto/core/Files.h"
#include "velto/core/Zip.h"

using namespace velto;

TemporaryFolder::TemporaryFolder() : path_(JoinPath(testing::TempDir(), "darozoro-XXXXXX")) {
  // mkdtemp replaces the six X's in path_ itself, so from here on the member holds the real
  // folder's name.
  Require(mkdtemp(path_.data()), "cannot make the folder {0}", path_);
}

TemporaryFolder::~TemporaryFolder() { RemoveFolder(path_); }

std::string TemporaryFolder::PathOf(std::string_view name) const { return JoinPath(path_, name); }

void TemporaryFolder::Write(const FileSet& files) const {
  for (const auto& [name, content] : files) WriteFileAtomically(PathOf(name), content);
}

std::string TemporaryFolder::WriteZip(std::string_view name, const FileSet& files) const {
  ZipWriter archive;
  // A FileSet is a sorted map, so entries are added in order of name, whatever order the test
  // listed them in.
  for (const auto& [entry, content] : files) archive.Add(entry, ToBytes(content));
  archive.WriteTo(PathOf(name));
  return PathOf(name);
}

std::string RepositoryPath(std::string_view name) {
  // Takes the parent of the built-in folder as the root of the checkout.
  return JoinPath(ParentFolder(Package::FindBuiltinFolder()), name);
}

EngineOptions MakeTestOptions() {
  return {.fixedStep = true, .resourceFolders = {Package::FindBuiltinFolder()}};
}

void AddResources(FileSet files) {
  Resources::AddSource(AssetSource::FromMemory(std::move(files)));
}
