#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "publishing/GameProject.h"

// Where each asset file of a game goes: into a pack, beside the package's packs, or built in.
struct AssetLayout {
  struct Source {
    std::string spelling;  // its path below the asset folder, as it is written there
    std::string file;
  };
  // By lower-case path.
  using Files = std::map<std::string, Source>;

  struct Pack {
    std::string name;
    Files files;
    std::set<std::string> dependencies;  // the indirect ones too
  };

  // A later folder hides the files of an earlier one. Raises an Error for a project that does not
  // fit the files.
  static AssetLayout Plan(const GameProject& project, const std::vector<std::string>& folders);

  // The sorted paths of what a folder holds, without hidden files and folders.
  static std::vector<std::string> ListVisibleFiles(const std::string& folder);

  // Whether a file of this lower-case path is JSON that may refer to other assets.
  static bool IsStoredForm(std::string_view path);

  std::vector<Pack> packs;
  Files looseFiles;
  Files movies;
  Files builtIn;
};
