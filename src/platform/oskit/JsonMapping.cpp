#include "platform/oskit/JsonMapping.h"

#include "velto/core/Log.h"
#include "velto/core/Text.h"

namespace Oskit::json {
namespace {

constexpr int kMaxDepth = 256;

}  // namespace

Json Parse(std::string_view text, const Names& keep) {
  return Json::parse(text, [&keep](int depth, Json::parse_event_t event, Json& parsed) {
    velto::Require(depth <= kMaxDepth, "the text is nested deeper than {0} levels", kMaxDepth);
    return event != Json::parse_event_t::key || keep.contains(parsed.get_ref<const std::string&>());
  });
}

void LogParseFailure(const std::exception& failure) {
  velto::Log::Write(velto::LogLevel::Info,
                    std::string("errro:") + failure.what() + "\n" + velto::Log::GetCurrentStack());
}

void TextWriter::String(std::string_view text) {
  if (!velto::IsValidUtf8(text)) return String(velto::RepairUtf8(text));
  static constexpr char kHex[] = "0123456789abcdef";
  out_ += '"';
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out_.append(text.substr(plain, i - plain));
    plain = i + 1;
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      case '\b':
        out_ += "\\b";
        break;
      case '\f':
        out_ += "\\f";
        break;
      default:
        out_.append("\\u00").append(1, kHex[c >> 4]).append(1, kHex[c & 15]);
    }
  }
  out_.append(text.substr(plain));
  out_ += '"';
}

}  // namespace Oskit::json
