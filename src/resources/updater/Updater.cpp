/*
 * Runs the launch's update: it settles the local version, asks the version service for the newest
 * one, loads the resource index, and then patches the files or sends the player to a new build.
 * The steps share static state. CheckUpdate() sets `success`, `flag_` and `_newVersion`; the later
 * steps read them, and a report of DiskFull or Unknow clears `success` again. DoUpdate() stops at
 * the first step that leaves it false, and only a run that keeps it true reaches Finish. The
 * scripts later read the service's answer from the same state.
 */
#include "resources/updater/Updater.h"

#include "platform/OskitAgent.h"
#include "platform/PhoneUtility.h"
#include "resources/AssetBundleManager.h"
#include "resources/JsonMembers.h"
#include "resources/ProcessPackRes.h"
#include "resources/XRes.h"
#include "resources/updater/PreBreakingWindow.h"
#include "resources/updater/ResourcePatch.h"
#include "scripting/core/BasicTool.h"
#include "scripting/core/GLog.h"
#include "scripting/core/GUtility.h"
#include "scripting/core/GamePrefs.h"
#include "scripting/core/GameVersion.h"
#include "scripting/core/Region.h"
#include "velto/Engine.h"
#include "velto/core/Files.h"
#include "velto/core/Math.h"
#include "velto/scene/Time.h"
#include "velto/web/UrlOpener.h"
#include "velto/web/WebRequest.h"

using namespace json_members;
using namespace velto;

