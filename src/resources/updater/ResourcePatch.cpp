/*
 * Fetches the announced manifest, compares it with the device's own and downloads the entries that
 * differ, one after another, through a single downloader. The queue drives the work: an entry
 * leaves it at the front and, if its attempt fails, goes back in at the end, with a question to
 * the player once failures pile up. Failures of the server are retried, while an Error such as a
 * full disk leaves the loop and ends the run in Run(). The transfer and the dialog's buttons
 * answer through shared values, which the tasks poll once in each frame.
 */
#include "resources/updater/ResourcePatch.h"

#include <algorithm>

#include "platform/OskitAgent.h"
#include "resources/XRes.h"
#include "resources/updater/EntryDownload.h"
#include "scripting/core/BasicTool.h"
#include "scripting/core/GLog.h"
#include "scripting/core/GUtility.h"
#include "scripting/core/Region.h"
#include "velto/core/Digest.h"
#include "velto/core/Math.h"
#include "velto/core/Zip.h"
#include "velto/scene/SceneObject.h"
#include "velto/scene/Time.h"
#include "velto/web/WebRequest.h"

using namespace velto;

namespace {

using Stage = Updater::UpdateStage;

constexpr int kPatchStageTag = 2;
constexpr int kPercentBetweenReports = 5;
constexpr double kBytesPerMegabyte = 1 << 20;
constexpr float kMegabytesThatNeedConsent = 3;
// The first half of this stage's bar is passed at once; the request's own progress fills the rest.
constexpr float kManifestRequestedAt = 0.5f;
constexpr std::uint64_t kLargestManifest = 64 << 20;

std::string TextOf(std::string_view key) { return Region::GetTextLocalization(key); }

// The first file of the archive that has this CRC-32; empty when there is none.
std::string DecodeRemoteFat(const Bytes& reply, std::uint32_t checksum) {
  // Logs a failed step and goes on, so one damaged entry does not keep the later ones from being
  // tried.
  const auto attempt = [](auto step) {
    try {
      step();
    } catch (const Error& failure) {
      GLog::LogError("Updater.decodeRemoteFat Exception : {0}", failure.what());
    }
  };
  std::optional<ZipReader> archive;
  attempt([&] { archive = ZipReader::FromMemory(reply); });
  if (!archive) return {};

  std::string text;
  std::uint64_t allowance = kLargestManifest;
  for (const ZipEntry& entry : archive->GetEntries()) {
    if (!entry.IsFile() || !text.empty()) continue;
    attempt([&] {
      // Taken before the subtraction, as the limit must still include this entry's own size. With
      // 64 MiB allowed, a first entry of 40 leaves 24 for the next; one of 30 would then exceed
      // its limit, and takes nothing from the allowance.
      const std::uint64_t limit = allowance;
      if (entry.size <= allowance) allowance -= entry.size;
      const Bytes content = archive->Read(entry, limit);
      if (Crc32(content) == checksum) {
        text = AsText(content);
      } else {
        GLog::LogError("Updater.decodeRemoteFat checksum mismatching!");
      }
    });
  }
  return text;
}

// Saves the whole manifest for each entry, so what is done so far is on record if the run stops
// here.
void Record(const XFat::EntryDiff& difference) {
  XFat& manifest = XFat::Instance();
  manifest.Remove(*difference.remote);
  manifest.Add(difference.remote);
  manifest.Save("", true);
}

void LogFailure(const EntryDownload& download, const XFat::Entry& entry) {
  switch (download.GetVerdict()) {
    case EntryDownload::Verdict::WrongChecksum:
      return GLog::LogError("UpdateResource: {0} checksum error {1} : {2} .", entry.name,
                            entry.checksum, download.GetChecksum());
    case EntryDownload::Verdict::UnknownCompression:
      return GLog::LogError("UpdateResource: {0} compressionType error .", entry.name);
    // Only Failed comes here, since Download() calls this for verdicts other than Good.
    default:
      return GLog::LogError("UpdateResource: {0} download failed, reason : {1} .", entry.name,
                            download.GetReason());
  }
}

}  // namespace

