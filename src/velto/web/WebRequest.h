#pragma once

#include <memory>
#include <optional>
#include <string>

#include "velto/core/Callback.h"
#include "velto/scene/Task.h"
#include "velto/web/Transfer.h"

namespace velto {

class WebForm;

// A transfer as scripts and tasks use it: set it up, Send it, then wait for it. It turns done at
// the start of a frame, never inside a call. Once sent it runs to its end, held or not.
class WebRequest final : public Waitable {
 public:
  static void Describe(Class<WebRequest>& c);

  // These make a request and send it.
  static Ref<WebRequest> Get(std::string url);
  static Ref<WebRequest> Post(std::string url, const WebForm& form);
  static Ref<WebRequest> Download(std::string url, std::string file);
  static Ref<WebRequest> Start(TransferOptions options);

  // The web module's calls.
  static void FinishDue();
  static void ForgetAll();

  explicit WebRequest(std::string url = {});

  // Raises an Error once it has been sent, as does sending it again.
  TransferOptions& EditOptions();
  void SetHeader(std::string name, std::string value);
  void SetForm(const WebForm& form);
  void Send(Callback<void(Ref<WebRequest>)> onDone = {});
  void Abort();

  const std::string& GetUrl() const { return options_.url; }
  bool IsDone() const override { return done_; }
  float GetProgress() const;
  std::uint64_t GetReceivedBytes() const;

  // Until it is done, these read as an empty success.
  const TransferResult& GetResult() const;
  std::optional<std::string> GetError() const;
  const Bytes& GetBytes() const { return GetResult().body; }
  std::string GetText() const;
  // The name's case does not matter.
  std::optional<std::string> GetResponseHeader(std::string_view name) const;

 private:
  void Finish();

  TransferOptions options_;
  std::shared_ptr<Transfer> transfer_;
  Callback<void(Ref<WebRequest>)> onDone_;
  bool done_ = false;
};

}  // namespace velto
