#include "platform/oskit/HBPlatformOperations.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "velto/core/Enum.h"
#include "velto/core/Error.h"
#include "velto/core/Text.h"

namespace Oskit {
namespace {

using Values = std::span<const OperationValue>;

constexpr std::size_t kShownTextLength = 40;

// Where a value is going, for the error that refuses it.
struct Slot {
  const PlatformOperation& operation;
  std::size_t index;
};

std::string WithArticle(std::string_view noun) {
  const bool vowel = std::string_view("aeiouAEIOU").find(noun.front()) != std::string_view::npos;
  return (vowel ? "an " : "a ") + std::string(noun);
}

// A text is shown up to a length, cut where a character begins.
std::string Shown(const std::string& text) {
  if (text.size() <= kShownTextLength) return "\"" + text + "\"";
  std::size_t end = kShownTextLength;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return "\"" + text.substr(0, end) + "...\"";
}

std::string DescribeValue(const OperationValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return "nil";
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  if (const double* number = std::get_if<double>(&value)) return velto::Format("{0}", *number);
  if (const std::string* text = std::get_if<std::string>(&value)) return Shown(*text);
  if (std::holds_alternative<velto::Bytes>(value)) return "a byte array";
  return WithArticle(std::get<ForeignValue>(value).kind);
}

[[noreturn]] void Refuse(const OperationValue& value, const Slot& slot) {
  velto::Fail("{0}: argument {1} is {2}, which {3} is not", slot.operation.name, slot.index + 1,
              WithArticle(slot.operation.parameterTypes[slot.index]), DescribeValue(value));
}

// A whole decimal, or for a float parameter any decimal number, read as the phone reads one: blanks
// around it and a sign are allowed.
template <class N>
double ParseDecimal(const std::string& text, const OperationValue& value, const Slot& slot) {
  if constexpr (std::is_integral_v<N>) {
    if (const std::optional<std::int64_t> whole = velto::ParseInt64(text))
      return static_cast<double>(*whole);
  } else {
    if (const std::optional<double> number = velto::ParseDouble(text)) return *number;
  }
  Refuse(value, slot);
}

// A number, a decimal text, a flag (1 or 0) or nothing (0); a script number is rounded to the
// nearest integer, halves to even, and must then fit the type.
template <class N>
N TakeNumber(const OperationValue& value, const Slot& slot) {
  double number = 0;
  if (const double* given = std::get_if<double>(&value)) {
    number = *given;
  } else if (const bool* flag = std::get_if<bool>(&value)) {
    number = *flag ? 1 : 0;
  } else if (const std::string* text = std::get_if<std::string>(&value)) {
    number = ParseDecimal<N>(*text, value, slot);
  } else if (!std::holds_alternative<std::monostate>(value)) {
    Refuse(value, slot);
  }
  using Limits = std::numeric_limits<N>;
  if constexpr (std::is_integral_v<N>) {
    number = std::nearbyint(number);  // the default rounding mode takes halves to even
    if (!(number >= static_cast<double>(Limits::min()) &&
          number <= static_cast<double>(Limits::max())))
      Refuse(value, slot);
  } else {
    if (!(std::abs(number) <= static_cast<double>(Limits::max()))) Refuse(value, slot);
  }
  return static_cast<N>(number);
}

template <class T>
std::string TypeName() {
  return velto::DottedNameOf(typeid(T));
}
template <>
std::string TypeName<TextMap>() {
  return "map of texts";
}
template <>
std::string TypeName<std::vector<Text>>() {
  return "list of texts";
}

// How a parameter of type P takes a value: what the operation is handed, and the type's name.
// Enumerations and records take only nil, which gives the enumeration's 0 or no record, so a
// script number or table never reaches them.
template <class P>
struct Parameter {
  static_assert(std::is_enum_v<P>, "describe how this parameter takes a value");
  using Held = P;
  static std::string Name() { return TypeName<P>(); }
  static Held Take(const OperationValue& value, const Slot& slot) {
    if (!std::holds_alternative<std::monostate>(value)) Refuse(value, slot);
    return P{};
  }
};

template <class R>
struct Parameter<const R*> {
  using Held = const R*;
  static std::string Name() { return TypeName<R>(); }
  static Held Take(const OperationValue& value, const Slot& slot) {
    if (!std::holds_alternative<std::monostate>(value)) Refuse(value, slot);
    return nullptr;
  }
};

template <class N>
struct NumberParameter {
  using Held = N;
  static Held Take(const OperationValue& value, const Slot& slot) {
    return TakeNumber<N>(value, slot);
  }
};

template <>
struct Parameter<int> : NumberParameter<int> {
  static std::string Name() { return "int"; }
};
template <>
struct Parameter<unsigned> : NumberParameter<unsigned> {
  static std::string Name() { return "uint"; }
};
template <>
struct Parameter<short> : NumberParameter<short> {
  static std::string Name() { return "short"; }
};
template <>
struct Parameter<unsigned short> : NumberParameter<unsigned short> {
  static std::string Name() { return "ushort"; }
};
template <>
struct Parameter<float> : NumberParameter<float> {
  static std::string Name() { return "float"; }
};

template <>
struct Parameter<bool> {
  using Held = bool;
  static std::string Name() { return "bool"; }
  static Held Take(const OperationValue& value, const Slot& slot) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag;
    if (!std::holds_alternative<std::monostate>(value)) Refuse(value, slot);
    return false;
  }
};

template <>
struct Parameter<const Text&> {
  using Held = Text;
  static std::string Name() { return "text"; }
  static Held Take(const OperationValue& value, const Slot& slot) {
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    if (!std::holds_alternative<std::monostate>(value)) Refuse(value, slot);
    return std::nullopt;
  }
};

// The bytes stay where the caller keeps them for the call.
template <>
struct Parameter<const velto::Bytes*> {
  using Held = const velto::Bytes*;
  static std::string Name() { return "byte array"; }
  static Held Take(const OperationValue& value, const Slot& slot) {
    if (const velto::Bytes* bytes = std::get_if<velto::Bytes>(&value)) return bytes;
    if (!std::holds_alternative<std::monostate>(value)) Refuse(value, slot);
    return nullptr;
  }
};

std::string ResultText(int number) { return std::to_string(number); }
std::string ResultText(std::int64_t number) { return std::to_string(number); }
std::string ResultText(bool flag) { return flag ? "True" : "False"; }
std::string ResultText(const Text& text) { return text.value_or(""); }
std::string ResultText(const LoginRet& record) { return record.ToString(); }
std::string ResultText(const std::vector<NoticeInfo>& notices) {
  std::string text;
  for (const NoticeInfo& notice : notices) text += notice.ToString();
  return text;
}

template <class M>
struct Member;

template <class R, class... A>
struct Member<R (HBPlatformAndroid::*)(A...)> {
  static std::vector<std::string> Types() { return {Parameter<A>::Name()...}; }

