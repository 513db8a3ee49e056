#include "velto/device/JavaClass.h"

#include <mutex>

namespace velto {
namespace {

struct ClassRecord {
  JavaClass::Methods methods;
  std::map<std::string, JavaValue, std::less<>> fields;
  std::uint64_t instance = 0;
};

// The Android side answers any thread, as a crash report comes from the thread that failed; a
// method runs outside the lock, since it may call Java itself. Never destroyed, for the same
// reports during exit.
struct Registry {
  std::mutex mutex;
  std::map<std::string, ClassRecord, std::less<>> classes;
  std::uint64_t lastInstance = 0;
};

Registry& GetRegistry() {
  static auto* registry = new Registry;
  return *registry;
}

std::uint64_t InstanceOf(Registry& registry, ClassRecord& record) {
  if (record.instance == 0) record.instance = ++registry.lastInstance;
  return record.instance;
}

// The engine's own two classes exist from the first look. The activity knows its application.
// The caller holds the lock.
ClassRecord* FindClass(Registry& registry, std::string_view name) {
  auto& classes = registry.classes;
  if (auto found = classes.find(name); found != classes.end()) return &found->second;
  if (name == JavaClass::kActivity) {
    ClassRecord& activity = classes[std::string(name)];
    activity.methods["getApplicationContext"] = [](const JavaArguments&) -> JavaValue {
      return JavaObject{"android.app.Application", 1};
    };
    return &activity;
  }
  if (name == JavaClass::kPlayer) {
    ClassRecord& activity = *FindClass(registry, JavaClass::kActivity);
    const JavaObject current{std::string(JavaClass::kActivity), InstanceOf(registry, activity)};
    ClassRecord& player = classes[std::string(name)];
    player.fields["currentActivity"] = current;
    return &player;
  }
  return nullptr;
}

}  // namespace

void JavaClass::Define(std::string_view name, Methods methods) {
  Registry& registry = GetRegistry();
  const std::lock_guard lock(registry.mutex);
  if (ClassRecord* record = FindClass(registry, name)) {
    record->methods = std::move(methods);
  } else {
    registry.classes[std::string(name)].methods = std::move(methods);
  }
}

bool JavaClass::Exists(std::string_view name) {
  Registry& registry = GetRegistry();
  const std::lock_guard lock(registry.mutex);
  return FindClass(registry, name) != nullptr;
}

JavaClass::JavaClass(std::string_view name) : name_(name) {
  Require(Exists(name), "There is no Java class {0}", name);
}

JavaValue JavaClass::Call(std::string_view method, const std::vector<JavaValue>& arguments) const {
  Method called;
  {
    Registry& registry = GetRegistry();
    const std::lock_guard lock(registry.mutex);
    const Methods& methods = FindClass(registry, name_)->methods;
    const auto found = methods.find(method);
    Require(found != methods.end(), "The Java class {0} has no method {1}", name_, method);
    // A copy, as the method may define its class anew.
    called = found->second;
  }
  return called(JavaArguments(arguments));
}

JavaValue JavaClass::GetStatic(std::string_view field) const {
  Registry& registry = GetRegistry();
  const std::lock_guard lock(registry.mutex);
  const auto& fields = FindClass(registry, name_)->fields;
  const auto found = fields.find(field);
  return found == fields.end() ? JavaValue() : found->second;
}

void JavaClass::SetStatic(std::string_view field, JavaValue value) const {
  Registry& registry = GetRegistry();
  const std::lock_guard lock(registry.mutex);
  FindClass(registry, name_)->fields[std::string(field)] = std::move(value);
}

JavaObject JavaClass::New() const {
  Registry& registry = GetRegistry();
  const std::lock_guard lock(registry.mutex);
  return {name_, InstanceOf(registry, *FindClass(registry, name_))};
}

}  // namespace velto
