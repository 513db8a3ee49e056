// Reads the tags <b>, <i>, <size=N> and <color=C>. A tag that is never closed holds to the end.
// Anything else between angle brackets, and a closing tag that closes nothing, is plain text.
#pragma once

#include <string_view>
#include <vector>

#include "velto/ui/TextFormat.h"

namespace velto {

struct StyledCharacter {
  char32_t code = 0;
  int size = 0;  // 0 where no tag sets one
  FontStyle style = FontStyle::Normal;
  Color32 color;
  bool isInTag = false;
};

// One item for each character of the text, those of its tags included.
std::vector<StyledCharacter> ReadMarkup(std::string_view text, const TextFormat& format);

}  // namespace velto
