/*
 * Takes the body of one transfer in pieces and ends it with a result that other threads may read.
 * A piece passes from Receive through ShouldStop to Deliver, which puts it into memory, a file or
 * a sink and then reports progress. Errors land in result_ through NoteFailure, and once one is
 * there Receive drops later pieces. Finish must come last: it commits the file, runs onDone and
 * sets done_, before which GetResult raises an error.
 */
#include "velto/web/TransferJob.h"

#include "velto/core/Log.h"
#include "velto/core/Math.h"

namespace velto {

TransferJob::TransferJob(TransferOptions options, std::string trustedRootFile)
    : options_(std::move(options)), trustedRootFile_(std::move(trustedRootFile)) {}

void TransferJob::Cancel() {
  // Callbacks run under this mutex and check cancelled_ there, so once Cancel returns no further
  // one starts.
  const std::lock_guard lock(callbackMutex_);
  cancelled_ = true;
}

const TransferResult& TransferJob::GetResult() const {
  Require(done_.load(), "The transfer is still running");
  return result_;
}

float TransferJob::GetProgress() const {
  // done_ is tested first, as result_ may still be changing until it is set.
  if (done_ && result_.IsSuccess()) return 1;
  const std::uint64_t total = total_;
  // A total of 0 means unknown and reads as 0; 50 of 200 bytes gives 0.25.
  return total == 0 ? 0 : Clamp01(static_cast<float>(received_) / static_cast<float>(total));
}

template <class F>
void TransferJob::NoteFailureOf(F write) {
  try {
    write();
  } catch (const FileError& error) {
    NoteFailure(error.IsDiskFull() ? TransferFailure::DiskFull : TransferFailure::Write,
                error.what());
  } catch (const std::exception& error) {
    NoteFailure(TransferFailure::Write, error.what());
  }
}

bool TransferJob::HasFailedStatus() const {
  // Integer division keeps the class: 204 gives 2 and passes, 304 gives 3 and fails. Status 0
  // means none and is no failure.
  return result_.status != 0 && result_.status / 100 != 2;
}

AtomicFile& TransferJob::OpenFile() {
  if (!file_) file_.emplace(options_.file);
  return *file_;
}

void TransferJob::Receive(ByteView piece) {
  if (!ShouldStop()) NoteFailureOf([&] { Deliver(piece); });
}

void TransferJob::Deliver(ByteView piece) {
  const bool inMemory = options_.file.empty() && !options_.sink;
  if (!inMemory && HasFailedStatus()) {
    return NoteFailure(TransferFailure::HttpStatus, Format("HTTP status {0}", result_.status));
  }
  const std::uint64_t limit =
      options_.maxBytes.value_or(inMemory ? TransferOptions::kMaxBytesInMemory : UINT64_MAX);
  // A piece that would cross the limit is refused whole: with a limit of 10 and 8 received, 2 more
  // bytes pass and 3 fail.
  if (received_ + piece.size() > limit) {
    return NoteFailure(TransferFailure::TooLarge, Format("The answer is over {0} bytes", limit));
  }

  if (inMemory) result_.body.insert(result_.body.end(), piece.begin(), piece.end());
  if (!options_.file.empty()) OpenFile().Write(piece);
  received_ += piece.size();

  const std::lock_guard lock(callbackMutex_);
  // cancelled_ is read again before onProgress, as the sink itself may cancel.
  if (options_.sink && !cancelled_) options_.sink(piece);
  if (options_.onProgress && !cancelled_) options_.onProgress(received_, total_);
}

void TransferJob::NoteFailure(TransferFailure failure, std::string_view reason) {
  if (!result_.IsSuccess()) return;
  result_.failure = failure;
  result_.error = reason;
}

bool TransferJob::ShouldStop() {
  if (cancelled_) NoteFailure(TransferFailure::Cancelled, "Cancelled");
  const float limit = options_.timeoutSeconds;
  if (limit > 0 && Clock::now() - start_ >= std::chrono::duration<float>(limit)) {
    NoteFailure(TransferFailure::TimedOut, Format("Timed out after {0} s", limit));
  }
  return !result_.IsSuccess();
}

void TransferJob::Finish() {
  if (cancelled_) NoteFailure(TransferFailure::Cancelled, "Cancelled");
  if (HasFailedStatus()) {
    NoteFailure(TransferFailure::HttpStatus, Format("HTTP status {0}", result_.status));
  }
  // OpenFile also creates the file when no piece came, so an empty answer still gives an empty
  // file.
  if (result_.IsSuccess() && !options_.file.empty()) NoteFailureOf([&] { OpenFile().Commit(); });
  file_.reset();
  // The body of a failed HTTP status stays readable; after other failures it would be a fragment.
  if (!result_.IsSuccess() && result_.failure != TransferFailure::HttpStatus)
    result_.body = Bytes();

  {
    const std::lock_guard lock(callbackMutex_);
    if (options_.onDone && !cancelled_) Guarded([&] { options_.onDone(result_); });
  }
  // The callbacks may well hold whoever holds this transfer.
  options_ = {};
  // Set last, as whoever sees it may read result_ without a lock.
  done_ = true;
}

}  // namespace velto
