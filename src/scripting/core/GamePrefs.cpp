#include "scripting/core/GamePrefs.h"

#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "scripting/core/GLog.h"
#include "velto/core/Files.h"
#include "velto/core/Log.h"
#include "velto/scene/Application.h"

using namespace velto;

namespace {

using Json = nlohmann::ordered_json;

constexpr int kIndent = 2;
constexpr int kDeepestValue = 2;

bool ReadValue(const Json& json, int& value) {
  if (!json.is_number_integer()) return false;
  const double number = json.get<double>();
  value = json.get<int>();
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

bool ReadValue(const Json& json, std::string& value) {
  if (json.is_string()) value = json.get<std::string>();
  return json.is_string();
}

// A map that remembers the order in which its keys were first set.
template <class T>
class PrefsMap {
 public:
  const T* Find(std::string_view key) const {
    const auto found = positions_.find(key);
    return found == positions_.end() ? nullptr : &entries_[found->second].second;
  }

  void Set(std::string_view key, T value) {
    const auto [found, isNew] = positions_.try_emplace(std::string(key), entries_.size());
    if (isNew) entries_.emplace_back(key, T());
    entries_[found->second].second = std::move(value);
  }

  // An absent member is an empty map. Says whether the member had the right shape.
  bool Read(const Json& record, const char* name) {
    const auto member = record.find(name);
    if (member == record.end() || member->is_null()) return true;
    if (!member->is_object()) return false;
    for (const auto& item : member->items()) {
      if (item.value().is_null()) continue;
      T value{};
      if (!ReadValue(item.value(), value)) return false;
      Set(item.key(), std::move(value));
    }
    return true;
  }

  Json ToJson() const { return Json::object_t(entries_.begin(), entries_.end()); }

 private:
  std::vector<std::pair<std::string, T>> entries_;
  std::map<std::string, std::size_t, std::less<>> positions_;
};

struct PrefsData {
  PrefsMap<int> IntPrefs;
  PrefsMap<std::string> StrPrefs;
};

PrefsData data;

std::string GetPath() { return JoinPath(Application::GetPersistentDataPath(), "preferences"); }

std::optional<PrefsData> Parse(const std::string& text) {
  // Copying a deeply nested value would overflow the stack.
  const auto isShallow = [](int depth, Json::parse_event_t, Json&) {
    return depth <= kDeepestValue;
  };
  const Json record = Json::parse(text, isShallow, /*allow_exceptions=*/false);
  PrefsData parsed;
  const bool fits = record.is_object() && parsed.IntPrefs.Read(record, "IntPrefs") &&
                    parsed.StrPrefs.Read(record, "StrPrefs");
  if (!fits) return std::nullopt;
  return parsed;
}

// For scripts, whose fallback may be nil.
std::optional<std::string> GetStringOr(std::string_view key, std::optional<std::string> fallback) {
  const std::string* value = data.StrPrefs.Find(key);
  return value ? *value : fallback;
}

}  // namespace

void GamePrefs::Describe(Class<GamePrefs>& c) {
  c.Doc("Integers and texts that survive restarts. Setting a value does not save it.")
      .StaticMethod("GetInt(key, default)", &GetInt)
      .StaticMethod("SetInt(key, value)", &SetInt)
      .StaticMethod("GetString(key, default)", &GetStringOr)
      .StaticMethod("SetString(key, value)", &SetString)
      .StaticMethod("Load", &Load)
      .StaticMethod("Save", &Save);
}

int GamePrefs::GetInt(std::string_view key, int fallback) {
  const int* value = data.IntPrefs.Find(key);
  return value ? *value : fallback;
}

void GamePrefs::SetInt(std::string_view key, int value) { data.IntPrefs.Set(key, value); }

std::string GamePrefs::GetString(std::string_view key, std::string_view fallback) {
  return *GetStringOr(key, std::string(fallback));
}

void GamePrefs::SetString(std::string_view key, std::string_view value) {
  data.StrPrefs.Set(key, std::string(value));
}

void GamePrefs::Load() {
  const std::string path = GetPath();
  // Players never see the data folder, so nobody would mend it for them.
  if (const std::optional<std::string> aside = MoveAsideUnless(path, EntryKind::File)) {
    Log::Warning("{0} was no file, and is kept as {1}: the defaults apply", path, *aside);
  }
  GLog::Log("Load gamePrefs path:{0}", path);
  const std::optional<std::string> text = ReadTextFile(path);
  if (!text) return;
  if (std::optional<PrefsData> parsed = Parse(*text)) data = std::move(*parsed);
}

void GamePrefs::Save() {
  const std::string path = GetPath();
  GLog::Log("Save gamePrefs path:{0}", path);
  Json record;
  record["IntPrefs"] = data.IntPrefs.ToJson();
  record["StrPrefs"] = data.StrPrefs.ToJson();
  WriteFileAtomically(path, record.dump(kIndent, ' ', false, Json::error_handler_t::replace));
}

void GamePrefs::Reset() { data = {}; }
