/*
 * Formats and throws in one place for the templates Fail and Require.
 */
#include "velto/core/Error.h"

namespace velto {

void FailList(std::string_view format, std::span<const FormatArg> args) {
  throw Error(FormatList(format, args));
}

}  // namespace velto
