// The ids and tokens that stand-ins make and keep in the data folder are lower-case hexadecimal.
#pragma once

#include <cstddef>
#include <string_view>

// A file that holds anything else was damaged, and is not handed out.
inline bool IsHexId(std::string_view text, std::size_t length) {
  return text.size() == length && text.find_first_not_of("0123456789abcdef") == text.npos;
}