// The callback copies percent_, so that member has to stay declared before downloader_: members
// are initialized in the order of their declaration.
ResourcePatch::ResourcePatch(GameConfig::VersionInfo newVersion,
                             Updater::ProgressCallback progressCallback)
    : newVersion_(std::move(newVersion)),
      report_(progressCallback),
      speed_(Time::GetRealtimeSinceStartup()),
      downloader_([percent = percent_](int now) { *percent = now; }) {
  // Set before the first download, because the downloader copies the step when a transfer starts.
  downloader_.notifyDelta = kPercentBetweenReports;
}

Task ResourcePatch::Run() {
  OskitAgent::instance().ReportEvent("pzsvuh");
  co_await FetchManifest();
  try {
    // Without a manifest the run still goes on to the index below, so the game can start with the
    // files it has. IsComplete() then stays false.
    if (manifest_) co_await Apply();
  } catch (const Error& failure) {
    Log::Error("UpdateResource Zip Exception : {0}", failure.what());
    // The stage tells the updater's callback whether the game may still start: DiskFull and Unknow
    // clear its success flag.
    co_return report_(Updater::StageOf(failure), 0, "");
  }

  // Only now does the index learn of the new files.
  co_await XRes::Initialize(report_);
  report_(Stage::DownloadRes, 1, "");
  OskitAgent::instance().ReportEvent("lsf3tp");
  co_await NextFrame();
}

Task ResourcePatch::FetchManifest() {
  report_(Stage::FetchFat, kManifestRequestedAt, "");
  const std::uint32_t checksum = GetManifestChecksum();
  std::string url =
      Format("{0}{1}", EntryDownload::GetResourceRoot(newVersion_.ResRoot), XFat::name);
  // A checksum of 0 means that none was announced. The plain address is then asked for and its
  // reply read as text; otherwise the reply is an archive, searched for the file with that sum.
  if (checksum != 0) url = Format("{0}.{1}", url, checksum);
  GLog::Info("Updater.UpdateResource: fetch FAT {0}", url);

  // Patches carry code, and a checksum stops no attacker.
  const Ref<WebRequest> request = WebRequest::Start(
      {.url = GUtility::NoCacheUrl(url), .httpsOnly = true, .maxBytes = kLargestManifest});
  while (!request->IsDone()) {
    // Half of the request done shows as 0.75.
    report_(Stage::FetchFat, Lerp(kManifestRequestedAt, 1.0f, request->GetProgress()), "");
    co_await NextFrame();
  }
  report_(Stage::FetchFat, 1, "");

  if (const std::optional<std::string> error = request->GetError()) {
    co_return GLog::LogError("UpdaterResource: fetch FAT failed. {0}", *error);
  }
  TakeManifest(checksum == 0 ? request->GetText() : DecodeRemoteFat(request->GetBytes(), checksum),
               url);
  if (!manifest_) GLog::LogError("UpdaterResource: FAT parse failed.");
}

void ResourcePatch::TakeManifest(const std::string& text, const std::string& url) {
  // Returns with manifest_ still empty, which Run() takes as nothing to apply.
  if (text.empty())
    return GLog::LogError("Updater.UpdateResource: decode remote fat failed. {0}", url);
  OskitAgent::instance().ReportEvent("a44r92");
  std::string reason;
  manifest_ = XFat::XFatInfo::Parse(text, &reason);
  if (!manifest_) GLog::LogError("Updater.UpdateResource: parse fat failed. {0}\n{1}", url, reason);
}

