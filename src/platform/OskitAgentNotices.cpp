// The facade's notices, web pages, local notifications, calls by name and telemetry forwards.
#include <limits>

#include "platform/OskitAgent.h"
#include "platform/telemetry/Fluxo.h"
#include "platform/telemetry/PrismApmAgent.h"
#include "scripting/core/GLog.h"
#include "velto/core/Text.h"
#include "velto/lua/Arguments.h"

using namespace velto;
using com::corvane::fluxo::Fluxo;
using Oskit::OperationValue;
using Oskit::Text;

namespace {

constexpr int kNotificationType = 1;
constexpr int kNotificationAction = 1;
constexpr int kLoadLevelQuality = 0;

// A script's value in the kinds that the platform layer's description takes.
OperationValue FromScript(const lua::Value& value) {
  using Type = lua::Value::Type;
  switch (value.GetType()) {
    case Type::Nil:
      return std::monostate();
    case Type::Boolean:
      return value.IsTrue();
    case Type::Number:  // the binding gives NaN no double; it stays NaN for its parameter to refuse
      return value.As<double>().value_or(std::numeric_limits<double>::quiet_NaN());
    case Type::String:
      return value.As<std::string>().value_or("");
    case Type::Object:
      if (std::optional<Bytes> bytes = value.As<Bytes>()) return std::move(*bytes);
      if (std::optional<std::string> text = value.As<std::string>()) return std::move(*text);
      return Oskit::ForeignValue{"object"};
    case Type::Table:
      return Oskit::ForeignValue{"table"};
    case Type::Function:
      return Oskit::ForeignValue{"function"};
    default:
      return Oskit::ForeignValue{"coroutine"};
  }
}

std::vector<OperationValue> FromScript(const lua::Arguments& values) {
  std::vector<OperationValue> converted;
  converted.reserve(values.size());
  for (const lua::Value& value : values) converted.push_back(FromScript(value));
  return converted;
}

// An overloaded name cannot tell its operations apart, so it is the caller's error.
std::string CallByName(std::string_view entry, std::string_view methodName,
                       std::span<const OperationValue> values) {
  const auto found = Oskit::HBPlatformOperations::Find(methodName);
  if (found.empty()) {
    GLog::LogError("{0} no method: {1}", entry, methodName);
    return "";
  }
  Require(found.size() == 1, "{0}: {1} names {2} operations", entry, methodName, found.size());
  const Oskit::PlatformOperation& operation = *found.front();
  if (operation.parameterTypes.size() != values.size()) {
    GLog::LogError("{0} {1} parameters count mismatch,  need {2} pass {3}", entry, methodName,
                   operation.parameterTypes.size(), values.size());
    return "";
  }
  auto& platform = static_cast<Oskit::HBPlatformAndroid&>(Oskit::HBPlatform::Instance());
  return operation.Call(platform, values);
}

}  // namespace

void OskitAgent::DescribeNotices(Class<OskitAgent>& c) {
  using A = OskitAgent;
  c.Method("ShowNotice(scene)", &A::ShowNotice)
      .Method("OpenUrl(url, screendir)", &A::OpenUrl)
      .Method("OpenFezaCenter(param)", &A::OpenFezaCenter)
      .Method("AddLocalNotification(date_ios, date_android, title, body, action, badge)",
              &A::AddLocalNotification)
      .Method("ClearLocalNotifications", &A::ClearLocalNotifications)
      .Method("CallPlatformMethod(methodName, ...)",
              [](A& agent, std::string_view methodName, const lua::Arguments& values) {
                agent.CallPlatformMethod(methodName, FromScript(values));
              })
      .Doc(
          "Calls a platform operation by name. An integer takes a number (rounded, halves to "
          "even), a whole decimal text, a flag or nil; texts take texts, flags flags, bytes a "
          "ByteArray, and enumerations and records only nil.")
      .Method("CallPlatformMethodWithReturn(methodName, ...)",
              [](A& agent, std::string_view methodName, const lua::Arguments& values) {
                return agent.CallPlatformMethodWithReturn(methodName, FromScript(values));
              })
      .Doc(
          "The same, with the result as text: \"\" for none, \"True\" or \"False\", decimal "
          "numbers, a record's text form.")
      .Method("GSetUserName(plat, openid)", &A::GSetUserName)
      .Method("GStart(zoneId, tag, roomIp)", &A::GStart)
      .Method("GEnd", &A::GEnd)
      .StaticMethod("ApmMarkLoadlevel(levelName)", &A::ApmMarkLoadlevel)
      .StaticMethod("ApmMarkLoadlevelCompleted", &A::ApmMarkLoadlevelCompleted)
      .StaticMethod("ApmMarkLevelFin", &A::ApmMarkLevelFin)
      .StaticMethod("ApmBeginTag(tagName)", &A::ApmBeginTag)
      .StaticMethod("ApmEndTag", &A::ApmEndTag)
      .StaticMethod("ApmSetVersionIden(version)", &A::ApmSetVersionIden)
      .StaticMethod("ApmUpdateNetLatency(latency)", &A::ApmUpdateNetLatency);
}

