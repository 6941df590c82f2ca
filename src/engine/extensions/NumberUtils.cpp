#include "engine/extensions/NumberUtils.h"

namespace Plumtide::Engine::NumberUtils {

std::string ToFormattedString(std::int64_t number) {
  constexpr std::size_t groupSize = 3;
  std::string text = std::to_string(number);
  const std::size_t firstDigit = number < 0 ? 1 : 0;
  for (std::size_t end = text.size(); end > firstDigit + groupSize;) {
    end -= groupSize;
    text.insert(end, " ");
  }
  return text;
}

}  // namespace Plumtide::Engine::NumberUtils
