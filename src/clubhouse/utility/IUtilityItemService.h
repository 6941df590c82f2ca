#pragma once

#include <memory>

#include "framework/core/signals/Signal.h"
#include "platform/core/Callback.h"
#include "platform/core/OrderedMap.h"
#include "ui/bag/ClubItemData.h"

namespace Plumtide::Services::Clubhouse {

/// After each login, once the utility items are known.
struct UtilityItemsInitialized : Signal {
  DESCRIBE_BASES(UtilityItemsInitialized, Signal)
};

class IUtilityItemServiceModel {
 public:
  /// By club item id.
  using Items = OrderedMap<std::int64_t, std::shared_ptr<Catalog::Domain::UtilityItemData>>;

  virtual ~IUtilityItemServiceModel() = default;
  virtual const Items& UtilityItems() const = 0;
};

class IUtilityItemService {
 public:
  virtual ~IUtilityItemService() = default;
  /// Pays the item's supplies for what it produces. Uses of one item are answered in their order.
  virtual void UseUtilityItem(std::int64_t itemId, Callback<void(bool)> callback) = 0;
};

}  // namespace Plumtide::Services::Clubhouse
