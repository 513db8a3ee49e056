/*
 * Sets up a libcurl easy handle from a job's options, adds it to the caller's multi handle and
 * passes what arrives on to the job. The constructor checks the address and the request first; if
 * either is refused, the job has the failure and the handle is never added. From then on libcurl
 * calls OnHeader and OnBody while the owner drives the multi handle, and the owner reports the end
 * with NoteEnd and polls IsOver. The callbacks keep a pointer to the exchange, so it must not move
 * in memory.
 */
#include "velto/web/HttpExchange.h"

#include "velto/core/Text.h"

namespace velto {
namespace {

constexpr long kMaxRedirects = 10;
constexpr std::size_t kMaxHeaders = 1000;
// The length is given because a view made from the literal alone would end before the NUL.
constexpr std::string_view kLineBreakers("\r\n\0", 3);

// Used for methods and header names alike: "X-Id" passes, while "X Id", "X:" and an empty text do
// not. Bytes beyond ASCII fail whether char is signed or not, by one comparison or the other.
bool IsToken(std::string_view text) {
  for (char c : text) {
    if (c <= ' ' || c > '~' || c == ':') return false;
  }
  return !text.empty();
}

// Gives the part in lower case, or an empty text when the address cannot be parsed, which then
// matches no scheme or host. The search for line breaks and NUL comes first because c_str() would
// hide from libcurl whatever follows a NUL.
std::string PartOfAddress(const std::string& url, CURLUPart which) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  char* part = nullptr;
  if (url.find_first_of(kLineBreakers) != std::string::npos ||
      curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), which, &part, 0) != CURLUE_OK) {
    return {};
  }
  std::string text = ToLower(part);
  curl_free(part);
  return text;
}

// A redirect to a scheme that is not allowed arrives as CURLE_UNSUPPORTED_PROTOCOL and so counts
// as a bad address. A status such as 404 is no error at this level, since CURLOPT_FAILONERROR is
// not set.
TransferFailure FailureOf(CURLcode code) {
  switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_TOO_MANY_REDIRECTS:
      return TransferFailure::BadAddress;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
      return TransferFailure::Certificate;
    default:
      return TransferFailure::Network;
  }
}

}  // namespace

HttpExchange::HttpExchange(CURLM* multi, std::shared_ptr<TransferJob> job)
    : multi_(multi), easy_(curl_easy_init()), job_(std::move(job)) {
  if (!SetAddress() || !SetRequest()) return;
  SetTrust();
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  // Cancelling must not wait for a name lookup that hangs.
  curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) NoteEnd(CURLE_FAILED_INIT);
}

HttpExchange::~HttpExchange() {
  // The order matters: the easy handle leaves the multi handle before it is destroyed, and the
  // header list goes last because the handle refers to it. For a handle that was never added the
  // removal does nothing.
  curl_multi_remove_handle(multi_, easy_);
  curl_easy_cleanup(easy_);
  curl_slist_free_all(headers_);
}

bool HttpExchange::SetAddress() {
  const TransferOptions& options = job_->GetOptions();
  const std::string scheme = PartOfAddress(options.url, CURLUPART_SCHEME);
  if (scheme != "https" && (scheme != "http" || options.httpsOnly)) {
    job_->NoteFailure(TransferFailure::BadAddress,
                      options.httpsOnly ? "Not an HTTPS address" : "Not a web address");
    return false;
  }
  // Redirects obey this too: one may lead from http to https, but not from https to http.
  const char* allowed = scheme == "https" ? "https" : "http,https";
  curl_easy_setopt(easy_, CURLOPT_URL, options.url.c_str());
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, allowed);
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, allowed);
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);

  // A proxy that the environment names could not reach this machine's own services.
  const std::string host = PartOfAddress(options.url, CURLUPART_HOST);
  // libcurl gives an IPv6 host with its brackets, while CURLOPT_NOPROXY takes it without them.
  if (host == "localhost" || host == "127.0.0.1" || host == "[::1]") {
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  }
  return true;
}

