#pragma once

#include <utility>

#include "platform/container/Lifecycle.h"
#include "platform/reactive/ReactiveDictionary.h"

namespace Plumtide::Engine::Core {

/// The entries of another dictionary whose values pass a filter, kept up to date. The source must outlive it.
template <class TKey, class TValue>
class FilteredReactiveDictionary final : public Object, public IDisposable {
  using Dictionary = ReactiveDictionary<TKey, TValue>;

 public:
  using Filter = Callback<bool(const TValue&)>;

  FilteredReactiveDictionary(const Dictionary& reactiveDictionary, Filter filter)
      : _original(reactiveDictionary), _filter(std::move(filter)) {
    _original.Reset.Subscribe(this, [this] { _inner.ClearWithoutCount(); });
    _original.Added.Subscribe(this, [this](const auto& added) { Take(added.Key, added.Value); });
    _original.Removed.Subscribe(this, [this](const auto& removed) { _inner.Remove(removed.Key); });
    _original.Replaced.Subscribe(this, [this](const auto& change) { Take(change.Key, change.NewValue); });
    for (const auto& [key, value] : _original) Take(key, value);
  }

  /// To read, to observe, and to hand to a ReactiveDictionaryView.
  const Dictionary& Entries() const { return _inner; }

  /// For when something that the filter reads has changed outside the source.
  void ReapplyFilter() {
    for (const TKey& key : _original.Keys()) {
      const TValue* value = _original.Find(key);
      if (value != nullptr && _filter(*value) != _inner.ContainsKey(key)) Take(key, *value);
    }
  }

  /// Stops following the source. Nobody hears from it again.
  void Dispose() override {
    EndLifetime();
    _inner.CountChanged.Clear();
    _inner.Reset.Clear();
    _inner.Added.Clear();
    _inner.Removed.Clear();
    _inner.Replaced.Clear();
  }

 private:
  void Take(const TKey& key, const TValue& value) {
    if (_filter(value)) {
      _inner.Set(key, value);
    } else {
      _inner.Remove(key);
    }
  }

  const Dictionary& _original;
  Filter _filter;
  Dictionary _inner;
};

}  // namespace Plumtide::Engine::Core
