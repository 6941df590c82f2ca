/*
 * Turns the shop's utility item bundles into a list of usable items, and a use into a purchase.
 * After the client has loaded, the bundles are read into a map by club item id, the model is
 * filled from the items that have a bundle there, and a signal tells that the list is ready.
 * UseUtilityItem finds the bundle in that map, queues the callback under the bundle's id and buys;
 * OnBuyComplete hands the result to the oldest callback waiting under that id.
 */
#include "clubhouse/utility/UtilityItemService.h"

#include "clubhouse/catalog/domain/PTDCategoryType.h"
#include "clubhouse/customization/InventoryManager.h"
#include "clubhouse/items/ClubItemDataExtension.h"
#include "framework/config/user/UserConfigMessages.h"
#include "framework/core/logging/PTDLogType.h"
#include "shop/IShopService.h"
#include "shop/ShopSignals.h"
#include "shop/catalog/IShopModel.h"

using CV::Framework::UserConfig::Core::Signals::ClientLoadedSignal;

namespace ClubItemDataExtension = Plumtide::Scenes::Clubhouse::Extensions::ClubItemDataExtension;
namespace PTDCategoryType = Plumtide::Services::Clubhouse::Catalog::Domain::PTDCategoryType;
using CV::Framework::Shop::Data::Entities::Bundle;
using CV::Framework::Shop::Data::Entities::EntityList;
using CV::Framework::Shop::Data::Entities::FirstOfType;
using CV::Framework::Shop::Data::Entities::Price;
using Plumtide::Services::Clubhouse::Catalog::Domain::UtilityItemData;

namespace Plumtide::Services::Clubhouse {
namespace {

using namespace CV::Framework::Shop;

// Looked up on both sides of a bundle: in its price for what a use costs, and in its content for
// what a use gives.
constexpr MerchandiseType Component = MerchandiseType::CollectableComponent;

/// The club item that the bundle belongs to. None, after an error line, if the bundle is malformed.
std::optional<std::int64_t> ItemIdOf(const Bundle& bundle) {
  // The order of the checks matters: those after the first read prices.front(), which exists only
  // once the single price is established.
  const auto prices = bundle.Prices();
  const auto content = bundle.Items();
  if (prices.size() != 1) {
    CVLog::LogError(PTDLogType::Clubhouse,
                    "Utility item bundle found with incorrect number of prices. Bundle needs to have 1 price. "
                    "Bundle ID: {0}",
                    bundle.Id);
  } else if (const auto item = FirstOfType(prices.front()->Requirements(), MerchandiseType::GameItem); !item) {
    CVLog::LogError(PTDLogType::Clubhouse,
                    "Utility item bundle found with no requirement with type {0} to refer to a club item id. "
                    "Bundle ID: {1}",
                    MerchandiseType::GameItem, bundle.Id);
  } else if (!FirstOfType(prices.front()->Items(), Component)) {
    CVLog::LogError(PTDLogType::Clubhouse,
                    "Utility item bundle found with no collectable price component with currency type {0}. "
                    "Bundle ID: {1}",
                    Component, bundle.Id);
  } else if (content.empty() || content.front()->Type != Component) {
    CVLog::LogError(PTDLogType::Clubhouse,
                    "Utility item bundle found with no generating item component with currency type {0}. "
                    "Bundle ID: {1}",
                    Component, bundle.Id);
  } else {
    return item->ExternalItemId;
  }
  return std::nullopt;
}

}  // namespace

void UtilityItemService::Initialize() {
  // The signal type follows from the handler's parameter here; the handler below takes none, so
  // its signal has to be named.
  _signalSubscriber->Subscribe(_listening, this, &UtilityItemService::OnBuyComplete);
  _signalSubscriber->Subscribe<ClientLoadedSignal>(_listening, this, &UtilityItemService::InitializeUtilityItemBundles);
}

void UtilityItemService::InitializeUtilityItemBundles() {
  _model->Clear();
  ReadBundles();
  for (const auto& gameItem : _inventoryManager->AllItems()) {
    const auto* bundle = Find(_utilityItemIdToBundle, gameItem.Id);
    // Leaves out items without a utility bundle and those with an account requirement other than
    // 0.
    if (bundle == nullptr || gameItem.AccountRequirement != 0) continue;
    // ItemIdOf let in only bundles whose single price has a component and whose content begins
    // with one, so the front elements and the result of FirstOfType are used here without a test.
    const auto produced = (*bundle)->Items().front();
    const auto data = std::make_shared<UtilityItemData>();
    ClubItemDataExtension::Fill(*data, gameItem);
    data->SupplyCost = static_cast<int>(FirstOfType((*bundle)->Prices().front()->Items(), Component)->Amount);
    data->ConsumableId = _inventoryService->GetCurrencyType(produced->ExternalItemId);
    data->GeneratedAmount = static_cast<int>(produced->Amount);
    _model->AddUtilityItem(data);
  }
  // Sent after the model is filled, so that listeners find the new list; it is sent even if no
  // item was added.
  _signalSender->SendEmpty<UtilityItemsInitialized>();
}

void UtilityItemService::ReadBundles() {
  // The emplace below keeps an entry that already exists, so without this a bundle from an earlier
  // load would win over the new one. For the same reason, the first of two bundles for one item is
  // the one kept.
  _utilityItemIdToBundle.clear();
  for (const auto& root : _shopModel->RootCategories()) {
    for (const auto& category : root->Subcategories()) {
      if (root->Type != Data::Raw::CategoryType::GameShop || category->Type != PTDCategoryType::UtilityItems) continue;
      for (const auto& bundle : category->Bundles()) {
        if (const auto itemId = ItemIdOf(*bundle)) _utilityItemIdToBundle.emplace(*itemId, bundle);
      }
    }
  }
}

void UtilityItemService::UseUtilityItem(std::int64_t itemId, Callback<void(bool)> callback) {
  const auto* bundle = Find(_utilityItemIdToBundle, itemId);
  // An update of the shop may have taken the price away.
  const auto prices = bundle != nullptr ? (*bundle)->Prices() : EntityList<Price>();
  // The callback runs before this method returns, and nothing is queued or bought.
  if (prices.empty()) return callback(false);
  // Queued before the purchase starts, so that a completion raised from within Buy would still
  // find it. The key is the bundle's id, which the completion signal carries, and not the club
  // item's id.
  _useCallbacks[(*bundle)->Id].push_back(std::move(callback));
  _shopService->Buy(**bundle, *prices.front(),
                    {.Location = ShopLocations::Clubhouse, .DeliveryType = Nio::DeliveryType::direct});
}

void UtilityItemService::OnBuyComplete(const BuyCompleteSignal& signal) {
  auto* waiting = Find(_useCallbacks, signal.ProductId);
  // Purchases of other products raise the same signal and are passed over here.
  if (waiting == nullptr) return;
  const Callback<void(bool)> oldest = waiting->front();
  // The queue is updated before the callback runs, because the callback may start another use and
  // change the same queue. With A and B waiting for one bundle, the first completion calls A, and
  // the second calls B and drops the entry. An empty queue is never left behind, which is why
  // front() needs no test.
  waiting->pop_front();
  if (waiting->empty()) _useCallbacks.erase(signal.ProductId);
  oldest(signal.Success);
}

}  // namespace Plumtide::Services::Clubhouse
