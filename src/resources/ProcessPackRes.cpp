/*
 * Fills a cache folder with packs from a zip that lies inside the Android package.
 * MoveZipResOutOfPack asks for all of them, while CheckDataIntegrity first looks for absent files
 * and asks for just those, or for all when too few are present. Both go through ExtractOrReport,
 * which turns an exception from Extract into a log line and a callback. The manifest copied into
 * the cache marks that a full extraction has begun, not that it has ended.
 */
#include "resources/ProcessPackRes.h"

#include <algorithm>

#include "platform/OskitAgent.h"
#include "resources/XFat.h"
#include "velto/assets/Package.h"
#include "velto/core/Files.h"
#include "velto/core/Log.h"
#include "velto/core/Text.h"
#include "velto/core/Zip.h"

using namespace velto;

namespace {

using Stage = Updater::UpdateStage;

constexpr int kPacksCheckedPerFrame = 50;
constexpr std::uint64_t kLargestPack = UINT32_MAX;

std::string InCache(std::string_view name) {
  return JoinPath(ProcessPackRes::OutCachePath(), name);
}

// The streaming address is the package's file, a "!", and the folder inside it.
std::string InPackage(std::string_view name) {
  // With "x.apk!/assets" the name "bundlezip" becomes "assets/bundlezip". Without exactly one "!",
  // or with only slashes after it, the name stays as it is.
  const std::vector<std::string> parts = Split(Package::GetStreamingPath(), '!');
  const std::size_t start =
      parts.size() == 2 ? parts[1].find_first_not_of("\\/") : std::string::npos;
  return start == std::string::npos ? std::string(name) : JoinPath(parts[1].substr(start), name);
}

std::optional<Bytes> ReadShippedManifest() {
  if (Application::GetOptions().package.empty()) return std::nullopt;
  return Package::Read(JoinPath(Package::GetStreamingPath(), XFat::name));
}

// From the mark on, a pack's file counts as good, so those of another build must be gone by then.
void MarkCache() {
  // Packs under an existing mark are kept.
  if (ProcessPackRes::CheckFatOut()) return;
  for (const auto& pack : XFat::Instance().GetPacks()) RemoveFile(InCache(pack->name));
  if (const auto manifest = ReadShippedManifest()) {
    WriteFileAtomically(InCache(XFat::name), *manifest);
  }
}

void ExtractFile(const ZipReader& archive, const ZipEntry& entry, const std::string& name) {
  AtomicFile file(InCache(name));
  archive.Stream(entry, kLargestPack, [&file](ByteView piece) { file.Write(piece); });
  // Reached only when the whole entry was streamed; an exception on the way skips it.
  file.Commit();
}

int CountBasePacks() {
  const auto packs = XFat::Instance().GetPacks();
  return static_cast<int>(std::count_if(packs.begin(), packs.end(), [](const auto& pack) {
    return pack->packageType == XFat::PackageType::None;
  }));
}

float ShareOf(int part, int whole) {
  // 10 of 40 gives 0.25. A whole of zero gives 1, so nothing is divided by zero.
  return part < whole ? static_cast<float>(part) / static_cast<float>(whole) : 1;
}

}  // namespace

std::string ProcessPackRes::OutCachePath() {
  return JoinPath(Application::GetPersistentDataPath(), ORV_CACHE);
}

bool ProcessPackRes::NeedsExtraction() {
  return Application::GetPlatform() == RuntimePlatform::Android &&
         FileExists(Application::GetOptions().package);
}

bool ProcessPackRes::CheckFatOut() { return FileExists(InCache(XFat::name)); }

bool ProcessPackRes::IsCacheOfAnotherBuild() {
  return CheckFatOut() && ReadFile(InCache(XFat::name)) != ReadShippedManifest();
}

Task ProcessPackRes::CheckDataIntegrity(ProgressCallback progressCallback) {
  if (!NeedsExtraction()) co_return;
  const auto packs = XFat::Instance().GetPacks();
  int present = 0;
  Names missing;
  for (const auto& pack : packs) {
    if (FileExists(InCache(pack->name))) {
      ++present;
    } else if (pack->packageType == XFat::PackageType::None &&
               pack->location == XFat::Location::Streaming) {
      // Only base packs that the manifest places in Streaming count as missing; other absent packs
      // are left out of both counts.
      missing.insert(pack->name);
    }
    const int total = present + static_cast<int>(missing.size());
    if (progressCallback && total % kPacksCheckedPerFrame == 0) {
      progressCallback(Stage::CheckDataIntegrity, ShareOf(total, static_cast<int>(packs.size())));
      co_await NextFrame();
    }
  }

  if (missing.empty()) {
    progressCallback(Stage::CheckDataIntegrity, 1);
    co_await NextFrame();
    co_return;
  }
  // With 4 present and 6 missing, 10 / 3 is 3 and the six are repaired. With 3 present and 7
  // missing, 3 > 3 fails, and the emptied set asks for a full extraction.
  const bool isWorthRepairing = present > (present + std::ssize(missing)) / 3;
  if (!isWorthRepairing) missing.clear();
  Task extraction = ExtractOrReport(progressCallback, std::move(missing));
  co_await std::move(extraction);
}

Task ProcessPackRes::MoveZipResOutOfPack(ProgressCallback progressCallback) {
  return ExtractOrReport(progressCallback, {});
}

Task ProcessPackRes::ExtractOrReport(ProgressCallback progressCallback, Names disappearFiles) {
  // The callback is passed as a copy because the handler below still needs it.
  Task extraction = Extract(progressCallback, std::move(disappearFiles));
  try {
    co_await std::move(extraction);
  } catch (const std::exception& failure) {
    Log::Error("_InternalMoveResOutOfPack  Exception : {0}", failure.what());
    progressCallback(Updater::StageOf(failure), 0);
  }
}

Task ProcessPackRes::Extract(ProgressCallback progressCallback, Names disappearFiles) {
  const bool repairing = !disappearFiles.empty();
  RemoveAbandonedFiles(OutCachePath());
  if (!repairing) MarkCache();
  if (!NeedsExtraction()) co_return;

  const ZipReader package = ZipReader::Open(Application::GetOptions().package);
  const ZipEntry* inner = package.Find(InPackage(BundleZipName));
  if (!inner) co_return;
  OskitAgent::instance().ReportEvent("mz4pvh");

  const int packCount = CountBasePacks();
  // A repair starts from the packs already there: with 40 base packs and 3 missing, at 37.
  int done = repairing ? std::max(0, packCount - static_cast<int>(disappearFiles.size())) : 0;
  const ZipReader packs = package.OpenInner(*inner);
  for (const ZipEntry& entry : packs.GetEntries()) {
    const std::string name = Split(entry.name, '/').back();
    if (repairing && !disappearFiles.contains(name)) continue;
    // An entry that ends in "/" has no file name: nothing is written, but it still counts as
    // progress.
    if (!name.empty()) {
      ExtractFile(packs, entry, name);
      co_await EndOfFrame();
    }
    progressCallback(Stage::ExternalRes, ShareOf(++done, packCount));
  }
  progressCallback(Stage::ExternalRes, 1);
}
