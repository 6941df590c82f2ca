#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"

namespace Platform {

/// A map in insertion order that tells its subscribers of each change, after making it. A `const&` is its read-only
/// form.
template <class K, class V>
class ReactiveDictionary {
 public:
  struct Change {
    K Key;
    V Value;
  };
  struct Replacement {
    K Key;
    V OldValue;
    V NewValue;
  };

  Event<Change> Added;
  Event<Change> Removed;
  Event<Replacement> Replaced;
  /// Raised by Clear, in place of one Removed for each entry.
  Event<> Reset;
  Event<int> CountChanged;

  int Count() const { return static_cast<int>(_entries.size()); }
  bool IsEmpty() const { return _entries.empty(); }
  bool ContainsKey(const K& key) const { return _entries.contains(key); }
  /// Null for an unknown key. The pointer holds until the next change.
  const V* Find(const K& key) const { return Platform::Find(_entries, key); }
  const V& At(const K& key) const { return _entries.at(key); }
  V GetOrDefault(const K& key) const { return ContainsKey(key) ? At(key) : V(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  /// A copy, so it can be walked while the dictionary changes.
  std::vector<K> Keys() const {
    std::vector<K> keys;
    for (const auto& entry : _entries) keys.push_back(entry.first);
    return keys;
  }

  /// A copy, so it can be walked while the dictionary changes.
  std::vector<V> Values() const {
    std::vector<V> values;
    for (const auto& entry : _entries) values.push_back(entry.second);
    return values;
  }

  void Add(K key, V value) {
    if (!_entries.emplace(key, value).second) throw std::invalid_argument("The key is already in the dictionary");
    Added.Raise({std::move(key), std::move(value)});
    CountChanged.Raise(Count());
  }

  /// Adds or replaces. Replacing notifies even when the value is equal.
  void Set(K key, V value) {
    V* stored = Platform::Find(_entries, key);
    if (stored == nullptr) return Add(std::move(key), std::move(value));
    V old = std::exchange(*stored, value);
    Replaced.Raise({std::move(key), std::move(old), std::move(value)});
  }

  bool Remove(K key) {
    const V* stored = Find(key);
    if (stored == nullptr) return false;
    const Change removed{std::move(key), *stored};
    _entries.erase(removed.Key);
    Removed.Raise(removed);
    CountChanged.Raise(Count());
    return true;
  }

  void Clear() {
    const auto old = std::exchange(_entries, {});
    Reset.Raise();
    if (!old.empty()) CountChanged.Raise(Count());
  }

  /// For a dictionary whose observers learn of an empty one from Reset alone.
  void ClearWithoutCount() {
    _entries.clear();
    Reset.Raise();
  }

 private:
  OrderedMap<K, V> _entries;
};

}  // namespace Platform
