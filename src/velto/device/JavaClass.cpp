#include "velto/device/JavaClass.h"

namespace velto {
namespace {

struct ClassRecord {
  JavaClass::Methods methods;
  std::map<std::string, JavaValue, std::less<>> fields;
  std::uint64_t instance = 0;
};

std::map<std::string, ClassRecord, std::less<>>& GetClasses() {
  static std::map<std::string, ClassRecord, std::less<>> classes;
  return classes;
}

// The engine's own two classes exist from the first look. The activity knows its application.
ClassRecord* FindClass(std::string_view name) {
  auto& classes = GetClasses();
  if (auto found = classes.find(name); found != classes.end()) return &found->second;
  if (name == JavaClass::kActivity) {
    ClassRecord& activity = classes[std::string(name)];
    activity.methods["getApplicationContext"] = [](const JavaArguments&) -> JavaValue {
      return JavaObject{"android.app.Application", 1};
    };
    return &activity;
  }
  if (name == JavaClass::kPlayer) {
    ClassRecord& player = classes[std::string(name)];
    player.fields["currentActivity"] = JavaClass(JavaClass::kActivity).New();
    return &player;
  }
  return nullptr;
}

}  // namespace

void JavaClass::Define(std::string_view name, Methods methods) {
  if (ClassRecord* record = FindClass(name)) {
    record->methods = std::move(methods);
  } else {
    GetClasses()[std::string(name)].methods = std::move(methods);
  }
}

bool JavaClass::Exists(std::string_view name) { return FindClass(name) != nullptr; }

JavaClass::JavaClass(std::string_view name) : name_(name) {
  Require(Exists(name), "There is no Java class {0}", name);
}

JavaValue JavaClass::Call(std::string_view method, const std::vector<JavaValue>& arguments) const {
  const Methods& methods = FindClass(name_)->methods;
  const auto found = methods.find(method);
  Require(found != methods.end(), "The Java class {0} has no method {1}", name_, method);
  // A copy, as the method may define its class anew.
  return Method(found->second)(JavaArguments(arguments));
}

JavaValue JavaClass::GetStatic(std::string_view field) const {
  const auto& fields = FindClass(name_)->fields;
  const auto found = fields.find(field);
  return found == fields.end() ? JavaValue() : found->second;
}

void JavaClass::SetStatic(std::string_view field, JavaValue value) const {
  FindClass(name_)->fields[std::string(field)] = std::move(value);
}

JavaObject JavaClass::New() const {
  static std::uint64_t lastId = 0;
  std::uint64_t& instance = FindClass(name_)->instance;
  if (instance == 0) instance = ++lastId;
  return {name_, instance};
}

}  // namespace velto
