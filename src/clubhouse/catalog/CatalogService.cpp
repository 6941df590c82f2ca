/*
 * Builds the catalog when the client has loaded and then keeps its items up to date from three
 * sources: completed purchases, the prize pools of GameModesSync messages and game items added to
 * the inventory. Changes are written to the item entities held by CatalogServiceModel, which other
 * readers share. Purchases are looked up by bundle in the buyable sections, prizes by club item in
 * the prize section.
 */
#include "clubhouse/catalog/CatalogService.h"

#include <algorithm>
#include <stdexcept>

#include "clubhouse/catalog/CatalogBuilder.h"
#include "clubhouse/catalog/domain/PTDCategoryType.h"
#include "framework/config/user/UserConfigMessages.h"
#include "framework/core/extensions/EnumerableExtensions.h"
#include "framework/core/logging/PTDLogType.h"
#include "game/modes/messages/GameModesSync.h"
#include "platform/core/EngineLog.h"
#include "platform/tasks/Waits.h"
#include "shop/ShopSignals.h"
#include "social/friends/IFriendServiceModel.h"

using CV::Framework::UserConfig::Core::Signals::ClientLoadedSignal;
namespace PTDCategoryType = Plumtide::Services::Clubhouse::Catalog::Domain::PTDCategoryType;
using Plumtide::PlatformClient::Extensions::FirstOrNull;
using Plumtide::PlatformClient::Messages::Sync::Lobby::GameModesSync;
using Plumtide::Services::Clubhouse::Catalog::Domain::Data::CatalogItemData;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogCollectionPtr;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr;
using Plumtide::Services::Clubhouse::Catalog::Signals::CatalogEntitiesLoaded;

