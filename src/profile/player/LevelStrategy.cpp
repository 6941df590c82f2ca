/*
 * Turns experience into a level and into a percentage of the way to the next one, using a
 * segment's table of thresholds. Experience arrives in hundredths and is cut to whole points
 * first. The Plumtide strategy differs only at the end of the table.
 */
#include "profile/player/LevelStrategy.h"

#include <span>

namespace {

constexpr std::int64_t HundredthsPerPoint = 100;

std::span<const Nio::Level> LevelsOf(const Nio::Segment* segment) {
  return segment != nullptr ? std::span(Nio::OrEmpty(segment->levels)) : std::span<const Nio::Level>();
}

std::int16_t Percent(std::int64_t points, std::int64_t from, std::int64_t to) {
  // Wide enough for any thresholds that the server may send.
  const __int128 span = __int128{to} - from;
  return span == 0 ? std::int16_t{0} : static_cast<std::int16_t>((__int128{points} - from) * 100 / span);
}

}  // namespace

namespace CV::Framework::Profile {

// Takes the last level whose threshold is reached, so the table must ascend by `exp`. The search
// skips the first entry, which makes that level the floor even below its own threshold.
std::int16_t CommonLevelStrategy::GetLevel(const Nio::Segment* segment, std::int64_t experience) const {
  const auto levels = LevelsOf(segment);
  if (levels.empty()) return 0;
  const auto next = std::ranges::upper_bound(levels.subspan(1), experience / HundredthsPerPoint, {}, &Nio::Level::exp);
  return std::prev(next)->num;
}

std::int16_t CommonLevelStrategy::GetLevelProgress(const Nio::Segment* segment, std::int64_t experience) const {
  const auto levels = LevelsOf(segment);
  if (levels.size() < 2) return 0;
  const int level = GetLevel(segment, experience);
  const std::int64_t points = experience / HundredthsPerPoint;
  if (level < 1 || level >= std::ssize(levels)) return Percent(points, 0, levels[1].exp);
  // The level's number serves as its 1-based position. With thresholds 0, 100 and 300, 150 points
  // are level 2 and give (150 - 100) * 100 / 200 = 25.
  return Percent(points, levels[level - 1].exp, levels[level].exp);
}

}  // namespace CV::Framework::Profile

namespace Plumtide::Profile {

std::int16_t PTDLevelStrategy::GetLevelProgress(const Nio::Segment* segment, std::int64_t experience) const {
  const auto levels = LevelsOf(segment);
  if (!levels.empty() && GetLevel(segment, experience) >= std::ssize(levels)) return 100;
  return CommonLevelStrategy::GetLevelProgress(segment, experience);
}

}  // namespace Plumtide::Profile
