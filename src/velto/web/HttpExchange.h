#pragma once

#include <curl/curl.h>

#include <memory>

#include "velto/web/TransferJob.h"

namespace velto {

// One transfer's request and answer, with their redirects, in libcurl's terms.
class HttpExchange {
 public:
  // A request that cannot be made leaves its failure in the job.
  HttpExchange(CURLM* multi, std::shared_ptr<TransferJob> job);
  HttpExchange(const HttpExchange&) = delete;
  ~HttpExchange();

  const std::shared_ptr<TransferJob>& GetJob() const { return job_; }
  bool Owns(CURL* easy) const { return easy == easy_; }

  void NoteEnd(CURLcode code);
  // Whether it has ended, failed or stalled.
  bool IsOver();

 private:
  static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* self);
  static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* self);

  bool SetAddress();
  bool SetRequest();
  void SetTrust();
  void ReadHeader(std::string_view line);

  CURLM* multi_;
  CURL* easy_;
  curl_slist* headers_ = nullptr;
  std::shared_ptr<TransferJob> job_;
  char errorText_[CURL_ERROR_SIZE] = {};
  TransferJob::Clock::time_point lastActivity_ = TransferJob::Clock::now();
  curl_off_t sentBytes_ = 0;
  bool ended_ = false;
  bool headersEnded_ = false;
};

}  // namespace velto
