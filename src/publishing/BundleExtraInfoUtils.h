#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where the packer finds the lists of packs by cache type and compression when game.json has none:
// a file of the game's own, or else the asset "BundleExtraInfo". The text is JSON, shaped like the
// "cache" member of game.json.
class BundleExtraInfoUtils {
 public:
  static constexpr std::string_view BundleExtraCacheInfoPath =
      "Assets/Editor/Bundle/BundleExtraInfo.txt";
  static constexpr std::string_view BundleExtraInfoName = "BundleExtraInfo";

  // The file is looked for in the game's folder; the asset in the asset folders, the last first.
  static std::string GetBundleExtraCacheInfoText(const std::string& gameFolder,
                                                 const std::vector<std::string>& assetFolders);
  // Empty when neither the file nor the asset exists. Each case is logged.
  static std::string GetBundleExtraText(const std::string& path,
                                        const std::vector<std::string>& assetFolders);
};
