#pragma once

#include <functional>
#include <optional>
#include <ranges>
#include <vector>

#include "platform/core/Random.h"

namespace Plumtide::Engine::Utils {

/// The index at which a roll between 0 and the sum of the weights lands. At least one weight must be positive.
std::size_t WeightedIndexAt(const std::vector<float>& weights, float roll);
/// Nothing unless the weights add up to more than 0.
std::optional<std::size_t> GetRandomWeightedIndex(const std::vector<float>& weights);

/// An element, chosen with a chance in proportion to its weight. Null unless the weights add up to more than 0.
template <class List, class GetWeight>
auto* GetRandomWeightedElement(List& source, GetWeight getWeight) {
  std::vector<float> weights;
  for (const auto& element : source) weights.push_back(static_cast<float>(std::invoke(getWeight, element)));
  const std::optional<std::size_t> index = GetRandomWeightedIndex(weights);
  return index ? &*std::ranges::next(source.begin(), *index) : nullptr;
}

}  // namespace Plumtide::Engine::Utils

namespace Plumtide::Engine::Core::Extensions {

/// `length` of the numbers from `min` to `max`, both included, in rising order; all of them if there are no more.
std::vector<int> RandomSubsetOfRange(int min, int max, int length);

/// `length` of the elements, in their order.
template <class T>
std::vector<T> RandomSubset(const std::vector<T>& collection, int length) {
  std::vector<T> subset;
  for (const int index : RandomSubsetOfRange(0, static_cast<int>(collection.size()) - 1, length)) {
    subset.push_back(collection[index]);
  }
  return subset;
}

}  // namespace Plumtide::Engine::Core::Extensions
