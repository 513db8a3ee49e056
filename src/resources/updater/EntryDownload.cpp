#include "resources/updater/EntryDownload.h"

#include "resources/updater/Updater.h"
#include "velto/core/Digest.h"
#include "velto/core/Files.h"
#include "velto/core/Text.h"
#include "velto/core/Zip.h"

using namespace velto;

namespace {

// A frame's share of the unpacking, so that no frame stalls on a large file.
constexpr std::uint64_t kUnpackedPerFrame = 2 << 20;

std::string AddressOf(const XFat::Entry& entry, std::string_view resRoot) {
  const bool isPack = entry.Type() == XFat::EntryType::Pack;
  return Format("{0}{1}{2}.{3}", EntryDownload::GetResourceRoot(resRoot), isPack ? "bundle/" : "",
                Replace(PercentEncode(entry.name), "%2F", "/"), entry.checksum);
}

}  // namespace

std::string EntryDownload::GetResourceRoot(std::string_view resRoot) {
  return Format("{0}{1}/", resRoot, XFat::GetPlatformFolder());
}

EntryDownload::EntryDownload(Downloader& downloader, std::string_view resRoot,
                             std::shared_ptr<XFat::Entry> entry)
    : downloader_(downloader),
      entry_(std::move(entry)),
      fullPath_(Updater::GetResourceFullPath(*entry_)) {
  // Temporary files of every entry lie in one folder, which each launch clears of those left over.
  downloadPath_ = TemporaryPathBeside(XFat::GetStoredPath());
  downloader_.Download(AddressOf(*entry_, resRoot), downloadPath_);
}

EntryDownload::~EntryDownload() {
  RemoveFile(downloadPath_);
  if (!unpackedPath_.empty()) RemoveFile(unpackedPath_);
}

Task EntryDownload::Check() {
  if (downloader_.IsDiskFull()) {
    throw FileError("write", fullPath_, std::make_error_code(std::errc::no_space_on_device));
  }
  if (!downloader_.Finish()) {
    reason_ = downloader_.ExceptionError();
    co_return;
  }

  if (entry_->compressionType == XFat::CompressionType::None) {
    checksum_ = downloader_.GetChecksum();
  } else if (entry_->compressionType == XFat::CompressionType::Zip) {
    try {
      co_await Unpack();
    } catch (const FileError&) {
      throw;
    } catch (const Error& damage) {
      reason_ = damage.what();
      co_return;
    }
  } else {
    verdict_ = Verdict::UnknownCompression;
    reason_ = "its compression type is unknown";
    co_return;
  }
  verdict_ = checksum_ == entry_->checksum ? Verdict::Good : Verdict::WrongChecksum;
}

// One entry in each frame at most, and a large one over several. The last file is the one that
// counts. An archive that unpacks to more than its size allows fails at once.
Task EntryDownload::Unpack() {
  const ZipReader archive = ZipReader::Open(downloadPath_);
  std::uint64_t allowance = XFat::GetLargestUnpackedSize(entry_->size);
  for (const ZipEntry& entry : archive.GetEntries()) {
    if (!entry.IsFile()) continue;
    if (unpackedPath_.empty()) unpackedPath_ = TemporaryPathBeside(downloadPath_);
    ZipReader::EntryStream stream(archive, entry, allowance);
    allowance -= entry.size;
    AtomicFile file(unpackedPath_);
    checksum_ = 0;
    std::uint64_t unpackedThisFrame = 0;
    for (ByteView piece = stream.Next(); !piece.empty(); piece = stream.Next()) {
      checksum_ = Crc32(piece, checksum_);
      file.Write(piece);
      unpackedThisFrame += piece.size();
      if (unpackedThisFrame >= kUnpackedPerFrame) {
        unpackedThisFrame = 0;
        co_await NextFrame();
      }
    }
    file.Commit();
    co_await EndOfFrame();
  }
  Require(!unpackedPath_.empty(), "the archive holds no file");
}

void EntryDownload::Store() {
  Require(verdict_ == Verdict::Good, "{0} has not passed its check", entry_->name);
  RenameFile(unpackedPath_.empty() ? downloadPath_ : unpackedPath_, fullPath_);
  entry_->location = XFat::Location::Data;
  entry_->packageType = XFat::PackageType::None;
}
