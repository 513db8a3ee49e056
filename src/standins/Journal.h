// What a stand-in was told, as a file that tests can read: "standins/NAME.jsonl" in the data
// folder, one compact JSON object per line, written whole as it happens. This file is also built
// into the stand-in libraries, so it uses nothing of the framework.
#pragma once

#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

class Journal {
 public:
  using Json = nlohmann::ordered_json;

  static constexpr int kMaxLines = 10000;
  // What stands in a journal in place of a secret.
  static constexpr std::string_view kHidden = "***";

  // Starts the file afresh at the first line of the process.
  Journal(std::string dataFolder, std::string name);
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // {"call": method, "args": [...]}. Any thread.
  void WriteCall(std::string_view method, Json arguments);
  void Write(const Json& line);

  // A float as the shortest text that reads back as the same float.
  static Json Float(float value);
  // A copy of a JSON text with its tokens, pf_key and identity numbers hidden; a text that is no
  // JSON, or holds none, comes back as it is.
  static std::string HideSecrets(std::string_view text);
  // Says whether there was one.
  static bool HideSecretsIn(Json& value);

  static std::string GetPath(std::string_view dataFolder, std::string_view name);

 private:
  static constexpr int kMaxDepth = 200;

  std::mutex mutex_;
  std::string path_;
  std::FILE* file_ = nullptr;
  int lines_ = 0;
};
