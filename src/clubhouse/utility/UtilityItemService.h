/*
 * Splits utility items into a model that holds the list and a service that fills it. Readers get a
 * const view of the list, while the service adds and clears through the concrete model. The
 * service keeps two maps of its own, one from club item id to bundle for starting a use, and one
 * from bundle id to waiting callbacks for finishing it.
 */
#pragma once

#include <deque>
#include <map>

#include "clubhouse/utility/IUtilityItemService.h"
#include "framework/core/clearable/IClearable.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "ui/bag/IInventoryService.h"

namespace CV::Framework::Customization {
class InventoryManager;
}
namespace CV::Framework::Shop::Data::Entities {
class Bundle;
}
namespace CV::Framework::Shop {
class IShopModel;
class IShopService;
struct BuyCompleteSignal;
}  // namespace CV::Framework::Shop

namespace Plumtide::Services::Clubhouse {
using CV::Framework::Clearable::IClearable;

class UtilityItemServiceModel final : public IUtilityItemServiceModel, public IClearable {
 public:
  DESCRIBE_BASES(UtilityItemServiceModel, IUtilityItemServiceModel, IClearable)

  const Items& UtilityItems() const override { return _items; }
  // The entry shares ownership of the data, so an item that a reader still holds outlives a Clear.
  void AddUtilityItem(const std::shared_ptr<Catalog::Domain::UtilityItemData>& data) { _items.emplace(data->Id, data); }
  void Clear() override { _items.clear(); }

 private:
  Items _items;
};

/// To the server, using a utility item is buying a bundle whose price requires the item. This reads those bundles
/// after each login, and buys them.
class UtilityItemService final : public Object, public IUtilityItemService, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(UtilityItemService, IUtilityItemService)

  void Initialize() override;
  // Ends both signal subscriptions, so neither a client load nor a finished purchase reaches the
  // service after this.
  void Dispose() override { _listening.Renew(); }
  // Without a bundle or a price the callback gets false before the call returns; otherwise it gets
  // the result when the purchase completes.
  void UseUtilityItem(std::int64_t itemId, Callback<void(bool)> callback) override;

 private:
  void InitializeUtilityItemBundles();
  void ReadBundles();
  void OnBuyComplete(const CV::Framework::Shop::BuyCompleteSignal& signal);

  Inject<IInventoryService> _inventoryService;
  Inject<CV::Framework::Customization::InventoryManager> _inventoryManager;
  // Injected as the concrete class, because the service needs AddUtilityItem and Clear.
  Inject<UtilityItemServiceModel> _model;
  Inject<CV::Framework::Shop::IShopModel> _shopModel;
  Inject<CV::Framework::Shop::IShopService> _shopService;
  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Scope _listening{this};
  // By club item id. The shared ownership keeps a bundle alive until ReadBundles next clears the
  // map, even if the shop has dropped it by then.
  std::map<std::int64_t, std::shared_ptr<CV::Framework::Shop::Data::Entities::Bundle>> _utilityItemIdToBundle;
  /// By bundle id, oldest first.
  std::map<std::int64_t, std::deque<Callback<void(bool)>>> _useCallbacks;
};

}  // namespace Plumtide::Services::Clubhouse
