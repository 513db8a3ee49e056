#include "platform/oskit/OskitUtil.h"

#include <string>

#include "velto/core/Log.h"

namespace Oskit {
namespace {

constexpr std::string_view kSecretKeys[] = {"\"pf_key\"", "\"_pf_key\"", "\"value\"", "\"_value\""};

// Where the string value after a key's colon begins and ends; npos when none follows.
std::pair<std::size_t, std::size_t> FindStringValue(std::string_view text, std::size_t after) {
  std::size_t at = text.find_first_not_of(" \t\r\n", after);
  if (at == std::string_view::npos || text[at] != ':') return {std::string_view::npos, 0};
  at = text.find_first_not_of(" \t\r\n", at + 1);
  if (at == std::string_view::npos || text[at] != '"') return {std::string_view::npos, 0};
  std::size_t end = at + 1;
  while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
  return {at + 1, std::min(end, text.size())};
}

}  // namespace

void OskitUtil::Log(std::string_view message) {
  velto::Log::Write(velto::LogLevel::Info, std::string(VeltoTag) + ":" + std::string(message));
}

// A scan of the text rather than a parse, so that a malformed text loses its secrets too.
std::string OskitUtil::WithoutSecrets(std::string_view text) {
  if (text.find("pf_key") == std::string_view::npos && text.find("token") == std::string_view::npos)
    return std::string(text);
  std::string result;
  std::size_t copied = 0;
  // The next place of each key, looked up again only once passed, so the scan stays linear.
  std::size_t next[std::size(kSecretKeys)];
  for (std::size_t i = 0; i < std::size(kSecretKeys); ++i) next[i] = text.find(kSecretKeys[i]);
  for (std::size_t at = 0; at < text.size();) {
    std::size_t key = 0;
    for (std::size_t i = 0; i < std::size(kSecretKeys); ++i) {
      if (next[i] != std::string_view::npos && next[i] < at)
        next[i] = text.find(kSecretKeys[i], at);
      if (next[i] < next[key]) key = i;
    }
    if (next[key] == std::string_view::npos) break;
    at = next[key] + kSecretKeys[key].size();
    const auto [begin, end] = FindStringValue(text, at);
    if (begin == std::string_view::npos) continue;
    result.append(text.substr(copied, begin - copied));
    copied = at = end;
  }
  return result.append(text.substr(copied));
}

}  // namespace Oskit
