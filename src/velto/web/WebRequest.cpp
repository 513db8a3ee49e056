/*
 * Gives scripts and engine code a request object on top of Transfer. Send starts the transfer and
 * puts the request into the running list, which keeps it alive. FinishDue later takes out the
 * requests whose transfer is done, marks them done and calls their onDone. The result getters go
 * through GetResult, which shows an empty result until that moment, even if the transfer itself
 * has ended earlier. Options can be changed only before Send.
 */
#include "velto/web/WebRequest.h"

#include "velto/core/Log.h"
#include "velto/core/Text.h"
#include "velto/web/WebForm.h"

namespace velto {
namespace {

using OnDone = Callback<void(Ref<WebRequest>)>;

// Holds a reference to each sent request until FinishDue or ForgetAll takes it out, so a caller
// may drop its own.
std::vector<Ref<WebRequest>> running;

Ref<WebRequest> Sent(Ref<WebRequest> request, OnDone onDone = {}) {
  request->Send(std::move(onDone));
  return request;
}

Ref<WebRequest> MakePost(std::string url, const WebForm& form) {
  Ref<WebRequest> request = Make<WebRequest>(std::move(url));
  request->SetForm(form);
  return request;
}

Ref<WebRequest> MakeDownload(std::string url, std::string file) {
  // An empty path would not count as a file in TransferJob, which would then collect the body in
  // memory.
  Require(!file.empty(), "A download needs the path of a file");
  Ref<WebRequest> request = Make<WebRequest>(std::move(url));
  request->EditOptions().file = std::move(file);
  return request;
}

}  // namespace

// The static methods for scripts use the same helpers as the C++ ones but also pass an onDone
// callback.
void WebRequest::Describe(Class<WebRequest>& c) {
  c.Base<Waitable>()
      .Doc("An HTTP(S) request, or the reading of a local file. It never blocks the frame.")
      .Constructor<std::string>("url")
      .StaticMethod(
          "Get(url, onDone)",
          [](std::string url, OnDone onDone) { return Sent(Make<WebRequest>(url), onDone); })
      .StaticMethod("Post(url, form, onDone)",
                    [](std::string url, const WebForm& form, OnDone onDone) {
                      return Sent(MakePost(url, form), onDone);
                    })
      .StaticMethod("Download(url, file, onDone)",
                    [](std::string url, std::string file, OnDone onDone) {
                      return Sent(MakeDownload(url, file), onDone);
                    })
      .Doc("The file appears whole, or not at all.")
      .StaticMethod("EscapeUrl(text)", &PercentEncode)
      .StaticMethod("UnescapeUrl(text)", &PercentDecode)
      .Property("url", &WebRequest::GetUrl)
      .Property(
          "method", [](const WebRequest& r) { return r.options_.method; },
          [](WebRequest& r, std::string method) { r.EditOptions().method = std::move(method); })
      .Property(
          "timeout", [](const WebRequest& r) { return r.options_.timeoutSeconds; },
          [](WebRequest& r, float seconds) { r.EditOptions().timeoutSeconds = seconds; })
      .Doc("Seconds for the whole request; 0 for none. One that stalls for 30 s fails anyway.")
      .Method("SetHeader(name, value)", &WebRequest::SetHeader)
      .Method(
          "SetBody(content)",
          [](WebRequest& r, std::string_view content) { r.EditOptions().body = ToBytes(content); })
      .Method("SetForm(form)", &WebRequest::SetForm)
      .Method("Send(onDone)", &WebRequest::Send)
      .Method("Abort", &WebRequest::Abort)
      .Property("progress", &WebRequest::GetProgress)
      .Property("receivedBytes", &WebRequest::GetReceivedBytes)
      .Property("error", &WebRequest::GetError)
      .Doc("Why it failed, or nil.")
      .Property("status", [](const WebRequest& r) { return r.GetResult().status; })
      .Property("text", &WebRequest::GetText)
      .Doc("The body without a byte-order mark.")
      .Property("bytes", &WebRequest::GetBytes)
      .Method("GetResponseHeader(name)", &WebRequest::GetResponseHeader);
}

Ref<WebRequest> WebRequest::Get(std::string url) { return Sent(Make<WebRequest>(std::move(url))); }

Ref<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
  return Sent(MakePost(std::move(url), form));
}

