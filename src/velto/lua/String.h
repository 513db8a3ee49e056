#pragma once

#include <string>
#include <string_view>

#include "velto/core/Class.h"

namespace velto::lua {

// Text for scripts that is counted and cut in UTF-16 units from 0, where Lua's own counts bytes.
// Its operations take and give Lua strings.
class String final : public Shared {
 public:
  static void Describe(Class<String>& c);

  explicit String(std::string_view text);

  std::string ToString() const;

 private:
  static void DescribeSearches(Class<String>& c);
  static void DescribeStatics(Class<String>& c);

  // Raises an Error unless the range lies within the text. No length means all the rest.
  std::u16string_view Slice(int start, std::optional<int> length = {}) const;

  std::u16string units_;
};

}  // namespace velto::lua