namespace Plumtide::Services::Clubhouse::Catalog {
namespace {

namespace Shop = CV::Framework::Shop;

// Null if no item matches; of several matches, the first in collection order.
template <class Predicate>
CatalogItemPtr FindItem(const std::vector<CatalogCollectionPtr>& collections, const Predicate& matches) {
  for (const CatalogCollectionPtr& collection : collections) {
    for (const CatalogItemPtr& item : collection->CatalogItemEntities) {
      if (matches(item->CatalogItemData)) return item;
    }
  }
  return nullptr;
}

bool IsGameItem(const Shop::RawProduct& product) {
  return product.info.type == Shop::Data::Raw::ProductType::Merchandise &&
         product.info.subtype == static_cast<int>(Shop::MerchandiseType::GameItem);
}

}  // namespace

void CatalogService::Initialize() {
  _signalSubscriber->Subscribe(_listening, this, &CatalogService::OnBuyComplete);
  _signalSubscriber->Subscribe<ClientLoadedSignal>(_listening, this, &CatalogService::OnClientLoaded);
  _messageSubscriber->Subscribe(
      _listening, [this](const GameModesSync& sync) { ApplyPrizePools(Nio::OrEmpty(sync.PrizePoolConfigs)); });
  _inventoryService->GameItemAdded.Subscribe(_listening, [this](std::int64_t id) { OnGameItemAdded(id); });
}

Task<> CatalogService::OnClientLoaded() {
  // The builder is given the inventory, so the club items must be in it first.
  co_await WaitUntil([this] { return _inventoryService->ClubItemsInitialized(); });
  if (!_catalogServiceModel->IsInitialized()) {
    const auto category = FindCatalogCategory();
    // Thrown before the signal below, so nothing is told to lay out a catalog that is not there.
    if (!category) throw std::runtime_error("Can't find catalog");
    _catalogServiceModel->SetCollections(
        CatalogBuilder(*_inventoryService, _ptdProfileModel->Level()).Build(*category));
  }
  // Sent even when the catalog was built before; CatalogProxy skips the books it already has.
  _signalSender->SendEmpty<CatalogEntitiesLoaded>();
}

// Looks one level below the roots of type GameShop, and goes on to the next such root if one has
// no catalog. Null if none has.
std::shared_ptr<Shop::Data::Entities::Category> CatalogService::FindCatalogCategory() const {
  for (const auto& root : _shopModel->RootCategories()) {
    if (root->Type != Shop::Data::Raw::CategoryType::GameShop) continue;
    const auto isCatalog = [](const auto& category) { return category->Type == PTDCategoryType::Catalog; };
    if (auto catalog = FirstOrNull(root->Subcategories(), isCatalog)) return catalog;
  }
  return nullptr;
}

void CatalogService::BuyItem(std::int64_t bundleId, std::int64_t priceId, BuyCallback callback) {
  // Stored before the call, so that a result that comes at once finds its callback. The completion
  // signal's ProductId is matched against this bundle id.
  _itemBuyCallbacks[bundleId] = std::move(callback);
  _shopService->Buy(bundleId, priceId,
                    {.Location = Shop::ShopLocations::Clubhouse, .DeliveryType = Nio::DeliveryType::mail});
}

void CatalogService::OnBuyComplete(const Shop::BuyCompleteSignal& signal) {
  // Counted before the callback runs, so that it sees the new amount.
  if (signal.Success) CountPurchase(signal);
  // Taken out first, so that the callback may buy the same bundle again.
  if (const auto waiting = _itemBuyCallbacks.extract(signal.ProductId)) waiting.mapped()(signal);
}

void CatalogService::CountPurchase(const Shop::BuyCompleteSignal& signal) {
  const bool listsGameItem = std::ranges::any_of(signal.Products, IsGameItem);
  // A list without a game item is some other purchase. An empty list tells nothing, so the bundle
  // is still looked up, and a miss then goes unlogged.
  if (!listsGameItem && !signal.Products.empty()) return;

  const auto item = FindItem(_catalogServiceModel->AllBuyableCatalogEntities(),
                             [&](const CatalogItemData& data) { return data.BundleId == signal.ProductId; });
  if (item) {
    item->OwnedAmount = *item->OwnedAmount + 1;
  } else if (listsGameItem) {
    EngineLog::Error(fmt::format("Tried to update a bought item that was not found in catalog with product id: {}",
                                 signal.ProductId));
  }
}

// The pools are taken by value, so that they outlast the message during the wait. They can arrive
// before the catalog is built.
Task<> CatalogService::ApplyPrizePools(std::vector<Nio::PrizePoolConfig> pools) {
  co_await WaitUntil([this] { return _catalogServiceModel->IsInitialized(); });
  if (pools.empty()) CVLog::LogError(PTDLogType::Game, "No prize pools received");
  for (const Nio::PrizePoolConfig& pool : pools) {
    for (const auto& prize : Nio::OrEmpty(pool.prizes)) ApplyPrize(prize);
  }
}

void CatalogService::ApplyPrize(const Nio::PrizePoolConfig::Prize& prize) {
  const CatalogItemPtr item = FindPrize(prize.gameItem);
  if (!item) {
    return CVLog::LogWarning(
        PTDLogType::Game,
        "Received prize from game prize pool that is not in the catalog prize section.\nGameItemId: {0}",
        prize.gameItem);
  }
  // An npc of 0 or less means the prize has none. An unknown one is logged, and the levels are
  // still set, with a null friend.
  const auto npc = prize.npc > 0 ? _friendServiceModel->GetNpcFriend(prize.npc) : nullptr;
  if (prize.npc > 0 && !npc) {
    CVLog::LogError(PTDLogType::Game,
                    "Couldn't find npc attached to prize in prize pool\nPrize Item Id: {0}\nNpcId: {1}", prize.gameItem,
                    prize.npc);
  }
  item->SetPrizeData(prize.playerLvl, npc, prize.npcLvl);
}

// Before the catalog is built no prize is found, and nothing is counted here.
void CatalogService::OnGameItemAdded(std::int64_t clubItemId) {
  if (const CatalogItemPtr prize = FindPrize(clubItemId)) prize->OwnedAmount = *prize->OwnedAmount + 1;
}

CatalogItemPtr CatalogService::FindPrize(std::int64_t clubItemId) const {
  return FindItem(_catalogServiceModel->CollectionsOf(PTDCategoryType::PrizePool),
                  [clubItemId](const CatalogItemData& data) { return data.ClubItemData->Id == clubItemId; });
}

}  // namespace Plumtide::Services::Clubhouse::Catalog