Ref<WebRequest> WebRequest::Download(std::string url, std::string file) {
  return Sent(MakeDownload(std::move(url), std::move(file)));
}

Ref<WebRequest> WebRequest::Start(TransferOptions options) {
  Ref<WebRequest> request = Make<WebRequest>();
  request->options_ = std::move(options);
  return Sent(request);
}

void WebRequest::FinishDue() {
  std::vector<Ref<WebRequest>> due;
  // Due requests are moved out before any of them finishes. An onDone callback may send a new
  // request, which appends to running and would upset a walk over it.
  std::erase_if(running, [&](const Ref<WebRequest>& request) {
    const bool isDue = request->transfer_->IsDone();
    if (isDue) due.push_back(request);
    return isDue;
  });
  for (const Ref<WebRequest>& request : due) request->Finish();
}

void WebRequest::ForgetAll() {
  // The list is emptied before the callbacks are dropped, so whatever their destruction sets off
  // does not touch the list being walked. Dropping them also frees a request that its own callback
  // holds.
  for (const Ref<WebRequest>& request : std::exchange(running, {})) request->onDone_ = nullptr;
}

WebRequest::WebRequest(std::string url) { options_.url = std::move(url); }

TransferOptions& WebRequest::EditOptions() {
  // transfer_ is set by Send and never cleared, so a request can be sent only once.
  Require(!transfer_, "The request has been sent already");
  return options_;
}

void WebRequest::SetHeader(std::string name, std::string value) {
  HttpHeaders& headers = EditOptions().headers;
  // Replaces a header whose name differs only in case: setting content-type after Content-Type
  // leaves one entry, the later.
  std::erase_if(headers,
                [&](const auto& header) { return ToLower(header.first) == ToLower(name); });
  headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetForm(const WebForm& form) {
  WebForm::Encoded encoded = form.Encode();
  // SetHeader comes first because it raises the error for a request already sent; the lines after
  // it write to options_ without that check.
  SetHeader("Content-Type", std::move(encoded.contentType));
  options_.body = std::move(encoded.body);
  options_.method = "POST";
}

void WebRequest::Send(OnDone onDone) {
  // EditOptions makes a second Send fail here, before the callback or the running list is touched.
  transfer_ = Transfer::Start(EditOptions());
  // The body may be large and is not read here again; the URL, method and timeout stay for their
  // getters.
  options_.body = Bytes();
  onDone_ = std::move(onDone);
  running.push_back(this);
}

void WebRequest::Abort() {
  // Only asks the transfer to stop; the request still turns done through FinishDue. Before Send
  // this does nothing.
  if (transfer_) transfer_->Cancel();
}

void WebRequest::Finish() {
  // Set before the callback runs, so that it can read the result.
  done_ = true;
  // Taken out of the member, so a callback that holds this request lets go of it when Finish
  // returns.
  const OnDone onDone = std::exchange(onDone_, nullptr);
  Guarded([&] { onDone(this); });
}

float WebRequest::GetProgress() const { return transfer_ ? transfer_->GetProgress() : 0; }

std::uint64_t WebRequest::GetReceivedBytes() const {
  return transfer_ ? transfer_->GetReceivedBytes() : 0;
}

const TransferResult& WebRequest::GetResult() const {
  static const TransferResult kNothingYet;
  // done_ is set only after FinishDue saw the transfer done, which is what the transfer's own
  // GetResult requires.
  return done_ ? transfer_->GetResult() : kNothingYet;
}

std::optional<std::string> WebRequest::GetError() const {
  if (GetResult().IsSuccess()) return std::nullopt;
  return GetResult().error;
}

std::string WebRequest::GetText() const {
  return std::string(WithoutByteOrderMark(AsText(GetBytes())));
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
  // If a header came more than once, the first one is returned.
  for (const auto& [key, value] : GetResult().headers) {
    if (ToLower(key) == ToLower(name)) return value;
  }
  return std::nullopt;
}

}  // namespace velto
