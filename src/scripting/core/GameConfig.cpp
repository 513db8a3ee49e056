#include "scripting/core/GameConfig.h"

#include "scripting/core/GUtility.h"
#include "scripting/core/GameVersion.h"
#include "velto/core/Class.h"
#include "velto/core/Text.h"

using namespace velto;

namespace {

constexpr int kSubVersionsPerBuild = 10000;

}  // namespace

GameConfig::VersionInfo GameConfig::version = [] {
  VersionInfo builtIn;
  builtIn.SetVersionCode(GameVersion::code);
  return builtIn;
}();

void GameConfig::FatChecksumInfo::Describe(Class<FatChecksumInfo>& c) {
  c.Field("android", &FatChecksumInfo::android, Stored).Field("ios", &FatChecksumInfo::ios, Stored);
}

void GameConfig::VersionInfo::Describe(Class<VersionInfo>& c) {
  c.Field("MainVersion", &VersionInfo::MainVersion, Stored)
      .Field("SubVersion", &VersionInfo::SubVersion, Stored)
      .Field("FatChecksumGroup", &VersionInfo::FatChecksumGroup, Stored)
      .Field("ResRoot", &VersionInfo::ResRoot, Stored)
      .Field("ApkUrl", &VersionInfo::ApkUrl, Stored)
      .Field("IpaUrl", &VersionInfo::IpaUrl, Stored);
}

std::string GameConfig::VersionInfo::GetVersion() const {
  return Format("{0}.{1}.{2}.{3}", MainVersion / 100, MainVersion % 100, SubVersion / 100,
                SubVersion % 100);
}

int GameConfig::VersionInfo::GetVersionCode() const {
  // The numbers may come from outside, so the sum wraps rather than overflows.
  return static_cast<int>(std::int64_t{MainVersion} * kSubVersionsPerBuild + SubVersion);
}

void GameConfig::VersionInfo::SetVersionCode(int code) {
  MainVersion = code / kSubVersionsPerBuild;
  SubVersion = code % kSubVersionsPerBuild;
}

std::string GameConfig::MakeVersionRequestUrl(std::string_view deviceId,
                                              std::string_view platformFolder) {
  const std::string url =
      Format("{0}?ver={1}&udid={2}&os={3}&time={4}", versionRequestUrl, version.GetVersion(),
             PercentEncode(deviceId), platformFolder, GUtility::ServerTime());
  if (versionRequestForce.empty()) return url;
  return Format("{0}&force={1}", url, PercentEncode(versionRequestForce));
}
