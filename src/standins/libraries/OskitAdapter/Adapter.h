// The stand-in for the publisher's platform-services library: the state it answers from, the
// thread that makes its callbacks, and its journal.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "standins/Journal.h"

namespace adapter {

using Json = nlohmann::ordered_json;
using Bridge = char* (*)(const char* jsonStr);

// One argument as it crossed the boundary.
struct Blob {
  const unsigned char* data = nullptr;
  int count = 0;
};
using Arg = std::variant<int, std::optional<std::string>, Blob>;

struct Call {
  std::string entry;
  std::vector<Arg> args;

  int Int(std::size_t index) const;
  // Null reads as "".
  std::string Text(std::size_t index) const;
  const Blob& Bytes(std::size_t index) const;
};

// What an entry gives back at once, and the callback texts that its thread sends later.
struct Answer {
  Json result;
  std::vector<std::string> callbacks;
};

// Accounts, locations and groups: "standins/oskit-state.json" in the data folder, made on first
// use and written back after every change.
class State {
 public:
  explicit State(std::string path);

  Json& Get() { return state_; }
  void Save() const;
  // Keeps the file as ".damaged" beside it and starts afresh.
  void PutAside();

 private:
  std::string path_;
  Json state_;
};

// The answers of the entries that do more than take note. Throws where the state has members of
// the wrong kind.
Answer Serve(const Call& call, State& state);
// Forgets this run's sign-in.
void SignOut();

// The whole file; none when it cannot be opened.
std::optional<std::string> ReadFile(const std::string& path);

class Library {
 public:
  static Library& Get();

  void Open(std::string dataFolder);
  // The next two run inside LockCalls.
  void SetBridge(Bridge bridge);
  // Journals the call, and queues its callbacks (or the scripted ones).
  Json Enter(Call call);

  // Until the callback thread is done with it, no entry runs.
  std::unique_lock<std::mutex> LockCalls() { return std::unique_lock(callMutex_); }

  ~Library();

 private:
  Library();
  void OpenFolder(std::string dataFolder);
  State& GetState();
  Answer ServeFromSoundState(const Call& call);
  void RunCallbacks();
  void Queue(std::vector<std::string> texts);
  std::optional<std::vector<std::string>> FindScriptedReplies(const std::string& entry) const;
  void SendOne(const std::string& text);

  std::string dataFolder_;
  std::unique_ptr<Journal> journal_;
  std::unique_ptr<State> state_;

  std::mutex callMutex_;  // held by every entry call and every callback

  std::mutex queueMutex_;
  std::condition_variable wake_;
  std::deque<std::string> pending_;
  Bridge bridge_ = nullptr;
  bool stopping_ = false;
  std::uint64_t run_ = 0;  // counts the folders opened; written under both mutexes
  std::thread thread_;
};

}  // namespace adapter
