#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "velto/core/Shared.h"

// The application's version, and where to ask for the current one.
class GameConfig {
 public:
  // The CRC-32 of the remote manifest for each platform; 0 means none.
  struct FatChecksumInfo {
    static void Describe(velto::Class<FatChecksumInfo>& c);

    std::uint32_t android = 0;
    std::uint32_t ios = 0;
  };

  // The version service's reply has this record's stored form.
  struct VersionInfo {
    static void Describe(velto::Class<VersionInfo>& c);

    // Four numbers, as in "1.31.12.27".
    std::string GetVersion() const;
    int GetVersionCode() const;
    void SetVersionCode(int code);

    int MainVersion = 0;  // the application's build
    int SubVersion = 0;   // its resource patch
    FatChecksumInfo FatChecksumGroup;
    std::string ResRoot;
    std::string ApkUrl;
    std::string IpaUrl;
    std::string versionJson;  // the reply as it came
  };

  static std::string MakeVersionRequestUrl(std::string_view deviceId,
                                           std::string_view platformFolder);

  // The built-in version, until the updater raises it.
  static VersionInfo version;
  static inline std::string versionRequestUrl = "https://localhost:8080/api/ver/get";
  static inline std::string versionRequestForce;
  // The product's number and key at the voice service; the local one accepts these alone. Never
  // logged.
  static inline std::string voiceAppId = "1712034598";
  static inline std::string voiceAppKey = "5b0e7c3f9d2a4861b7f05c1e8a3d6f92";
  // The product's ids at the two sign-in services; the first also names it to the network-quality
  // service. Never logged.
  static inline std::string talkoAppId = "1106273945";
  static inline std::string kjAppId = "kj4f8a2c6e19b7d305";
};
