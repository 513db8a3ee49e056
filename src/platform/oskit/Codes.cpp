#include "platform/oskit/Codes.h"

#include <map>
#include <string>

namespace Oskit {

std::optional<int> eFlag::Find(std::string_view name) {
  static const std::map<std::string, int, std::less<>> flags = {
#define OSKIT_FLAG_ENTRY(flag, value) {#flag, value},
      OSKIT_FLAGS(OSKIT_FLAG_ENTRY)
#undef OSKIT_FLAG_ENTRY
  };
  const auto found = flags.find(name);
  if (found == flags.end()) return {};
  return found->second;
}

}  // namespace Oskit
