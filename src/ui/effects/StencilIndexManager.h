#pragma once

#include <deque>
#include <numeric>

namespace Plumtide::Scenes::Generic::UI::Effects {

/// Hands out the numbers that tell one silhouette from another, the one that has been free longest first.
class StencilIndexManager {
 public:
  static constexpr int LastIndex = 253;

  StencilIndexManager() { std::iota(_availableStencilIndexes.begin(), _availableStencilIndexes.end(), 1); }

  /// 0, which stands for none, while all are out.
  int GetAvailableStencilIndex() {
    if (_availableStencilIndexes.empty()) return 0;
    const int index = _availableStencilIndexes.front();
    _availableStencilIndexes.pop_front();
    return index;
  }

  void ReturnStencilIndex(int index) { _availableStencilIndexes.push_back(index); }

 private:
  std::deque<int> _availableStencilIndexes = std::deque<int>(LastIndex);
};

}  // namespace Plumtide::Scenes::Generic::UI::Effects
