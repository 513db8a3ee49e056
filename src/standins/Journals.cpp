/*
 * Turns Java calls into journal lines and keeps the journals they go to. Noting wraps a method so
 * that a call first passes through ToJson into the journal that Get finds, and only then runs its
 * work. The journals are shared by the whole process, one for each file path.
 */
#include "standins/Journals.h"

#include <map>
#include <memory>
#include <mutex>

#include "velto/scene/Application.h"

using namespace velto;

Journal& Journals::Get(std::string_view name) {
  static std::mutex mutex;
  // Left undestroyed on purpose of lifetime: a reference from Get stays good until the process
  // ends, even while other statics are torn down.
  static auto& journals = *new std::map<std::string, std::unique_ptr<Journal>, std::less<>>;
  const std::string& folder = Application::GetPersistentDataPath();
  // Keyed by path, not by name, so after a change of data folder the same name gets a new journal
  // there.
  const std::string key = Journal::GetPath(folder, name);
  const std::lock_guard lock(mutex);
  auto& journal = journals[key];
  if (!journal) journal = std::make_unique<Journal>(folder, std::string(name));
  return *journal;
}

Journal::Json Journals::ToJson(const JavaValue& value) {
  using Json = Journal::Json;
  return std::visit(
      [](const auto& v) -> Json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, float>) {
          return Journal::Float(v);
        } else if constexpr (std::is_same_v<T, JavaRunnable>) {
          return "java.lang.Runnable";
        } else if constexpr (std::is_same_v<T, JavaObject>) {
          return v.className;
        } else if constexpr (std::is_same_v<T, JavaTextArray>) {
          Json list = Json::array();
          for (const auto& text : v) list.push_back(text ? Json(*text) : Json(nullptr));
          return list;
        } else {
          return v;
        }
      },
      value);
}

Journal::Json Journals::ToJson(const JavaArguments& arguments) {
  Journal::Json list = Journal::Json::array();
  for (const JavaValue& value : arguments.GetValues()) list.push_back(ToJson(value));
  return list;
}

JavaClass::Method Journals::Noting(std::string_view journal, std::string_view method,
                                   JavaClass::Method work) {
  // Holds its own copies of both names, as the views may be gone by the time of the call.
  return [journal = std::string(journal), method = std::string(method),
          work = std::move(work)](const JavaArguments& arguments) -> JavaValue {
    Get(journal).WriteCall(method, ToJson(arguments));
    return work ? work(arguments) : JavaValue();
  };
}
