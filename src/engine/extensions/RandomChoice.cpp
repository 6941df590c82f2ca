/*
 * Makes random choices in one pass over the input: one index by weight, or a sorted subset in
 * which each number has the same chance.
 */
#include "engine/extensions/RandomChoice.h"

#include <numeric>

namespace Plumtide::Engine::Utils {

std::size_t WeightedIndexAt(const std::vector<float>& weights, float roll) {
  std::size_t lastPositive = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // With weights 1, 0, 3 a roll of 1.5 leaves 0.5 after the first, skips the second and ends
    // below 0 at index 2.
    roll -= weights[i];
    if (weights[i] <= 0) continue;
    if (roll <= 0) return i;
    lastPositive = i;
  }
  // Rounding has left a little of the roll over.
  return lastPositive;
}

std::optional<std::size_t> GetRandomWeightedIndex(const std::vector<float>& weights) {
  const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
  if (total <= 0) return std::nullopt;
  return WeightedIndexAt(weights, Random::Range(0.0f, total));
}

}  // namespace Plumtide::Engine::Utils

namespace Plumtide::Engine::Core::Extensions {

std::vector<int> RandomSubsetOfRange(int min, int max, int length) {
  std::vector<int> subset;
  // Counts in 64 bits, so that stepping past a `max` at the top of the int range does not
  // overflow.
  for (std::int64_t number = min; number <= max && length > 0; ++number) {
    const auto remaining = static_cast<double>(max - number + 1);
    // The chance is what is still wanted over what is left: for 2 of 5 numbers, first 2/5, then
    // 1/4 if that one was taken, else 2/4.
    if (Random::Value() < length / remaining) {
      subset.push_back(static_cast<int>(number));
      --length;
    }
  }
  return subset;
}

}  // namespace Plumtide::Engine::Core::Extensions