void OskitAgent::ShowNotice(const Text& scene) { PlatformLayer().HBShowNotice(scene); }

void OskitAgent::OpenUrl(const Text& url, int screendir) {
  PlatformLayer().HBOpenUrl(url, static_cast<Oskit::eOSKIT_SCREENDIR>(screendir));
}

bool OskitAgent::OpenFezaCenter(const Text& param) {
  return PlatformLayer().HBOpenFezaCenter(param);
}

// The parts are split at every single blank, so two blanks in a row make an empty part.
void OskitAgent::AddLocalNotification(const Text&, const Text& date_android, const Text& title,
                                      const Text& body, const Text&, int) {
  GLog::Log("{0}", "AddLocalNotification date = " + date_android.value_or(""));
  Require(date_android, "AddLocalNotification needs date_android");
  const std::vector<std::string> parts = Split(*date_android, ' ');
  Require(parts.size() >= 3,
          "AddLocalNotification needs a date_android of date, hour and minute, not \"{0}\"",
          *date_android);
  Oskit::LocalMessageAndroid message;
  message.type = kNotificationType;
  message.action_type = kNotificationAction;
  message.title = title;
  message.content = body;
  message.date = parts[0];
  message.hour = parts[1];
  message.min = parts[2];
  PlatformLayer().HBAddLocalNotification(&message);
}

void OskitAgent::ClearLocalNotifications() { PlatformLayer().HBClearLocalNotifications(); }

void OskitAgent::CallPlatformMethod(std::string_view methodName,
                                    std::span<const OperationValue> values) {
  CallByName("CallPlatformMethod", methodName, values);
}

std::string OskitAgent::CallPlatformMethodWithReturn(std::string_view methodName,
                                                     std::span<const OperationValue> values) {
  return CallByName("CallPlatformMethodWithReturn", methodName, values);
}

void OskitAgent::GSetUserName(int plat, std::string_view openid) {
  Fluxo::SetUserName(plat, openid);
}

void OskitAgent::GStart(std::string_view zoneId, std::string_view tag, std::string_view roomIp) {
  Fluxo::Start(zoneId, tag, roomIp);
}

void OskitAgent::GEnd() { Fluxo::End(); }

void OskitAgent::ApmMarkLoadlevel(std::string_view levelName) {
  PrismApmAgent::MarkLoadlevel(levelName, kLoadLevelQuality);
}

void OskitAgent::ApmMarkLoadlevelCompleted() { PrismApmAgent::MarkLoadlevelCompleted(); }

void OskitAgent::ApmMarkLevelFin() { PrismApmAgent::MarkLevelFin(); }

void OskitAgent::ApmBeginTag(std::string_view tagName) { PrismApmAgent::BeginTag(tagName); }

void OskitAgent::ApmEndTag() { PrismApmAgent::EndTag(); }

void OskitAgent::ApmSetVersionIden(std::string_view version) {
  PrismApmAgent::SetVersionIden(version);
}

void OskitAgent::ApmUpdateNetLatency(int latency) { PrismApmAgent::UpdateNetLatency(latency); }
