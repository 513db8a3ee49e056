#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "velto/core/Bytes.h"

namespace velto {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

enum class TransferFailure {
  None,
  BadAddress,  // malformed, or of a kind that the request or its redirect may not have
  NotFound,    // a local file
  Network,
  Certificate,
  HttpStatus,  // anything but 2xx
  TimedOut,
  Stalled,
  TooLarge,
  DiskFull,
  Write,  // any other failure of the file, or an exception of the sink
  Cancelled,
};

struct TransferResult {
  bool IsSuccess() const { return failure == TransferFailure::None; }

  TransferFailure failure = TransferFailure::None;
  std::string error;  // one line for the log; empty after a success
  int status = 0;     // 0 without an HTTP answer
  HttpHeaders headers;
  Bytes body;  // only when there is neither a file nor a sink
};

struct TransferOptions {
  static constexpr std::uint64_t kMaxBytesInMemory = 256 << 20;

  // "http://", "https://", "file://", or a place in the package ("...!/name").
  std::string url;
  std::string method = "GET";
  HttpHeaders headers;
  Bytes body;

  // Refuses every address but "https://". Even without it, what starts on HTTPS stays on it.
  bool httpsOnly = false;
  float timeoutSeconds = 0;  // for the whole transfer, by the wall clock; 0 for none
  float stallSeconds = 30;   // without receiving or sending anything; 0 for none
  // The default is no limit for a file or a sink, and kMaxBytesInMemory otherwise.
  std::optional<std::uint64_t> maxBytes;

  // Where the body goes, instead of into memory; either or both. The body of an HTTP failure goes
  // to neither. The file is written under a temporary name and appears only after a success.
  std::string file;
  std::function<void(ByteView)> sink;

  // These two, like the sink, run and are destroyed on the web thread. None runs after Cancel has
  // returned.
  // `total` is 0 when it is not known. The transfer is done only after `onDone`.
  std::function<void(std::uint64_t received, std::uint64_t total)> onProgress;
  std::function<void(const TransferResult&)> onDone;
};

// One request that runs on the web thread. Any thread may ask about it. It runs to its end
// even when nobody holds it any more, unless it is cancelled; the engine's end cancels it.
// Certificates and host names are always checked.
class Transfer {
 public:
  // Never blocks, and never fails except through the result.
  static std::shared_ptr<Transfer> Start(TransferOptions options);

  // Cancels every transfer and waits for the web thread.
  static void AbortAll();

  virtual ~Transfer() = default;

  // It is done soon after, with the failure Cancelled unless it had just finished.
  virtual void Cancel() = 0;

  virtual bool IsDone() const = 0;
  // Raises an Error before it is done.
  virtual const TransferResult& GetResult() const = 0;

  virtual std::uint64_t GetReceivedBytes() const = 0;
  virtual std::uint64_t GetTotalBytes() const = 0;
  // 0 to 1; 0 while the total is not known, 1 after a success.
  virtual float GetProgress() const = 0;
};

}  // namespace velto
