#include "publishing/AssetLayout.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "velto/assets/AssetSource.h"
#include "velto/core/Error.h"
#include "velto/core/Files.h"
#include "velto/core/Text.h"

using namespace velto;

namespace {

using Files = AssetLayout::Files;
using Json = nlohmann::json;
// An asset's path, with and without its extension, to the pack that holds it.
using Homes = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kSettingsExtension = ".settings";
constexpr std::string_view kMovieFolder = "movie";
// These are loaded before the update, or found by name, so no pack can hold them.
constexpr std::string_view kAlwaysBuiltIn[] = {
    "launch",       "first",  "bootscreen", "prebreakingwindow",
    "localization", "layers", "boot",       "shaders"};
constexpr std::string_view kReferringExtensions[] = {".template", ".scene", ".asset", ".material",
                                                     ".controller"};

// Whether the pattern names this file or a folder above it. Import settings follow their file.
bool Matches(std::string_view pattern, std::string_view path) {
  if (pattern.ends_with('/')) return path.starts_with(pattern);
  if (path.ends_with(kSettingsExtension)) path.remove_suffix(kSettingsExtension.size());
  return path == pattern || WithoutExtension(path) == pattern ||
         (path.starts_with(pattern) && path[pattern.size()] == '/');
}

bool IsAlwaysBuiltIn(std::string_view path) {
  return ExtensionOf(path) == ".shader" ||
         std::any_of(std::begin(kAlwaysBuiltIn), std::end(kAlwaysBuiltIn),
                     [path](std::string_view pattern) { return Matches(pattern, path); });
}

// Moves the matching files, and says how many there were.
int Move(std::string_view pattern, Files& from, Files& to) {
  int moved = 0;
  auto file = from.lower_bound(std::string(pattern));
  while (file != from.end() && file->first.starts_with(pattern)) {
    const auto candidate = file++;
    if (!Matches(pattern, candidate->first) || IsAlwaysBuiltIn(candidate->first)) continue;
    to.insert(from.extract(candidate));
    ++moved;
  }
  return moved;
}

Files Take(const std::vector<std::string>& patterns, Files& from, std::string_view taker) {
  Files taken;
  for (const std::string& pattern : patterns) {
    Require(Move(ToLower(pattern), from, taken) > 0,
            "{0} lists \"{1}\", which is missing, listed before, or must stay built in", taker,
            pattern);
  }
  return taken;
}

Files Gather(const std::vector<std::string>& folders) {
  Files files;
  for (const std::string& folder : folders) {
    std::set<std::string> seen;
    for (const std::string& path : AssetLayout::ListVisibleFiles(folder)) {
      Require(seen.insert(ToLower(path)).second, "Two assets are named {0}, but for case", path);
      files[ToLower(path)] = {path, JoinPath(folder, path)};
    }
  }
  return files;
}

// Any text in a JSON asset that is the path of a packed asset counts as a reference to it.
void AddReferences(const std::string& file, const Homes& homes, std::set<std::string>& packs) {
  const Json::parser_callback_t note = [&](int, Json::parse_event_t event, Json& value) {
    if (event != Json::parse_event_t::value || !value.is_string()) return true;
    const std::string text = ToLower(value.get_ref<std::string&>());
    const auto home = homes.find(text.substr(0, text.find('#')));
    if (home != homes.end()) packs.insert(home->second);
    return true;
  };
  // The loader will say what is wrong with a malformed file.
  [[maybe_unused]] const Json document = Json::parse(
      ReadTextFile(file).value_or(""), note, /*allow_exceptions=*/false, /*ignore_comments=*/true);
}

void FindDirectDependencies(std::vector<AssetLayout::Pack>& packs) {
  Homes homes;
  for (const auto& pack : packs) {
    for (const auto& [path, source] : pack.files) {
      if (ExtensionOf(path) == ".scene") continue;
      homes[path] = homes[std::string(WithoutExtension(path))] = pack.name;
    }
  }
  for (auto& pack : packs) {
    for (const auto& [path, source] : pack.files) {
      if (AssetLayout::IsStoredForm(path)) AddReferences(source.file, homes, pack.dependencies);
    }
  }
}

// The game loads dependencies one level deep, so each pack lists all that it needs.
void AddIndirectDependencies(std::vector<AssetLayout::Pack>& packs) {
  std::map<std::string, std::set<std::string>> direct;
  for (const auto& pack : packs) {
    Require(direct.emplace(pack.name, pack.dependencies).second, "Two packs are named {0}",
            pack.name);
  }
  for (auto& pack : packs) {
    std::vector<std::string> toVisit(pack.dependencies.begin(), pack.dependencies.end());
    while (!toVisit.empty()) {
      const auto visited = direct.find(toVisit.back());
      Require(visited != direct.end(), "The pack {0} depends on {1}, which is no pack", pack.name,
              toVisit.back());
      toVisit.pop_back();
      for (const std::string& next : visited->second) {
        if (pack.dependencies.insert(next).second) toVisit.push_back(next);
      }
    }
    pack.dependencies.erase(pack.name);
  }
}

}  // namespace

AssetLayout AssetLayout::Plan(const GameProject& project, const std::vector<std::string>& folders) {
  AssetLayout layout;
  layout.builtIn = Gather(folders);
  Move(std::string(kMovieFolder) + '/', layout.builtIn, layout.movies);
  layout.looseFiles = Take(project.looseFiles, layout.builtIn, "looseFiles");
  for (const GameProject::Pack& pack : project.packs) {
    layout.packs.push_back({pack.name,
                            Take(pack.assets, layout.builtIn, "The pack " + pack.name),
                            {pack.dependencies.begin(), pack.dependencies.end()}});
  }
  FindDirectDependencies(layout.packs);
  AddIndirectDependencies(layout.packs);
  return layout;
}

bool AssetLayout::IsStoredForm(std::string_view path) {
  return std::count(std::begin(kReferringExtensions), std::end(kReferringExtensions),
                    ExtensionOf(path));
}

std::vector<std::string> AssetLayout::ListVisibleFiles(const std::string& folder) {
  std::vector<std::string> paths = ListFilesRecursively(folder);
  std::erase_if(paths, [](const std::string& path) {
    return path.starts_with('.') || path.find("/.") != path.npos;
  });
  return paths;
}