Task ResourcePatch::Apply() {
  OskitAgent::instance().ReportEvent("njlpcv");
  queue_ = XFat::Instance().GenerateFatDiff(*manifest_);
  if (queue_.empty()) {
    GLog::Info("UpdateResource: nothing to update!");
  } else {
    // Summed before the first report, since the size shown, the question about it and every
    // fraction divide by or print this total.
    for (const XFat::EntryDiff& difference : queue_) totalBytes_ += difference.remote->size;
    report_(Stage::DownloadRes, 0, Format("{0:0.00}M", GetTotalMegabytes()));
    GLog::Info("Updater.UpdateResource: start update download count({0}) total({1}KB)",
               queue_.size(), totalBytes_ / 1024);
    if (Application::GetReachability() != NetworkReachability::Wifi) co_await DealDownloadSize();
    co_await DownloadAll();
  }

  // An empty queue counts as success too, so the version is recorded even when no file differed.
  // After a cancel it stays as it was, and the next launch finds the patch again.
  if (!cancelled_) {
    Updater::SaveLocalVersion(newVersion_.GetVersionCode());
    // The main version needs no change, as a patch is chosen only when both main versions are
    // equal.
    GameConfig::version.SubVersion = newVersion_.SubVersion;
    complete_ = true;
  }
  OskitAgent::instance().GSetEvent(kPatchStageTag, complete_, complete_ ? "success" : "fail", false,
                                   false);
}

Task ResourcePatch::DealDownloadSize() {
  // Exactly 3 MiB already asks. Below that, or when the dialog cannot be opened, the download
  // starts without a question.
  if (GetTotalMegabytes() < kMegabytesThatNeedConsent) co_return;
  dialog_ = PreBreakingWindow::ShowBreakingWindow();
  if (!dialog_) co_return;

  // The game's own text says how the size is written; a mistake in it must not stop the patch.
  std::string content = TextOf("overweightcontent");
  Guarded([&] { content = Format(content, GetTotalMegabytes()); });
  dialog_->ShowBreackingInfo(TextOf("overweight"), content, TextOf("confirm"), TextOf("cancle"),
                             Choose(Choice::Confirm), Choose(Choice::Cancel));
  co_await WaitForChoice();
  // The application may not end at once, so a cancel keeps waiting here and does not fall through
  // to the download. A later confirm still goes on.
  while (dialog_ && *choice_ == Choice::Cancel) {
    BasicTool::KillApplication();
    co_await WaitForChoice();
  }
  if (dialog_) dialog_->CloseMe();
  // AskToRetry() opens a fresh dialog when this is null; it must not reuse the one being closed.
  dialog_ = nullptr;
}

Task ResourcePatch::DownloadAll() {
  while (!queue_.empty()) {
    // A copy, because the next line removes the original and a retry needs the entry again.
    const XFat::EntryDiff difference = queue_.front();
    queue_.pop_front();
    attemptFailed_ = false;
    // A scene entry has no file to fetch: recording it in the manifest is the whole update.
    if (difference.type == XFat::EntryType::Scene) {
      difference.remote->packageType = XFat::PackageType::None;
      Record(difference);
      GLog::Log("UpdateResource: {0} scene config update done.", difference.remote->name);
    } else {
      co_await Download(difference);
    }
    report_(Stage::DownloadRes, GetFraction(),
            Format("{0:0.00}M    {1} ", GetTotalMegabytes(), speed_.GetText()));
    if (attemptFailed_) co_await RetryDownloadEntry(difference);
  }
  // Closes the retry dialog, which is only hidden between questions.
  if (dialog_) dialog_->CloseMe();
}

