#pragma once

#include <optional>
#include <string>

#include "resources/XFat.h"
#include "scripting/core/GameConfig.h"
#include "velto/core/Callback.h"
#include "velto/core/Files.h"
#include "velto/scene/Task.h"

// Brings the resources up to date at launch: asks the version service, starts the resource system,
// and then patches, offers a new build of the application, or has nothing more to do.
class Updater {
 public:
  enum class UpdateFlag { None, Game, Resource };
  enum class UpdateStage {
    None,
    LocalVersion,
    FetchVersion,
    FetchFat,
    CheckChange,
    DownloadRes,
    DownloadApk,
    ExternalRes,
    FetchNews,
    CheckDataIntegrity,
    Finish,
    DiskFull,
    LagNet,
    Unknow,
  };
  // The stage, how far it has come from 0 to 1, and a text to show beside that.
  using ProgressCallback = velto::Callback<void(UpdateStage, float, std::string)>;

  static constexpr float HTTPTIMEOUT = 10;
  static constexpr int MAX_RETRY_ENTRY_COUNT = 2;

  // The whole run. Afterwards `success` says whether the scripts may start.
  static velto::Task DoUpdate(ProgressCallback progressCallback);

  // Makes GameConfig::version include the patches on the device, or discards those when they are
  // damaged or belong to another build. Throws velto::FileError.
  static void FetchLocalVersion();
  // Throws velto::FileError.
  static void SaveLocalVersion(int versionCode);

  static void UpdateGame(const ProgressCallback& progressCallback);

  // Where a pack or loose file is stored once it is downloaded. Makes the folder, or throws.
  static std::string GetResourceFullPath(const XFat::Entry& entry);

  // DiskFull or Unknow, for a failure to write.
  static UpdateStage StageOf(const std::exception& failure) {
    const auto* fileError = dynamic_cast<const velto::FileError*>(&failure);
    return fileError && fileError->IsDiskFull() ? UpdateStage::DiskFull : UpdateStage::Unknow;
  }

  static inline bool success = false;
  // The version service's last reply; none before the first and after an unusable one.
  static inline std::optional<GameConfig::VersionInfo> _newVersion;

 private:
  static velto::Task CheckUpdate(std::string url, ProgressCallback progressCallback);
  static velto::Task UpdateResource(ProgressCallback progressCallback);
  static bool TakeReply(const std::string& reply);
  static UpdateFlag CompareVersion(const GameConfig::VersionInfo& newVersion);

  static inline UpdateFlag flag_ = UpdateFlag::None;
};

VELTO_ENUM(Updater::UpdateStage, None, LocalVersion, FetchVersion, FetchFat, CheckChange,
           DownloadRes, DownloadApk, ExternalRes, FetchNews, CheckDataIntegrity, Finish, DiskFull,
           LagNet, Unknow);
