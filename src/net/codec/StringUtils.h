#pragma once

// Left padding for the prefixes of the connection's log lines.

#include <cstdint>
#include <string>
#include <string_view>

namespace Nio::StringUtils {

std::string append(std::string_view text, int length, char filler);
/// Pads the digits of the number's magnitude.
std::string append(std::int64_t num, int length, char filler);
void append(std::string& buff, std::int64_t num, int length, char filler, bool printSign = false);

}  // namespace Nio::StringUtils
