/*
 * Start wraps the options in a job and hands it to a single WebThread, made on demand, which
 * drives its exchanges through one libcurl multi handle. A job passes from arrived_ to waiting_,
 * and from there it is either finished at once or given an HttpExchange until that is over. Of
 * these lists other threads touch only arrived_, under mutex_; the rest belong to the web thread.
 */
#include "velto/web/Transfer.h"

#include <list>
#include <thread>

#include "velto/assets/Package.h"
#include "velto/core/Log.h"
#include "velto/scene/Application.h"
#include "velto/web/HttpExchange.h"

namespace velto {
namespace {

constexpr std::size_t kMaxExchanges = 32;
constexpr int kBusyPollMilliseconds = 20;
constexpr int kIdlePollMilliseconds = 60'000;

void ReadLocalFile(TransferJob& job) {
  const std::string& url = job.GetOptions().url;
  std::optional<Bytes> content;
  Guarded([&] { content = Package::Read(url); });
  if (!content) return job.NoteFailure(TransferFailure::NotFound, "Cannot read " + url);
  job.SetTotalBytes(content->size());
  job.Receive(*content);
}

// Runs all transfers side by side, so that those to one server share its connections.
class WebThread {
 public:
  WebThread() : multi_(curl_multi_init()), thread_([this] { Run(); }) {}

  ~WebThread() {
    // The flag must be set before the wakeup, or the thread could go back to an idle poll of a
    // minute. The multi handle is cleaned up only once the thread has ended.
    stopping_ = true;
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
  }

  void Add(std::shared_ptr<TransferJob> job) {
    const std::lock_guard lock(mutex_);
    arrived_.push_back(std::move(job));
    // A wakeup outside a poll is not lost: it makes the next one return at once.
    curl_multi_wakeup(multi_);
  }

 private:
  using Jobs = std::list<std::shared_ptr<TransferJob>>;

  void Run() {
    while (!stopping_) Guarded([this] { Step(); });
    TakeArrived();
    for (const HttpExchange& exchange : exchanges_) waiting_.push_back(exchange.GetJob());
    // The exchanges take their handles out of multi_ while it still exists; their jobs are
    // cancelled and finished afterwards with the others.
    exchanges_.clear();
    for (const auto& job : waiting_) {
      job->Cancel();
      job->Finish();
    }
  }

  void Step() {
    TakeArrived();
    waiting_.remove_if([this](const auto& job) { return TryToStart(job); });
    Exchange();
    FinishEnded();
    const bool idle = exchanges_.empty() && waiting_.empty();
    // Without work only a wakeup matters. Otherwise the short timeout makes sure that cancelled
    // and stalled jobs are noticed.
    curl_multi_poll(multi_, nullptr, 0, idle ? kIdlePollMilliseconds : kBusyPollMilliseconds,
                    nullptr);
  }

  void TakeArrived() {
    const std::lock_guard lock(mutex_);
    waiting_.splice(waiting_.end(), arrived_);
  }

  // True takes the job off waiting_. With 32 exchanges running, a 33rd web request stays, but
  // cancelled jobs and local files still get through. A local address under httpsOnly goes to an
  // exchange, which refuses it.
  bool TryToStart(const std::shared_ptr<TransferJob>& job) {
    const TransferOptions& options = job->GetOptions();
    if (job->ShouldStop()) {
      job->Finish();
    } else if (!options.httpsOnly && Package::IsLocalAddress(options.url)) {
      ReadLocalFile(*job);
      job->Finish();
    } else if (exchanges_.size() < kMaxExchanges) {
      exchanges_.emplace_back(multi_, job);
    } else {
      return false;
    }
    return true;
  }

  void Exchange() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      for (HttpExchange& exchange : exchanges_) {
        if (exchange.Owns(message->easy_handle)) exchange.NoteEnd(message->data.result);
      }
    }
  }

  void FinishEnded() {
    Jobs ended;
    exchanges_.remove_if([&](HttpExchange& exchange) {
      const bool over = exchange.IsOver();
      if (over) ended.push_back(exchange.GetJob());
      return over;
    });
    // The jobs finish only after their exchanges are gone from the list.
    for (const auto& job : ended) job->Finish();
  }

  CURLM* multi_;
  std::mutex mutex_;
  Jobs arrived_;
  Jobs waiting_;
  std::list<HttpExchange> exchanges_;
  std::atomic<bool> stopping_ = false;
  // Declared last because Run starts during construction and uses the members above.
  std::thread thread_;
};

std::mutex threadMutex;
std::unique_ptr<WebThread> webThread;

}  // namespace

std::shared_ptr<Transfer> Transfer::Start(TransferOptions options) {
  // The thread has to stop before the TLS library's own exit handler runs.
  [[maybe_unused]] static const bool started =
      curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK && std::atexit(&AbortAll) == 0;

  auto job =
      std::make_shared<TransferJob>(std::move(options), Application::GetOptions().trustedRootFile);
  const std::lock_guard lock(threadMutex);
  if (!webThread) webThread = std::make_unique<WebThread>();
  webThread->Add(job);
  return job;
}

void Transfer::AbortAll() {
  // A last callback may start another transfer, and with it another thread.
  for (;;) {
    std::unique_lock lock(threadMutex);
    // Taken over under the lock but destroyed after it is released: joining with threadMutex held
    // would deadlock with a callback that calls Start.
    const std::unique_ptr<WebThread> ending = std::move(webThread);
    lock.unlock();
    if (!ending) return;
  }
}

}  // namespace velto