namespace {

using Stage = Updater::UpdateStage;
using VersionInfo = GameConfig::VersionInfo;

constexpr std::string_view kVersionPreference = "Version";
constexpr int kUpdateStageTag = 1;
constexpr std::uint64_t kLongestVersionReply = 1 << 20;
// The version check fills this stretch of the bar.
constexpr float kVersionRequestedAt = 0.1f;
// The wait moves the bar from 0.1 to this point by the time passed, not by bytes received: half of
// the timeout shows as 0.3.
constexpr float kVersionAnsweredAt = 0.5f;

void ReportOutcome(bool status, std::string_view message) {
  OskitAgent::instance().GSetEvent(kUpdateStageTag, status, message, false, false);
}

VersionInfo VersionOf(int code) {
  VersionInfo version;
  version.SetVersionCode(code);
  return version;
}

// Gives nothing for a reply that cannot be read, which the caller treats like a failed request.
std::optional<VersionInfo> ParseVersionReply(const std::string& reply) {
  VersionInfo version;
  try {
    Json record = ParseShallow(reply);
    ReadNumber(record, "MainVersion", version.MainVersion);
    ReadNumber(record, "SubVersion", version.SubVersion);
    if (Json* checksums = MemberOf(record, "FatChecksumGroup")) {
      ReadNumber(*checksums, "android", version.FatChecksumGroup.android);
      ReadNumber(*checksums, "ios", version.FatChecksumGroup.ios);
    }
    version.ResRoot = TakeText(record, "ResRoot");
    version.ApkUrl = TakeText(record, "ApkUrl");
    version.IpaUrl = TakeText(record, "IpaUrl");
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // Numbers that do not fit a version code would be stored as another version.
  if (VersionOf(version.GetVersionCode()).MainVersion != version.MainVersion) return std::nullopt;
  // The reply is kept word for word, because GetVersionInfo() hands it to the scripts.
  version.versionJson = reply;
  return version;
}

// A missing file is not damage. One that exists but cannot be read is parsed as empty text.
bool IsStoredManifestDamaged() {
  const std::string path = XFat::GetStoredPath();
  return FileExists(path) && !XFat::XFatInfo::Parse(ReadTextFile(path).value_or(""));
}

// Runs on a click, after DoUpdate() has ended, so it reads the version from the static state. On a
// platform other than these two the address stays empty and nothing is opened.
void OpenNewBuild() {
  const VersionInfo version = Updater::_newVersion.value_or(VersionInfo());
  std::string url;
  if (Application::GetPlatform() == RuntimePlatform::Android) url = version.ApkUrl;
  if (Application::GetPlatform() == RuntimePlatform::IPhone) url = version.IpaUrl;
  if (!url.empty()) OpenUrl(GUtility::NoCacheUrl(url));
  ReportOutcome(true, "2-success");
}

}  // namespace

Task Updater::DoUpdate(ProgressCallback progressCallback) {
  // Stays false until the version service has answered, so each early return below counts as a
  // failure.
  success = false;
  // No script may run on a half-written set of files.
  const ProgressCallback report = [progressCallback](Stage stage, float fraction,
                                                     std::string info) {
    if (stage == Stage::DiskFull || stage == Stage::Unknow) success = false;
    progressCallback(stage, fraction, std::move(info));
  };

  try {
    FetchLocalVersion();
  } catch (const FileError& failure) {
    GLog::LogException(failure);
    co_return report(StageOf(failure), 0, "");
  }
  report(Stage::LocalVersion, 0, "");

  const std::string url =
      GameConfig::MakeVersionRequestUrl(PhoneUtility::DeviceUDID(), XFat::GetPlatformFolder());
  OskitAgent::instance().ReportEvent("5e8557");
  co_await CheckUpdate(url, report);
  if (!success) co_return report(Stage::LagNet, 0, "");

  OskitAgent::instance().ReportEvent("hww7vb");
  // Needed even when no update follows. A patch does it once more after storing its files, since
  // the index read here does not know them.
  co_await XRes::Initialize(report);
  if (!success) co_return ReportOutcome(false, "fail");

  if (flag_ == UpdateFlag::None) {
    ReportOutcome(true, "0");
  } else if (flag_ == UpdateFlag::Resource) {
    co_await UpdateResource(report);
  } else {
    UpdateGame(report);
    // Keeps the run from reaching Finish: this build must not start while the dialog offers the
    // new one.
    success = false;
  }
  if (!success) co_return;
  report(Stage::Finish, 0, "");
  co_await NextFrame();
}

// Keeps the stored version only if it is at least that of the build, has the same main version,
// and both the cache and the manifest can still be used. Otherwise the device goes back to the
// version it was built with. On a first launch the stored value is 0, which takes that second way.
void Updater::FetchLocalVersion() {
  RemoveAbandonedFiles(Application::GetPersistentDataPath());
  const int built = GameVersion::code;
  const int stored = GamePrefs::GetInt(kVersionPreference, 0);
  const bool isOfThisBuild = stored >= built &&
                             VersionOf(stored).MainVersion == VersionOf(built).MainVersion &&
                             !ProcessPackRes::IsCacheOfAnotherBuild();
  if (isOfThisBuild && !IsStoredManifestDamaged()) {
    GameConfig::version.SetVersionCode(stored);
    return;
  }

  GameConfig::version.SetVersionCode(built);
  if (stored >= 1) {
    OskitAgent::instance().ReportEvent("jjyr61");
    // A kill from here on must not leave a patched version without its manifest.
    SaveLocalVersion(0);
  }
  XFat::DeleteLocal();
  // Last, once the old manifest is gone, as this value makes the next launch accept what it finds.
  SaveLocalVersion(built);
}

void Updater::SaveLocalVersion(int versionCode) {
  GamePrefs::SetInt(kVersionPreference, versionCode);
  GamePrefs::Save();
}

Task Updater::CheckUpdate(std::string url, ProgressCallback progressCallback) {
  // Cleared first, so a reply that fails leaves no decision from an earlier run.
  flag_ = UpdateFlag::None;
  progressCallback(Stage::FetchVersion, kVersionRequestedAt, "");
  const Ref<WebRequest> request =
      WebRequest::Start({.url = url, .httpsOnly = true, .maxBytes = kLongestVersionReply});
  GLog::Info("Updater.CheckUpdate: {0} current:{1}", url, GameConfig::version.GetVersion());

  const Engine::RealTimeScope whileWaiting;
  // Unscaled, since the scripts of the run before may have stopped the game's time.
  for (float waited = 0; !request->IsDone();) {
    waited += Time::GetUnscaledDeltaTime();
    // Leaves `success` false, as DoUpdate() set it, which then reports LagNet.
    if (waited >= HTTPTIMEOUT) co_return;
    progressCallback(Stage::FetchVersion,
                     Lerp(kVersionRequestedAt, kVersionAnsweredAt, waited / HTTPTIMEOUT), "");
    co_await NextFrame();
  }
  progressCallback(Stage::FetchVersion, kVersionAnsweredAt, "");
  co_await NextFrame();

  const std::optional<std::string> error = request->GetError();
  // The reply is read only if the request had no error; an unreadable one counts as a failure as
  // well.
  success = !error && TakeReply(request->GetText());
  if (!success) {
    GLog::LogError("Updater.CheckUpdate failed. {0}", error.value_or(request->GetText()));
    ReportOutcome(false, "fail");
  }
  progressCallback(Stage::FetchVersion, kVersionAnsweredAt, "");
}

bool Updater::TakeReply(const std::string& reply) {
  // An unreadable reply also clears the earlier answer, so GetVersionInfo() raises from then on.
  _newVersion = ParseVersionReply(reply);
  if (!_newVersion) return false;
  Log::Info("Updater get new version info: {0} Main({1}) Sub({2})", _newVersion->GetVersion(),
            _newVersion->MainVersion, _newVersion->SubVersion);
  flag_ = CompareVersion(*_newVersion);
  Log::Info("FatSumGroup [android({0}), ios({1})]", _newVersion->FatChecksumGroup.android,
            _newVersion->FatChecksumGroup.ios);
  return true;
}

// The main version decides first. From 3.5, an announced 4.0 needs a new build, 3.7 is a patch,
// and 3.5 or 2.9 changes nothing, so a device is never taken back to an older version.
Updater::UpdateFlag Updater::CompareVersion(const VersionInfo& newVersion) {
  const VersionInfo& current = GameConfig::version;
  Log::Info("VesrionCompare: cur({0}.{1}) new({2}.{3})", current.MainVersion * 100,
            current.SubVersion, newVersion.MainVersion * 100, newVersion.SubVersion);
  if (newVersion.MainVersion > current.MainVersion) return UpdateFlag::Game;
  const bool isPatch =
      newVersion.MainVersion == current.MainVersion && newVersion.SubVersion > current.SubVersion;
  return isPatch ? UpdateFlag::Resource : UpdateFlag::None;
}

Task Updater::UpdateResource(ProgressCallback progressCallback) {
  // Lives in this task until Run() has ended, as the patch must outlive its own task. The version
  // is present, because the Resource flag is only set after a reply was taken.
  ResourcePatch patch(_newVersion.value(), progressCallback);
  co_await patch.Run();
  // Both are needed: loading the index after the patch can still fail once the patch is complete.
  // A patch that merely did not complete leaves `success` alone, and the game starts with the
  // files it has.
  const bool patched = patch.IsComplete() && success;
  ReportOutcome(patched, patched ? "1-success" : "fail");
}

// Opens the dialog and returns without waiting for an answer. Neither action closes it, so it
// stays after the player has been sent to the new build.
void Updater::UpdateGame(const ProgressCallback& progressCallback) {
  GLog::Info("Updater.UpdateGame");
  progressCallback(Stage::DownloadApk, 1, "");
  PreBreakingWindow* dialog = PreBreakingWindow::ShowBreakingWindow();
  if (!dialog) return;
  const auto text = Region::GetTextLocalization;
  dialog->ShowBreackingInfo(text("newvertitle"), text("newversion"), text("upgrade"), text("quit"),
                            &OpenNewBuild, &BasicTool::KillApplication);
}

std::string Updater::GetResourceFullPath(const XFat::Entry& entry) {
  // Checked before the name becomes a path, since names can come from a downloaded manifest. A
  // refused name raises an Error, which ends a patch under way.
  Require(XFat::IsSafeName(entry), "No entry may be named \"{0}\"", entry.name);
  const bool isPack = entry.Type() == XFat::EntryType::Pack;
  const std::string path =
      JoinPath(isPack ? AssetBundleManager::dataBasePath() : Application::GetPersistentDataPath(),
               entry.name);
  // Asking for a path also makes its folder, so the caller can move a file there at once. An entry
  // named "a/b" gets the folder "a".
  MakeFolders(ParentFolder(path));
  return path;
}

// The scripts ask the version service's answer of GUtility, but the updater holds it.
std::string GUtility::GetVersionInfo() {
  Require(Updater::_newVersion, "the version service has not answered yet");
  return Updater::_newVersion->versionJson;
}
