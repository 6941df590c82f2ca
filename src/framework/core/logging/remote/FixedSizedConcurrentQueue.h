/*
 * Puts one mutex around a bounded queue, so that adding an item and taking all of them cannot
 * interleave.
 */
#pragma once

#include <deque>
#include <mutex>
#include <utility>

#include "framework/core/logging/remote/FixedSizedQueue.h"

namespace CV::Framework::Core::Collections {

/// A FixedSizedQueue that any thread may use.
template <class T>
class FixedSizedConcurrentQueue {
 public:
  explicit FixedSizedConcurrentQueue(std::size_t size) : _items(size) {}

  // The capacity, not the number of items held. It needs no lock, as it stays fixed after
  // construction.
  std::size_t Size() const { return _items.Size(); }

  void Enqueue(T item) {
    const std::scoped_lock lock(_syncObject);
    _items.Enqueue(std::move(item));
  }

  /// Oldest first.
  std::deque<T> DequeueAll() {
    const std::scoped_lock lock(_syncObject);
    return _items.DequeueAll();
  }

 private:
  std::mutex _syncObject;
  FixedSizedQueue<T> _items;
};

}  // namespace CV::Framework::Core::Collections
