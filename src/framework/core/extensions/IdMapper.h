#pragma once

#include <optional>
#include <unordered_map>
#include <utility>

#include "framework/core/Namespaces.h"

namespace CV::Framework::Core::Toolkit::IdMapping {

/// Items by id. The derived classes differ in where the ids come from.
template <class TId, class TItem>
class IdMapper {
 public:
  virtual ~IdMapper() = default;

  std::optional<TItem> TryGetById(const TId& id) const {
    const auto found = _itemByIdMap.find(id);
    return found != _itemByIdMap.end() ? std::optional(found->second) : std::nullopt;
  }

  /// Whether there was such an item.
  bool UnregisterItem(const TId& id) { return _itemByIdMap.erase(id) > 0; }

  void Reset() {
    _itemByIdMap.clear();
    OnReset();
  }

 protected:
  virtual void OnReset() {}
  void Store(const TId& id, TItem item) { _itemByIdMap.insert_or_assign(id, std::move(item)); }

 private:
  std::unordered_map<TId, TItem> _itemByIdMap;
};

template <class TId, class TItem>
class AutoIdMapper : public IdMapper<TId, TItem> {
 public:
  TId RegisterItem(TItem item) {
    const TId id = GetNextId();
    this->Store(id, std::move(item));
    return id;
  }

 protected:
  virtual TId GetNextId() = 0;
};

template <class TId, class TItem>
class ManualIdMapper : public IdMapper<TId, TItem> {
 public:
  void RegisterItem(const TId& id, TItem item) { this->Store(id, std::move(item)); }
};

}  // namespace CV::Framework::Core::Toolkit::IdMapping
