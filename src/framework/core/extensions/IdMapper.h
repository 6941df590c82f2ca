#pragma once

#include <optional>
#include <unordered_map>
#include <utility>

#include "framework/core/Namespaces.h"

namespace CV::Framework::Core::Toolkit::IdMapping {

/// Items by id. The kinds differ in where the ids come from.
template <class TId, class TItem>
class IIdMapper {
 public:
  virtual ~IIdMapper() = default;

  virtual std::optional<TItem> TryGetById(const TId& id) const = 0;
  /// Whether there was such an item.
  virtual bool UnregisterItem(const TId& id) = 0;
  virtual void Reset() = 0;
};

/// Gives each item that it takes an id of its own.
template <class TId, class TItem>
class IAutoIdMapper : public virtual IIdMapper<TId, TItem> {
 public:
  virtual TId RegisterItem(TItem item) = 0;
};

/// Keeps each item under the id that it is given, in place of any item there.
template <class TId, class TItem>
class IManualIdMapper : public virtual IIdMapper<TId, TItem> {
 public:
  virtual void RegisterItem(const TId& id, TItem item) = 0;
};

template <class TId, class TItem>
class IdMapper : public virtual IIdMapper<TId, TItem> {
 public:
  std::optional<TItem> TryGetById(const TId& id) const override {
    const auto found = _itemByIdMap.find(id);
    return found != _itemByIdMap.end() ? std::optional(found->second) : std::nullopt;
  }

  bool UnregisterItem(const TId& id) override { return _itemByIdMap.erase(id) > 0; }

  void Reset() override {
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
class AutoIdMapper : public IdMapper<TId, TItem>, public IAutoIdMapper<TId, TItem> {
 public:
  TId RegisterItem(TItem item) override {
    const TId id = GetNextId();
    this->Store(id, std::move(item));
    return id;
  }

 protected:
  virtual TId GetNextId() = 0;
};

template <class TId, class TItem>
class ManualIdMapper : public IdMapper<TId, TItem>, public IManualIdMapper<TId, TItem> {
 public:
  void RegisterItem(const TId& id, TItem item) override { this->Store(id, std::move(item)); }
};

}  // namespace CV::Framework::Core::Toolkit::IdMapping
