#pragma once

#include <atomic>
#include <chrono>
#include <mutex>

#include "velto/core/Files.h"
#include "velto/web/Transfer.h"

namespace velto {

// The web thread's side of a transfer: takes the body to where it belongs and publishes the result.
class TransferJob final : public Transfer {
 public:
  using Clock = std::chrono::steady_clock;

  TransferJob(TransferOptions options, std::string trustedRootFile);

  void Cancel() override;
  bool IsDone() const override { return done_; }
  const TransferResult& GetResult() const override;
  std::uint64_t GetReceivedBytes() const override { return received_; }
  std::uint64_t GetTotalBytes() const override { return total_; }
  float GetProgress() const override;

  const TransferOptions& GetOptions() const { return options_; }
  const std::string& GetTrustedRootFile() const { return trustedRootFile_; }
  TransferResult& EditResult() { return result_; }

  void SetTotalBytes(std::uint64_t total) { total_ = total; }
  void Receive(ByteView piece);
  // The first failure is the one that counts.
  void NoteFailure(TransferFailure failure, std::string_view reason);
  // Whether it has failed, been cancelled or run out of time.
  bool ShouldStop();
  void Finish();

 private:
  bool HasFailedStatus() const;
  void Deliver(ByteView piece);
  AtomicFile& OpenFile();
  template <class F>
  void NoteFailureOf(F write);

  TransferOptions options_;
  const std::string trustedRootFile_;
  const Clock::time_point start_ = Clock::now();
  TransferResult result_;
  std::optional<AtomicFile> file_;

  std::recursive_mutex callbackMutex_;  // recursive, as a callback may cancel
  std::atomic<bool> cancelled_ = false;
  std::atomic<bool> done_ = false;
  std::atomic<std::uint64_t> received_ = 0;
  std::atomic<std::uint64_t> total_ = 0;
};

}  // namespace velto
