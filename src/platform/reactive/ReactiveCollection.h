#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/Event.h"

namespace Platform {

/// A list that tells its subscribers of each change, after making it. A `const&` is its read-only form.
template <class T>
class ReactiveCollection {
 public:
  struct Change {
    int Index;
    T Value;
  };
  struct Replacement {
    int Index;
    T OldValue;
    T NewValue;
  };
  struct Movement {
    int OldIndex;
    int NewIndex;
    T Value;
  };

  Event<Change> Added;
  Event<Change> Removed;
  Event<Replacement> Replaced;
  Event<Movement> Moved;
  /// Raised by Clear, in place of one Removed for each item.
  Event<> Reset;
  Event<int> CountChanged;

  int Count() const { return static_cast<int>(_items.size()); }
  bool IsEmpty() const { return _items.empty(); }
  const T& operator[](int index) const { return _items.at(index); }
  /// Walk a copy of this if the loop can change the collection, or waits.
  const std::vector<T>& Items() const { return _items; }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

  int IndexOf(const T& item) const {
    const auto found = std::find(_items.begin(), _items.end(), item);
    return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  void Add(T item) { Insert(Count(), std::move(item)); }

  void Insert(int index, T item) {
    if (index < 0 || index > Count()) throw std::out_of_range("Insert outside the collection");
    _items.insert(_items.begin() + index, item);
    Added.Raise({index, std::move(item)});
    CountChanged.Raise(Count());
  }

  void Set(int index, T item) {
    T old = std::exchange(_items.at(index), item);
    Replaced.Raise({index, std::move(old), std::move(item)});
  }

  void Move(int oldIndex, int newIndex) {
    if (newIndex < 0 || newIndex >= Count()) throw std::out_of_range("Move outside the collection");
    T item = Take(oldIndex);
    _items.insert(_items.begin() + newIndex, item);
    Moved.Raise({oldIndex, newIndex, std::move(item)});
  }

  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }

  void RemoveAt(int index) {
    Removed.Raise({index, Take(index)});
    CountChanged.Raise(Count());
  }

  void Clear() {
    const auto old = std::exchange(_items, {});
    Reset.Raise();
    if (!old.empty()) CountChanged.Raise(Count());
  }

 private:
  T Take(int index) {
    T item = std::move(_items.at(index));
    _items.erase(_items.begin() + index);
    return item;
  }

  std::vector<T> _items;
};

}  // namespace Platform
