#pragma once

// Lists as multisets: each occurrence of a value counts.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "framework/core/Namespaces.h"

namespace CV::Framework::Core::Extensions {

/// Counts how often each value was added. It asks only for equality, so it is meant for short lists.
template <class T, class Equal = std::equal_to<>>
class ValueCounter {
 public:
  explicit ValueCounter(const std::vector<T>& values = {}, Equal equal = {}) : _equal(std::move(equal)) {
    for (const T& value : values) Add(value);
  }

  void Add(const T& value) {
    const std::size_t index = IndexOf(value);
    if (index == _counts.size()) _counts.emplace_back(value, 0);
    ++_counts[index].second;
  }

  /// False if there is none left to remove.
  bool Remove(const T& value) {
    if (GetCount(value) == 0) return false;
    --_counts[IndexOf(value)].second;
    return true;
  }

  int GetCount(const T& value) const {
    const std::size_t index = IndexOf(value);
    return index < _counts.size() ? _counts[index].second : 0;
  }

  /// Pairs of value and count, also those whose count has fallen to zero.
  auto begin() const { return _counts.begin(); }
  auto end() const { return _counts.end(); }

 private:
  std::size_t IndexOf(const T& value) const {
    return std::ranges::find_if(_counts, [&](const auto& entry) { return _equal(entry.first, value); }) - begin();
  }

  std::vector<std::pair<T, int>> _counts;
  Equal _equal;
};

/// Each occurrence in `second` cancels the earliest equal one in `first`.
template <class T, class Equal = std::equal_to<>>
std::vector<T> ExceptAll(const std::vector<T>& first, const std::vector<T>& second, Equal equal = {}) {
  ValueCounter<T, Equal> counter(second, equal);
  std::vector<T> result;
  for (const T& item : first) {
    if (!counter.Remove(item)) result.push_back(item);
  }
  return result;
}

/// Those of `first` that ExceptAll cancels.
template <class T, class Equal = std::equal_to<>>
std::vector<T> IntersectAll(const std::vector<T>& first, const std::vector<T>& second, Equal equal = {}) {
  ValueCounter<T, Equal> counter(second, equal);
  std::vector<T> result;
  for (const T& item : first) {
    if (counter.Remove(item)) result.push_back(item);
  }
  return result;
}

/// `first`, and then what `second` has beyond it.
template <class T, class Equal = std::equal_to<>>
std::vector<T> UnionAll(std::vector<T> first, const std::vector<T>& second, Equal equal = {}) {
  for (T& extra : ExceptAll(second, first, equal)) first.push_back(std::move(extra));
  return first;
}

}  // namespace CV::Framework::Core::Extensions
