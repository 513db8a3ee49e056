/*
 * Writes calls as one JSON object per line and blanks secrets in JSON values or texts. Hiding is a
 * separate step that the write methods do not take themselves. The file is opened at the first
 * line written, and a lock guards it and the line count.
 */
#include "standins/Journal.h"

#include <charconv>
#include <filesystem>

namespace {

// One leading underscore is ignored, so "_pfKey" counts as "pfKey".
bool IsSecretKey(std::string_view key) {
  if (key.starts_with('_')) key.remove_prefix(1);
  return key == "pf_key" || key == "pfKey" || key == "identityNum" || key == "accessToken";
}

bool IsTokenList(std::string_view key) { return key == "token" || key == "_token"; }

// Only the value members are replaced, so the rest of a token stays readable.
bool HideTokens(Journal::Json& tokens) {
  if (!tokens.is_array()) return false;
  bool hid = false;
  for (auto& token : tokens) {
    if (!token.is_object()) continue;
    for (const char* key : {"value", "_value"}) {
      if (!token.contains(key)) continue;
      token[key] = Journal::kHidden;
      hid = true;
    }
  }
  return hid;
}

}  // namespace

Journal::Journal(std::string dataFolder, std::string name) : path_(GetPath(dataFolder, name)) {}

Journal::~Journal() {
  if (file_) std::fclose(file_);
}

std::string Journal::GetPath(std::string_view dataFolder, std::string_view name) {
  return (std::filesystem::path(dataFolder) / "standins" / (std::string(name) + ".jsonl")).string();
}

void Journal::WriteCall(std::string_view method, Json arguments) {
  Write(Json{{"call", method}, {"args", std::move(arguments)}});
}

void Journal::Write(const Json& line) {
  // Invalid UTF-8 is replaced instead of raising an exception. The text is made before the lock is
  // taken, which keeps the lock short.
  const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
  const std::lock_guard lock(mutex_);
  if (lines_ >= kMaxLines) return;
  if (!file_) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    // Mode "w" empties the file of an earlier run. If opening fails the line is dropped uncounted,
    // and the next write tries again.
    file_ = std::fopen(path_.c_str(), "w");
    if (!file_) return;
  }
  ++lines_;
  std::fwrite(text.data(), 1, text.size(), file_);
  std::fflush(file_);
}

// Goes through the shortest decimal text: 0.1f is written as 0.1, where a plain cast would give
// 0.10000000149011612.
Journal::Json Journal::Float(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double widened = 0;
  std::from_chars(text, end, widened);
  return widened;
}

bool Journal::HideSecretsIn(Json& value) {
  bool hid = false;
  if (value.is_array()) {
    // The operator does not short-circuit, so elements after the first hit are searched too.
    for (auto& element : value) hid |= HideSecretsIn(element);
    return hid;
  }
  if (!value.is_object()) return false;
  for (auto& [key, member] : value.items()) {
    if (IsSecretKey(key)) {
      member = kHidden;
      hid = true;
    } else if (IsTokenList(key)) {
      hid |= HideTokens(member);
    } else {
      hid |= HideSecretsIn(member);
    }
  }
  return hid;
}

// A text nested deeper than any real one is hidden whole: reading it would cost a node per level,
// and looking for secrets in it a stack frame per level.
std::string Journal::HideSecrets(std::string_view text) {
  struct TooDeep {};
  Json parsed;
  try {
    parsed = Json::parse(
        text,
        [](int depth, Json::parse_event_t, Json&) {
          // Throwing ends the parse at once; returning false would only discard the value and read
          // on.
          if (depth > kMaxDepth) throw TooDeep();
          return true;
        },
        false);
  } catch (const TooDeep&) {
    return std::string(kHidden);
  }
  // Text that is not JSON, or holds nothing to hide, is returned as it came, spacing included.
  if (parsed.is_discarded() || !HideSecretsIn(parsed)) return std::string(text);
  return parsed.dump(-1, ' ', false, Json::error_handler_t::replace);
}
