#pragma once

#include <deque>
#include <utility>

#include "framework/core/Namespaces.h"

namespace CV::Framework::Core::Collections {

/// A queue that keeps only its newest items. Whoever shares it between threads locks it.
template <class T>
class FixedSizedQueue {
 public:
  explicit FixedSizedQueue(std::size_t size) : _size(size) {}

  std::size_t Size() const { return _size; }

  void Enqueue(T item) {
    _items.push_back(std::move(item));
    if (_items.size() > _size) _items.pop_front();
  }

  /// Oldest first.
  std::deque<T> DequeueAll() { return std::exchange(_items, {}); }

 private:
  std::size_t _size;
  std::deque<T> _items;
};

}  // namespace CV::Framework::Core::Collections
