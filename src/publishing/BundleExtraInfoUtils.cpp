#include "publishing/BundleExtraInfoUtils.h"

#include <ranges>

#include "velto/core/Files.h"
#include "velto/core/Log.h"
#include "velto/core/Text.h"

using namespace velto;

namespace {

constexpr std::string_view kTextExtension = ".txt";

// Like the game, the build sees a game's asset over a built-in one of the same path.
std::optional<std::string> ReadAsset(const std::vector<std::string>& folders) {
  const std::string name =
      Format("{0}{1}", BundleExtraInfoUtils::BundleExtraInfoName, kTextExtension);
  for (const std::string& folder : folders | std::views::reverse) {
    if (std::optional<std::string> text = ReadTextFile(JoinPath(folder, name))) return text;
  }
  return std::nullopt;
}

}  // namespace

std::string BundleExtraInfoUtils::GetBundleExtraCacheInfoText(
    const std::string& gameFolder, const std::vector<std::string>& assetFolders) {
  return GetBundleExtraText(JoinPath(gameFolder, BundleExtraCacheInfoPath), assetFolders);
}

std::string BundleExtraInfoUtils::GetBundleExtraText(const std::string& path,
                                                     const std::vector<std::string>& assetFolders) {
  std::string text;
  if (std::optional<std::string> file = ReadTextFile(path)) {
    text = std::move(*file);
    Log::Info("...Load BundleExtraInfo in path: {0}...", path);
  } else if (std::optional<std::string> asset = ReadAsset(assetFolders)) {
    text = std::move(*asset);
    Log::Info("...Load BundleExtraInfo in Resources...");
  }
  if (text.empty()) Log::Info("...BundleExtraInfo not exist...");
  return text;
}
