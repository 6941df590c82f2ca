/*
 * Formats numbers for display: digit groups for amounts and localized suffixes for ranks.
 */
#include "engine/extensions/NumberUtils.h"

#include "framework/config/localization/LocalizationManager.h"

namespace Plumtide::Engine::Utils::NumberUtils {

std::string ToFormattedString(std::int64_t number) {
  constexpr std::size_t groupSize = 3;
  std::string text = std::to_string(number);
  const std::size_t firstDigit = number < 0 ? 1 : 0;
  // Works from the right, so an insertion never shifts the places still to come. -1234567 is split
  // before 567, then before 234; the sign is not counted as a digit.
  for (std::size_t end = text.size(); end > firstDigit + groupSize;) {
    end -= groupSize;
    text.insert(end, " ");
  }
  return text;
}

std::string AddOrdinal(int number) {
  if (number < 1) return std::to_string(number);
  constexpr int otherwise = 4;
  const int lastDigit = number % 10;
  // 112 has 12 as its last two digits, so it takes suffix 4 despite ending in 2, while 22 takes
  // suffix 2.
  const bool isTeen = number % 100 / 10 == 1;
  const int suffix = !isTeen && lastDigit >= 1 && lastDigit <= 3 ? lastDigit : otherwise;
  return std::to_string(number) + Localize(fmt::format("lbl_position_{}", suffix));
}

}  // namespace Plumtide::Engine::Utils::NumberUtils
