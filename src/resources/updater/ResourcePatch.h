#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <unordered_map>

#include "resources/updater/Downloader.h"
#include "resources/updater/PreBreakingWindow.h"
#include "resources/updater/SpeedMeter.h"
#include "resources/updater/Updater.h"

// One run of the patch that brings the device's resources to an announced version. Each file is
// recorded in the manifest as soon as it is stored, so a run that is cut short loses only one; the
// version is recorded last.
class ResourcePatch {
 public:
  ResourcePatch(GameConfig::VersionInfo newVersion, Updater::ProgressCallback progressCallback);

  // The patch must outlive its task.
  velto::Task Run();
  // Whether the device has the new version.
  bool IsComplete() const { return complete_; }

 private:
  enum class Choice { None, Confirm, Cancel };

  velto::Task FetchManifest();
  void TakeManifest(const std::string& text, const std::string& url);
  velto::Task Apply();
  velto::Task DealDownloadSize();
  velto::Task DownloadAll();
  velto::Task Download(XFat::EntryDiff difference);
  velto::Task RetryDownloadEntry(XFat::EntryDiff difference);
  velto::Task AskToRetry();
  velto::Task WaitForChoice();
  PreBreakingWindow::Action Choose(Choice choice) const;

  std::uint32_t GetManifestChecksum() const;
  float GetTotalMegabytes() const;
  float GetFraction(double bytesUnderWay = 0) const;

  GameConfig::VersionInfo newVersion_;
  Updater::ProgressCallback report_;
  std::optional<XFat::XFatInfo> manifest_;
  std::deque<XFat::EntryDiff> queue_;
  std::unordered_map<std::shared_ptr<XFat::Entry>, int> failures_;
  std::uint64_t totalBytes_ = 0;
  std::uint64_t storedBytes_ = 0;
  SpeedMeter speed_;
  // The transfer and the dialogs may outlive the patch.
  std::shared_ptr<std::atomic<int>> percent_ = std::make_shared<std::atomic<int>>(0);
  std::shared_ptr<Choice> choice_ = std::make_shared<Choice>(Choice::None);
  Downloader downloader_;
  velto::Handle<PreBreakingWindow> dialog_;
  bool attemptFailed_ = false;
  bool cancelled_ = false;
  bool complete_ = false;
};
