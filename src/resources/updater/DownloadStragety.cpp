#include "resources/updater/DownloadStragety.h"

#include "resources/updater/EntryDownload.h"
#include "resources/updater/Updater.h"
#include "scripting/core/Coroutines.h"
#include "scripting/core/GLog.h"
#include "scripting/core/PendingTask.h"
#include "velto/core/Files.h"

using namespace velto;

namespace {

using Entries = std::vector<std::shared_ptr<XFat::Entry>>;

constexpr int kLastCategory = 3;
constexpr float kAllDone = -1;

Handle<RunningTask> startedLast;

float MegabytesOf(std::uint64_t bytes) { return static_cast<float>(bytes / 1e6); }

Entries EntriesOf(XFat::PackageType category) {
  Entries entries;
  const auto collect = [&](const auto& table) {
    for (const auto& entry : table) {
      if (entry->packageType == category) entries.push_back(entry);
    }
  };
  collect(XFat::Instance().GetPacks());
  collect(XFat::Instance().GetScenes());
  return entries;
}

void LogFailure(const XFat::Entry& entry, std::string_view reason) {
  GLog::LogError("DownloadNextStrategy: {0} download failed , reason : {1} .", entry.name, reason);
}

Task Fetch(Downloader* downloader, std::string resRoot, std::shared_ptr<XFat::Entry> entry) {
  EntryDownload download(*downloader, resRoot, entry);
  GLog::Log("DownloadNextStrategy: {0} start download.", entry->name);
  do {
    co_await NextFrame();
  } while (downloader->Downloading());

  co_await download.Check();
  if (download.GetVerdict() == EntryDownload::Verdict::Good) {
    download.Store();
    XFat::Instance().Save("", true);
    GLog::Log("DownloadNextStrategy: {0} download done.", entry->name);
  } else if (download.GetVerdict() == EntryDownload::Verdict::WrongChecksum) {
    GLog::LogError("DownloadNextStrategy: {0} downloaded checksum mismatch. local({1}) remote({2})",
                   entry->name, download.GetChecksum(), entry->checksum);
  } else {
    LogFailure(*entry, download.GetReason());
  }
}

void RecordScene(XFat::Entry& scene) {
  scene.packageType = XFat::PackageType::None;
  Guarded([] { XFat::Instance().Save("", true); });
  GLog::Log("DownloadNextStrategy save a scene : {0}", scene.name);
}

Task FetchCategory(int category, std::string resRoot, DownloadStragety::ProgressCallback report) {
  if (category > kLastCategory) co_return;
  const Entries entries = EntriesOf(static_cast<XFat::PackageType>(category));
  if (entries.empty()) co_return report(kAllDone, 1);

  std::uint64_t total = 0;
  for (const auto& entry : entries) total += entry->size;
  std::uint64_t done = 0;
  Downloader downloader({}, [](bool) { GLog::Log("download done..."); });
  for (const auto& entry : entries) {
    while (!DownloadStragety::IsInWifiOrForceDownload()) co_await NextFrame();
    if (entry->Type() == XFat::EntryType::Scene) {
      RecordScene(*entry);
      continue;
    }
    try {
      co_await Fetch(&downloader, resRoot, entry);
    } catch (const FileError& failure) {
      LogFailure(*entry, failure.what());
    }
    done += entry->size;
    report(MegabytesOf(done), MegabytesOf(total));
  }
  report(kAllDone, MegabytesOf(total));
  co_await NextFrame();
}

}  // namespace

void DownloadStragety::Describe(Class<DownloadStragety>& c) {
  c.Doc("Fetches a category of optional packs while the game runs.")
      .Constructor<>()
      .StaticMethod("DownloadNextStrategy(strategy, progressCallback)",
                    [](int strategy, ProgressCallback progressCallback) -> Ref<Waitable> {
                      return Make<PendingTask>(DownloadNextStrategy(strategy, progressCallback));
                    })
      .Doc("The download as something to yield from a task, which starts it.")
      .StaticMethod("StartDownload(stragety, progressCallback)", &StartDownload)
      .StaticMethod("StopDownload", &StopDownload)
      .StaticProperty("IsInWifiOrForceDownload", &IsInWifiOrForceDownload, &SetForceDownload);
}

Task DownloadStragety::DownloadNextStrategy(int strategy, ProgressCallback progressCallback) {
  Require(progressCallback, "DownloadStragety needs a progress function");
  Require(Updater::_newVersion, "DownloadStragety has no content server before the version check");
  return FetchCategory(strategy, Updater::_newVersion->ResRoot, progressCallback);
}

void DownloadStragety::StartDownload(int stragety, ProgressCallback progressCallback) {
  startedLast = Coroutines::Run(DownloadNextStrategy(stragety, progressCallback)).Get();
}

void DownloadStragety::StopDownload() { Coroutines::StopCoroutine(startedLast.Get()); }

bool DownloadStragety::IsInWifiOrForceDownload() {
  return _isForceDownload || Application::GetReachability() == NetworkReachability::Wifi;
}
