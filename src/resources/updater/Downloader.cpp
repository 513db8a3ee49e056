/*
 * Runs one transfer at a time and lets the frame thread poll it. Each download gets a State of its
 * own, which the transfer's callbacks share, so they can finish after the downloader is gone or
 * has started another. The transfer fills the plain fields and clears `downloading` last; the
 * getters look at that flag before they read them.
 */
#include "resources/updater/Downloader.h"

#include <algorithm>
#include <atomic>

#include "velto/core/Digest.h"
#include "velto/core/Files.h"
#include "velto/web/Transfer.h"

using namespace velto;

namespace {

// The most that a manifest can say of a file.
constexpr std::uint64_t kLargestFile = UINT32_MAX;

}  // namespace

// One download, shared with its transfer. The plain fields are the transfer's until `downloading`
// is false.
struct Downloader::State {
  std::string path;
  std::atomic<bool> downloading = false;
  std::atomic<bool> abandoned = false;
  std::atomic<int> progress = 0;
  int lastProgress = 0;
  std::uint32_t checksum = 0;
  // Starts as a failure, so Finish() is false before a download has run.
  TransferFailure failure = TransferFailure::Cancelled;
  std::string error;
};

Downloader::Downloader(ProgressFunction progress, CompleteFunction complete)
    : _progressCallback(std::move(progress)),
      _completeCallback(std::move(complete)),
      state_(std::make_shared<State>()) {}

Downloader::~Downloader() {
  // Either the transfer sees the mark, or its file is already there.
  state_->abandoned = true;
  if (Downloading()) RemoveFile(state_->path);
}

void Downloader::Download(std::string url, std::string path) {
  Require(!Downloading(), "The downloader is still fetching {0}", state_->path);
  const auto state = state_ = std::make_shared<State>();
  state->path = path;
  // Set before the start, since the transfer may end on its own thread before Start returns.
  state->downloading = true;

  TransferOptions options = {
      .url = std::move(url), .httpsOnly = true, .maxBytes = kLargestFile, .file = std::move(path)};
  // Each piece continues the sum of those before it, starting from 0.
  options.sink = [state](ByteView piece) { state->checksum = Crc32(piece, state->checksum); };
  // The step is copied here, so a change of notifyDelta counts from the next download. With a step
  // of 10, arrivals at 4, 12, 19 and 23 percent notify at 12 and 23.
  options.onProgress = [state, notify = _progressCallback, step = notifyDelta](
                           std::uint64_t received, std::uint64_t total) {
    if (total == 0) return;
    const int percent = static_cast<int>(std::min(received, total) * 100 / total);
    state->progress = percent;
    if (!notify || percent - state->lastProgress < step) return;
    notify(percent);
    state->lastProgress = percent;
  };
  options.onDone = [state, complete = _completeCallback](const TransferResult& result) {
    state->failure = result.failure;
    state->error = result.error;
    if (state->abandoned) RemoveFile(state->path);
    if (complete) complete(result.IsSuccess());
    // Last, because it hands the plain fields to the polling thread. The complete function
    // therefore still finds Downloading() true.
    state->downloading = false;
  };
  Transfer::Start(std::move(options));
}

bool Downloader::Downloading() const { return state_->downloading; }

int Downloader::Progress() const { return state_->progress; }

bool Downloader::Finish() const {
  return !Downloading() && state_->failure == TransferFailure::None;
}

std::string Downloader::ExceptionError() const { return Downloading() ? "" : state_->error; }

bool Downloader::IsDiskFull() const {
  return !Downloading() && state_->failure == TransferFailure::DiskFull;
}

std::uint32_t Downloader::GetChecksum() const { return Downloading() ? 0 : state_->checksum; }
