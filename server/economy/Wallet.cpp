/*
 * Changes a player's currencies, experience and items in the account and pushes the new totals at
 * once. Giving and taking amounts meet in one shared step, which first credits the energy earned
 * by waiting and then applies the amounts with a sign. Energy is derived from the time it was last
 * counted, so the regular tick edits the account only when a point is due. When the whole state is
 * pushed, the refill has to come first, or the balances sent would be out of date.
 */
#include "server/economy/Wallet.h"

#include "protocol/common/InventoryCommands.h"
#include "protocol/common/PlayerCommands.h"
#include "server/core/Settings.h"
#include "server/economy/Products.h"
#include "server/economy/Profile.h"

namespace Plumtide::Server {
namespace {

using namespace Nio;

/// Marks the items that are townspeople.
constexpr int NpcRequirement = 2048;

// A balance too large for the wire's int is shown as the largest int instead of wrapping around.
// Negative numbers pass unchanged, which the -1 for full energy relies on.
int Narrow(std::int64_t count) {
  return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

GameItem GameItemOf(int id, int type, const std::string& asset) {
  return {.id = id,
          .typeString = std::to_string(type),
          .status = GameItem::Status::active,
          .typeId = type,
          .gameId = GameId,
          .assetName = asset};
}

}  // namespace

Amounts operator*(const Amounts& amounts, std::int64_t factor) {
  Amounts product;
  for (const auto& [currency, count] : amounts) product[currency] = count * factor;
  return product;
}

void Wallet::Initialize() { EverySecond(this, &Wallet::Tick); }

void Wallet::PushState(Account& player) {
  RefillEnergy(player);
  PushBalances(player);
  PushItemCatalog(player);
  PushInventory(player);
}

std::int64_t Wallet::Balance(const Account& player, const std::string& currency) {
  const std::int64_t* count = Find(player.Balances, currency);
  return count != nullptr ? *count : 0;
}

bool Wallet::CanAfford(const Account& player, const Amounts& price) {
  return std::ranges::all_of(price, [&](const auto& line) { return Balance(player, line.first) >= line.second; });
}

void Wallet::Give(Account& player, const Amounts& amounts, std::int64_t experience) {
  // The level is read before the experience is added, so a gain that leads from level 3 to 5
  // raises the event for 4 and then for 5. The amounts are already in the account by then, so
  // handlers see the new balances.
  const int before = LevelOf(player);
  player.Experience += experience;
  Change(player, amounts, 1);
  for (int level = before + 1; level <= LevelOf(player); ++level) LevelReached.Raise(player, level);
}

void Wallet::Give(Account& player, const Bundle& bundle) {
  if (bundle.Item != 0) GiveItem(player, bundle.Item);
  if (!bundle.Gives.empty()) Give(player, bundle.Gives);
}

std::int64_t Wallet::GiveItem(Account& player, int itemId) {
  SAddGameItem added;
  // Each copy gets an instance id of its own, so the same item given twice makes two entries. The
  // client is told of the instance before the event lets other modules react to it.
  added.itemInstanceId = player.NextId();
  added.itemId = itemId;
  player.Items[added.itemInstanceId] = itemId;
  _sockets->Push(player.Id, added);
  ItemGiven.Raise(player, itemId);
  return added.itemInstanceId;
}

bool Wallet::Take(Account& player, const Amounts& price) {
  // Every line of the price is checked before the first is subtracted, so a price in two
  // currencies cannot take one and then fail on the other. An empty price succeeds and pushes
  // nothing.
  if (!CanAfford(player, price)) return false;
  if (!price.empty()) Change(player, price, -1);
  return true;
}

void Wallet::Change(Account& player, const Amounts& amounts, int sign) {
  // This must come before the amounts change. While energy is full the time of the last count may
  // be long past, and spending first would turn all that waiting into points and hand the energy
  // straight back.
  RefillEnergy(player);
  for (const auto& [name, count] : amounts) {
    const CurrencyInfo& currency = _world->Currency(name);
    player.Balances[name] += sign * count;
    // Components are each sent in a message of their own; the other currencies travel with the
    // balances below.
    if (!currency.IsComponent()) continue;
    SAddCollectableComponent total;
    total.componentId = currency.Id;
    total.count = Narrow(player.Balances[name]);
    _sockets->Push(player.Id, total);
  }
  PushBalances(player);
}

void Wallet::PushBalances(const Account& player) {
  SUpdatePlayerRating balances;
  balances.uid = player.Id;
  balances.balance = Balance(player, "Coins");
  balances.experience = player.Experience * WireExperience;
  balances.energy = Narrow(Balance(player, "Energy"));
  balances.gems = Narrow(Balance(player, "Diamonds"));
  balances.energyNextRecoveryInSec = Narrow(SecondsToNextEnergy(player));
  _sockets->Push(player.Id, balances);
}

void Wallet::PushItemCatalog(const Account& player) {
  SCollectionInfoPack pack;
  pack.componentsAll.emplace();
  for (const CurrencyInfo& currency : _world->Currencies) {
    if (currency.IsComponent()) pack.componentsAll->push_back({.id = currency.Id, .assetName = currency.Asset});
  }
  pack.gameItemsAll.emplace();
  for (const ItemInfo& item : _world->Items) pack.gameItemsAll->push_back(GameItemOf(item.Id, item.Type, item.Asset));
  for (const NpcInfo& npc : _world->Npcs) {
    GameItem& item = pack.gameItemsAll->emplace_back(GameItemOf(npc.Id, npc.TypeId, npc.Asset));
    // The client finds the portrait by this.
    item.typeString = npc.Asset;
    item.accountRequirement = NpcRequirement;
    item.lpsId = Profile::FriendshipSegment;
  }
  // These lists are set but empty, since the wallet has nothing to put in them.
  pack.collectionsAll.emplace();
  pack.collectionBundlesAll.emplace();
  pack.gameItemThemesAll.emplace();
  pack.gameItemBundlesAll.emplace();
  pack.collectionsAllCount.emplace();
  pack.gameItemCategories.emplace();
  _sockets->Push(player.Id, pack);
}

void Wallet::PushInventory(const Account& player) {
  SInventory inventory;
  inventory.items.emplace();
  // Townspeople are in every player's inventory without being stored in the account. Their
  // instance ids come from FriendIdOf, so the one with id 7 is instance 1000007.
  for (const NpcInfo& npc : _world->Npcs) inventory.items->push_back({FriendIdOf(npc), npc.Id});
  for (const auto& [instance, item] : player.Items) inventory.items->push_back({instance, item});
  inventory.components.emplace();
  for (const CurrencyInfo& currency : _world->Currencies) {
    if (currency.IsComponent()) inventory.components->emplace(currency.Id, Narrow(Balance(player, currency.Name)));
  }
  inventory.itemsDeprecated.emplace();
  inventory.collections.emplace();
  inventory.activeItems.emplace();
  inventory.activeItemsByType.emplace();
  inventory.collectionsCount.emplace();
  _sockets->Push(player.Id, inventory);
}

void Wallet::RefillEnergy(Account& player) {
  const auto& [limit, secondsPerPoint] = _world->Start.Energy;
  const std::int64_t missing = std::max<std::int64_t>(limit - Balance(player, "Energy"), 0);
  // Only whole points are earned, and never more than are missing. With 60 seconds per point, 150
  // seconds of waiting earn 2 points and move the count on by 120, so the other 30 still count
  // towards the next. A balance above the limit is missing nothing and keeps its surplus. Once
  // full, the count starts again from now.
  const std::int64_t earned = std::clamp<std::int64_t>((Now() - player.EnergyCountedAt) / secondsPerPoint, 0, missing);
  player.Balances["Energy"] += earned;
  player.EnergyCountedAt = earned == missing ? Now() : player.EnergyCountedAt + earned * secondsPerPoint;
}

void Wallet::Tick(const Account& player) {
  if (Balance(player, "Energy") >= _world->Start.Energy.Limit || SecondsToNextEnergy(player) > 0) return;
  RefillEnergy(_store->Edit(player.Id));
  PushBalances(player);
}

std::int64_t Wallet::SecondsToNextEnergy(const Account& player) const {
  const auto& [limit, secondsPerPoint] = _world->Start.Energy;
  return Balance(player, "Energy") >= limit
             ? -1
             : std::max<std::int64_t>(player.EnergyCountedAt + secondsPerPoint - Now(), 0);
}

}  // namespace Plumtide::Server