Task ResourcePatch::Download(XFat::EntryDiff difference) {
  const XFat::Entry& entry = *difference.remote;
  *percent_ = 0;
  // Its constructor starts the transfer, and its destructor removes the temporary files of this
  // attempt on every way out.
  EntryDownload download(downloader_, newVersion_.ResRoot, difference.remote);
  GLog::Log("UpdateResource: {0} start download. size({1})", entry.name, entry.size);
  do {
    // With 10 MiB in all, 4 stored and an entry of 2 at 50 percent, this is 0.5. At 0 percent it
    // equals the stored part and nothing is reported.
    const float fraction = GetFraction(entry.size * (*percent_ / 100.0));
    if (fraction > GetFraction()) {
      speed_.Sample(GetTotalMegabytes() * fraction, Time::GetRealtimeSinceStartup());
      report_(Stage::DownloadRes, fraction,
              Format("{0:0.00}M    {1}", GetTotalMegabytes(), speed_.GetText()));
    }
    co_await NextFrame();
  } while (downloader_.Downloading());

  // A full disk throws here and so skips the retries, which could not help.
  co_await download.Check();
  attemptFailed_ = download.GetVerdict() != EntryDownload::Verdict::Good;
  if (attemptFailed_) co_return LogFailure(download, entry);

  // In this order a kill between the two only fetches the file once more.
  download.Store();
  Record(difference);
  storedBytes_ += entry.size;
  GLog::Info("UpdateResource: {0} download done.", entry.name);
}

// An entry is tried three times before the first question, and twice between later ones.
Task ResourcePatch::RetryDownloadEntry(XFat::EntryDiff difference) {
  // Looked up before this failure is counted. For one failing entry and a limit of 2, the first
  // two failures raise its count to 1 and 2, and the third asks.
  const bool anyIsAtTheLimit = std::any_of(
      failures_.begin(), failures_.end(),
      [](const auto& failed) { return failed.second >= Updater::MAX_RETRY_ENTRY_COUNT; });
  const bool hasFailedBefore = failures_[difference.remote]++ > 0;
  queue_.push_back(difference);
  if (!hasFailedBefore || !anyIsAtTheLimit) co_return;

  co_await AskToRetry();
  // Back to 1 and not 0, so that these entries still count as having failed before.
  for (auto& [entry, count] : failures_) count = 1;
  // Ends the loop in DownloadAll(), although the entry has just been put back.
  if (cancelled_) queue_.clear();
}

Task ResourcePatch::AskToRetry() {
  if (!dialog_) dialog_ = PreBreakingWindow::ShowBreakingWindow();
  if (dialog_) {
    dialog_->ShowBreackingInfo(TextOf("downloadfailedtitle"), TextOf("downloadfailedcontent"),
                               TextOf("retry"), Choose(Choice::Confirm));
    dialog_->GetSceneObject().SetActive(true);
    co_await WaitForChoice();
  }
  // Without a dialog nobody can answer, so the patch gives up instead of retrying forever.
  cancelled_ = !dialog_;
  if (cancelled_) co_return;
  // The same dialog is filled again next time, and its listeners would otherwise add up.
  dialog_->ClearWindowOnClick();
  dialog_->GetSceneObject().SetActive(false);
}

// Also ends when the dialog is gone.
Task ResourcePatch::WaitForChoice() {
  *choice_ = Choice::None;
  while (dialog_ && *choice_ == Choice::None) co_await NextFrame();
}

// Holds the shared value and not the patch, so a late click is harmless once the patch is gone.
PreBreakingWindow::Action ResourcePatch::Choose(Choice choice) const {
  return [chosen = choice_, choice] { *chosen = choice; };
}

std::uint32_t ResourcePatch::GetManifestChecksum() const {
  const bool isIPhone = Application::GetPlatform() == RuntimePlatform::IPhone;
  // Every platform other than iPhone uses the android sum.
  return isIPhone ? newVersion_.FatChecksumGroup.ios : newVersion_.FatChecksumGroup.android;
}

float ResourcePatch::GetTotalMegabytes() const {
  return static_cast<float>(totalBytes_ / kBytesPerMegabyte);
}

float ResourcePatch::GetFraction(double bytesUnderWay) const {
  // Avoids a division by zero when the entries have no size.
  if (totalBytes_ == 0) return queue_.empty() ? 1 : 0;
  return static_cast<float>(std::min(1.0, (storedBytes_ + bytesUnderWay) / totalBytes_));
}
