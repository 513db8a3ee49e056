#include "velto/device/JavaClass.h"

namespace velto {
namespace {

std::map<std::string, JavaClass::Methods, std::less<>>& GetClasses() {
  static std::map<std::string, JavaClass::Methods, std::less<>> classes;
  return classes;
}

}  // namespace

void JavaClass::Define(std::string_view name, Methods methods) {
  GetClasses()[std::string(name)] = std::move(methods);
}

bool JavaClass::Exists(std::string_view name) { return GetClasses().contains(name); }

JavaClass::JavaClass(std::string_view name) : name_(name) {
  Require(Exists(name), "There is no Java class {0}", name);
}

JavaValue JavaClass::Call(std::string_view method, const std::vector<JavaValue>& arguments) const {
  const Methods& methods = GetClasses().at(name_);
  const auto found = methods.find(method);
  Require(found != methods.end(), "The Java class {0} has no method {1}", name_, method);
  // A copy, as the method may define its class anew.
  return Method(found->second)(JavaArguments(arguments));
}

}  // namespace velto
