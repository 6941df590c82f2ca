#include "net/codec/StringUtils.h"

#include <algorithm>

namespace Nio::StringUtils {

std::string append(std::string_view text, int length, char filler) {
  return std::string(std::max(0, length - static_cast<int>(text.size())), filler).append(text);
}

std::string append(std::int64_t num, int length, char filler) {
  return append(std::to_string(num).substr(num < 0 ? 1 : 0), length, filler);
}

void append(std::string& buff, std::int64_t num, int length, char filler, bool printSign) {
  if (printSign) buff += num < 0 ? '-' : '+';
  buff += append(num, length, filler);
}

}  // namespace Nio::StringUtils