  template <auto F>
  static std::string Call(HBPlatformAndroid& platform, const PlatformOperation& operation,
                          Values values) {
    velto::Require(values.size() == sizeof...(A), "{0} takes {1} values, not {2}", operation.name,
                   sizeof...(A), values.size());
    return Invoke<F>(platform, operation, values, std::index_sequence_for<A...>());
  }

  // The values are taken in order, so the first that does not fit is the one named.
  template <auto F, std::size_t... I>
  static std::string Invoke(HBPlatformAndroid& platform,
                            [[maybe_unused]] const PlatformOperation& operation,
                            [[maybe_unused]] Values values, std::index_sequence<I...>) {
    std::tuple<typename Parameter<A>::Held...> held{
        Parameter<A>::Take(values[I], Slot{operation, I})...};
    if constexpr (std::is_void_v<R>) {
      (platform.*F)(std::get<I>(held)...);
      return "";
    } else {
      return ResultText((platform.*F)(std::get<I>(held)...));
    }
  }
};

template <auto F>
PlatformOperation Describe(std::string_view name) {
  using M = Member<decltype(F)>;
  return {name, M::Types(), &M::template Call<F>};
}

// Derives from the kinds so that the list of passed operations reads here as it does in the
// interface.
struct Table : OskitKinds {
  using P = HBPlatformAndroid;

