/*
 * Turns type-erased arguments into text for the strategies, either through a format or side by
 * side.
 */
#include "framework/core/logging/ILogStrategy.h"

namespace CV::Framework::Core::Logger {

std::string FormatMessage(std::string_view format, fmt::format_args args) {
  return IsEmpty(args) ? std::string(format) : fmt::vformat(format, args);
}

std::string JoinValues(fmt::format_args values, std::string_view separator) {
  std::string joined;
  // Past the last argument, get returns an empty one, which ends the loop: 3 and "a" with
  // separator " " give "3 a".
  for (int i = 0; const auto value = values.get(i); ++i) {
    if (i > 0) joined += separator;
    joined += fmt::vformat("{}", fmt::format_args(&value, 1));
  }
  return joined;
}

}  // namespace CV::Framework::Core::Logger