bool HttpExchange::SetRequest() {
  const TransferOptions& options = job_->GetOptions();
  bool wellFormed = IsToken(options.method);
  for (const auto& [name, value] : options.headers) {
    wellFormed &= IsToken(name) && value.find_first_of(kLineBreakers) == std::string::npos;
    // To libcurl "Name:" with nothing after it means leaving that header out; "Name;" sends it
    // with an empty value.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    headers_ = curl_slist_append(headers_, line.c_str());
  }
  if (!wellFormed) {
    job_->NoteFailure(TransferFailure::BadAddress, "A malformed method or header");
    return false;
  }
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);

  const bool isPost = options.method == "POST";
  if (isPost || !options.body.empty()) {
    // The size is explicit because the body may contain zeros. libcurl does not copy
    // CURLOPT_POSTFIELDS, so the body in the options must stay unchanged during the transfer. A
    // POST without a body gets an empty text, as libcurl would otherwise ask its read callback for
    // data.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(options.body.size()));
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS,
                     options.body.empty() ? "" : AsText(options.body).data());
  }
  if (options.method == "HEAD") curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
  // This replaces just the word in the request line, so a PUT with a body runs as a POST under
  // another name. POST itself is left out because a custom method is repeated after a redirect,
  // where libcurl may turn a plain POST into a GET.
  if (!isPost) curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, options.method.c_str());
  return true;
}

void HttpExchange::SetTrust() {
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
  // This replaces the system's bundle only; its folder of the same roots stays in force.
  const std::string& root = job_->GetTrustedRootFile();
  if (!root.empty()) curl_easy_setopt(easy_, CURLOPT_CAINFO, root.c_str());
}

// No exception may pass through libcurl's C code, so it becomes a failure here. Returning 0
// instead of the size makes libcurl break off the transfer.
std::size_t HttpExchange::OnHeader(char* data, std::size_t, std::size_t size, void* self) {
  auto& exchange = *static_cast<HttpExchange*>(self);
  exchange.lastActivity_ = TransferJob::Clock::now();
  try {
    exchange.ReadHeader({data, size});
    return size;
  } catch (const std::exception& error) {
    exchange.job_->NoteFailure(TransferFailure::TooLarge, error.what());
    return 0;
  }
}

void HttpExchange::ReadHeader(std::string_view line) {
  TransferResult& result = job_->EditResult();
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  result.status = static_cast<int>(status);

  const std::size_t colon = line.find(':');
  // Each answer in a chain begins with such a line: after a 302 and then a 200, only the headers
  // of the 200 remain. NoteEnd relies on headersEnded_ describing the last of them.
  if (line.starts_with("HTTP/")) {
    result.headers.clear();  // those of a redirect
    headersEnded_ = false;
  } else if (line == "\r\n" || line == "\n") {
    headersEnded_ = true;
  } else if (colon != std::string_view::npos) {
    Require(result.headers.size() < kMaxHeaders, "The answer has over {0} headers", kMaxHeaders);
    result.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
}

std::size_t HttpExchange::OnBody(char* data, std::size_t, std::size_t size, void* self) {
  auto& exchange = *static_cast<HttpExchange*>(self);
  curl_off_t total = 0;
  curl_easy_getinfo(exchange.easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
  // libcurl reports -1 for an unknown length, which becomes the job's 0.
  exchange.job_->SetTotalBytes(total > 0 ? static_cast<std::uint64_t>(total) : 0);
  exchange.job_->Receive(AsBytes({data, size}));
  // Taken after Receive, so that the time spent on storing the data does not count as a stall.
  exchange.lastActivity_ = TransferJob::Clock::now();
  return exchange.job_->ShouldStop() ? 0 : size;
}

void HttpExchange::NoteEnd(CURLcode code) {
  ended_ = true;
  if (code != CURLE_OK) {
    // The buffer stays empty when libcurl has no details, and the general text for the code stands
    // in.
    return job_->NoteFailure(FailureOf(code),
                             errorText_[0] ? errorText_ : curl_easy_strerror(code));
  }
  // The library takes a connection that closes within the headers for a whole answer.
  if (!headersEnded_)
    job_->NoteFailure(TransferFailure::Network, "The answer ended in its headers");
}

bool HttpExchange::IsOver() {
  if (ended_) return true;
  const auto now = TransferJob::Clock::now();
  curl_off_t sent = 0;
  curl_easy_getinfo(easy_, CURLINFO_SIZE_UPLOAD_T, &sent);
  // No callback tells of sent data, so a change of the upload counter between two calls counts as
  // activity.
  if (std::exchange(sentBytes_, sent) != sent) lastActivity_ = now;

  const float limit = job_->GetOptions().stallSeconds;
  // The clock starts at construction, so connecting counts as well. With a limit of 30, an
  // exchange last active at second 12 fails at the first call from second 42 on.
  if (limit > 0 && now - lastActivity_ >= std::chrono::duration<float>(limit)) {
    job_->NoteFailure(TransferFailure::Stalled, Format("Nothing received for {0} s", limit));
  }
  return job_->ShouldStop();
}

}  // namespace velto
