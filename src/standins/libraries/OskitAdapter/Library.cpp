#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Adapter.h"

namespace adapter {
namespace {

constexpr const char* kRepliesFile = "standins/oskit-replies.json";

Json ToJournal(const std::vector<Arg>& args) {
  Json values = Json::array();
  for (const Arg& arg : args) {
    if (const int* number = std::get_if<int>(&arg)) {
      values.push_back(*number);
    } else if (const auto* blob = std::get_if<Blob>(&arg)) {
      values.push_back(blob->count);
    } else if (const auto& text = std::get<std::optional<std::string>>(arg)) {
      values.push_back(Journal::HideSecrets(*text));
    } else {
      values.push_back(nullptr);
    }
  }
  return values;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

int Call::Int(std::size_t index) const {
  const int* value = index < args.size() ? std::get_if<int>(&args[index]) : nullptr;
  return value ? *value : 0;
}

std::string Call::Text(std::size_t index) const {
  const auto* value =
      index < args.size() ? std::get_if<std::optional<std::string>>(&args[index]) : nullptr;
  return value && *value ? **value : std::string();
}

const Blob& Call::Bytes(std::size_t index) const {
  static const Blob none;
  const Blob* value = index < args.size() ? std::get_if<Blob>(&args[index]) : nullptr;
  return value ? *value : none;
}

Library& Library::Get() {
  static Library library;
  return library;
}

Library::Library() : thread_([this] { RunCallbacks(); }) {}

Library::~Library() {
  {
    const std::lock_guard lock(queueMutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

// Another folder is another application's run: nothing of the last one's is kept.
void Library::Open(std::string dataFolder) {
  const std::lock_guard lock(callMutex_);
  if (journal_ && dataFolder == dataFolder_) return;
  {
    const std::lock_guard queue(queueMutex_);
    pending_.clear();
    ++run_;
  }
  SignOut();
  OpenFolder(std::move(dataFolder));
}

void Library::OpenFolder(std::string dataFolder) {
  dataFolder_ = std::move(dataFolder);
  journal_ = std::make_unique<Journal>(dataFolder_, "oskit");
  state_.reset();
}

// Read at the run's first call that needs it, as the library reads its store when first used.
State& Library::GetState() {
  if (!state_) state_ = std::make_unique<State>(dataFolder_ + "/standins/oskit-state.json");
  return *state_;
}

void Library::SetBridge(Bridge bridge) {
  if (!journal_) OpenFolder(".");
  journal_->WriteCall("setBridge", Json::array({"function"}));
  {
    const std::lock_guard lock(queueMutex_);
    bridge_ = bridge;
  }
  if (auto replies = FindScriptedReplies("setBridge")) Queue(std::move(*replies));
  wake_.notify_all();
}

Json Library::Enter(Call call) {
  if (!journal_) OpenFolder(".");
  journal_->WriteCall(call.entry, ToJournal(call.args));
  Answer answer = ServeFromSoundState(call);
  if (auto replies = FindScriptedReplies(call.entry)) answer.callbacks = std::move(*replies);
  Queue(std::move(answer.callbacks));
  return std::move(answer.result);
}

// A state file of another shape than ours (written by hand, or by something else) fails where a
// member has the wrong kind. It is put aside, and the call is answered from a fresh state.
Answer Library::ServeFromSoundState(const Call& call) {
  try {
    return Serve(call, GetState());
  } catch (const Json::type_error& failure) {
    journal_->Write({{"call", call.entry}, {"error", failure.what()}});
  } catch (const std::exception& failure) {
    journal_->Write({{"call", call.entry}, {"error", failure.what()}});
    return {};
  }
  GetState().PutAside();
  SignOut();
  try {
    return Serve(call, GetState());
  } catch (const std::exception& failure) {
    journal_->Write({{"call", call.entry}, {"error", failure.what()}});
    return {};
  }
}

std::optional<std::vector<std::string>> Library::FindScriptedReplies(
    const std::string& entry) const {
  const Json replies =
      Json::parse(ReadFile(dataFolder_ + "/" + kRepliesFile).value_or(""), nullptr, false);
  if (!replies.is_object() || !replies.contains(entry) || !replies[entry].is_array()) return {};
  std::vector<std::string> texts;
  for (const Json& text : replies[entry]) {
    if (text.is_string()) texts.push_back(text.get<std::string>());
  }
  return texts;
}

void Library::Queue(std::vector<std::string> texts) {
  if (texts.empty()) return;
  {
    const std::lock_guard lock(queueMutex_);
    for (std::string& text : texts) pending_.push_back(std::move(text));
  }
  wake_.notify_all();
}

void Library::RunCallbacks() {
  for (;;) {
    std::unique_lock lock(queueMutex_);
    wake_.wait(lock, [this] { return stopping_ || (bridge_ && !pending_.empty()); });
    if (stopping_) return;
    const std::string text = std::move(pending_.front());
    pending_.pop_front();
    const Bridge bridge = bridge_;
    const std::uint64_t run = run_;
    lock.unlock();

    const std::lock_guard calls(callMutex_);
    // Taken just before another run began.
    if (run != run_) continue;
    char* answer = bridge(text.c_str());
    try {
      Json line = {{"callback", Journal::HideSecrets(text)}, {"answer", nullptr}};
      if (answer) line["answer"] = std::string(answer);
      journal_->Write(line);
    } catch (const std::exception&) {
      // A journal line that cannot be made is lost; the thread goes on.
    }
    std::free(answer);
  }
}

}  // namespace adapter