  static std::vector<PlatformOperation> Make() {
    return {
        Describe<&P::Init>("Init"),
        Describe<&P::reportData>("reportData"),
#define OSKIT_DESCRIBE_PASSED(result, name, entry, parameters, arguments) \
  Describe<static_cast<result(P::*) parameters>(&P::name)>(#name),
        OSKIT_PASSED_OPERATIONS(OSKIT_DESCRIBE_PASSED)
#undef OSKIT_DESCRIBE_PASSED
            Describe<&P::HBShowAD>("HBShowAD"),
        Describe<&P::HBCloseAD>("HBCloseAD"),
        Describe<&P::HBGetLoginRecord>("HBGetLoginRecord"),
        Describe<&P::HBRealNameAuth>("HBRealNameAuth"),
        Describe<static_cast<void (P::*)(Str, Str)>(&P::HBJoinTalkoGroup)>("HBJoinTalkoGroup"),
        Describe<static_cast<void (P::*)(eTalkoScene, const ImageParams*, Str, Str)>(
            &P::HBSendToTalkoWithPhoto)>("HBSendToTalkoWithPhoto"),
        Describe<&P::HBSendToTalkoWithRichPhoto>("HBSendToTalkoWithRichPhoto"),
        Describe<&P::HBCreateTalkoGroupV2>("HBCreateTalkoGroupV2"),
        Describe<&P::HBJoinTalkoGroupV2>("HBJoinTalkoGroupV2"),
        Describe<&P::HBUnbindTalkoGroupV2>("HBUnbindTalkoGroupV2"),
        Describe<&P::HBBindExistTalkoGroupV2>("HBBindExistTalkoGroupV2"),
        Describe<&P::HBGetTalkoGroupCodeV2>("HBGetTalkoGroupCodeV2"),
        Describe<&P::HBRemindGuildLeaderV2>("HBRemindGuildLeaderV2"),
        Describe<&P::HBSendMessageToChattoGameCenter>("HBSendMessageToChattoGameCenter"),
        Describe<&P::HBShareToKJFeed>("HBShareToKJFeed"),
        Describe<&P::HBSendToChattoWithVideo>("HBSendToChattoWithVideo"),
        Describe<&P::HBReportEvent>("HBReportEvent"),
        Describe<&P::HBReportException>("HBReportException"),
        Describe<&P::HBGetNoticeData>("HBGetNoticeData"),
        Describe<static_cast<std::int64_t (P::*)(const LocalMessageAndroid*)>(
            &P::HBAddLocalNotification)>("HBAddLocalNotification"),
        Describe<static_cast<void (P::*)(eTalkoScene, Str, Str, Str, const velto::Bytes*, int)>(
            &P::HBSendToTalko)>("HBSendToTalko"),
        Describe<static_cast<void (P::*)(eTalkoScene, const velto::Bytes*, int)>(
            &P::HBSendToTalkoWithPhoto)>("HBSendToTalkoWithPhoto"),
        Describe<static_cast<std::int64_t (P::*)(const LocalMessageIOS*)>(
            &P::HBAddLocalNotification)>("HBAddLocalNotification"),
        Describe<&P::HBAddLocalNotificationAtFront>("HBAddLocalNotificationAtFront"),
        Describe<&P::HBClearLocalNotification>("HBClearLocalNotification"),
        Describe<&P::HBOpenOSKITLog>("HBOpenOSKITLog"),
        Describe<&P::HBGetGuestID>("HBGetGuestID"),
        Describe<&P::HBResetGuestID>("HBResetGuestID"),
    };
  }
};

}  // namespace

std::span<const PlatformOperation> HBPlatformOperations::GetAll() {
  static const std::vector<PlatformOperation> operations = Table::Make();
  return operations;
}

std::vector<const PlatformOperation*> HBPlatformOperations::Find(std::string_view name) {
  std::vector<const PlatformOperation*> found;
  for (const PlatformOperation& operation : GetAll()) {
    if (operation.name == name) found.push_back(&operation);
  }
  return found;
}

}  // namespace Oskit
