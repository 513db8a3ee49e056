#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "velto/core/Error.h"

namespace velto {

using JavaRunnable = std::function<void()>;

// An instance of a class of the Android side, made by its parameterless constructor.
struct JavaObject {
  std::string className;
  std::uint64_t id = 0;  // the same for every handle on one instance

  bool operator==(const JavaObject&) const = default;
};

using JavaIntArray = std::vector<int>;
using JavaLongArray = std::vector<std::int64_t>;
// An element may be null.
using JavaTextArray = std::vector<std::optional<std::string>>;

// An argument or a result of a call to the Android side. The first kind is null, or no result; a
// null array is null too.
using JavaValue =
    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, JavaRunnable,
                 JavaObject, JavaIntArray, JavaLongArray, JavaTextArray>;

// The arguments of a call, as the called side reads them. Asking for the wrong kind is an Error.
class JavaArguments {
 public:
  explicit JavaArguments(const std::vector<JavaValue>& values) : values_(values) {}

  const std::vector<JavaValue>& GetValues() const { return values_; }
  std::size_t GetCount() const { return values_.size(); }
  bool IsNull(std::size_t index) const {
    return index < values_.size() && std::holds_alternative<std::monostate>(values_[index]);
  }

  // Null reads as T().
  template <class T>
  T Get(std::size_t index) const {
    Require(index < values_.size(), "The Java call lacks argument {0}", index + 1);
    return As<T>(values_[index]);
  }

  template <class T>
  static T As(const JavaValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return T();
    Require(std::holds_alternative<T>(value), "A value of a Java call is of the wrong kind");
    return std::get<T>(value);
  }

 private:
  const std::vector<JavaValue>& values_;
};

// The bridge to a class of the Android side, found by its dotted name. Here those classes are
// stand-ins that the program defines. A class has one instance at most, so static and instance
// calls are alike. Any thread; a method runs on the thread that calls it.
class JavaClass {
 public:
  using Method = std::function<JavaValue(const JavaArguments&)>;
  using Methods = std::map<std::string, Method, std::less<>>;

  // The class of the running activity.
  static constexpr std::string_view kActivity = "velto.PlayerActivity";
  // The engine's player class, whose static "currentActivity" is the running activity.
  static constexpr std::string_view kPlayer = "velto.Player";

  // Supplies a class for the rest of the process, in place of any of that name. Its static fields
  // are kept.
  static void Define(std::string_view name, Methods methods);
  static bool Exists(std::string_view name);

  // Raises an Error when there is no such class.
  explicit JavaClass(std::string_view name);

  const std::string& GetName() const { return name_; }

  // A missing method is an Error, and the method's own exception reaches the caller.
  JavaValue Call(std::string_view method, const std::vector<JavaValue>& arguments = {}) const;

  template <class T>
  T CallFor(std::string_view method, const std::vector<JavaValue>& arguments = {}) const {
    return JavaArguments::As<T>(Call(method, arguments));
  }

  // A field that was never set reads as null.
  JavaValue GetStatic(std::string_view field) const;
  void SetStatic(std::string_view field, JavaValue value) const;

  // The class's instance, made at the first call.
  JavaObject New() const;

 private:
  std::string name_;
};

}  // namespace velto
