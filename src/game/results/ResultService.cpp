/*
 * Gathers what a round has won from the server's GameOverSync and holds it for the result screens.
 * OnGameOver drops the previous round's winnings, adds up the rewards by currency, looks up the
 * first-place item and records changed friendships.
 */
#include "game/results/ResultService.h"

#include "framework/core/logging/PTDLogType.h"
#include "framework/core/messages/MessageBus.h"
#include "shop/catalog/IShopModel.h"
#include "social/friends/IFriendshipLevels.h"
#include "ui/bag/IInventoryService.h"

using Plumtide::PlatformClient::Handlers::Sync::Game::Domain::GameReward;
using Plumtide::PlatformClient::Messages::Sync::Game::GameOverSync;
using Plumtide::PlatformClient::Messages::Sync::Lobby::Domain::FriendshipLevelDto;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Game::Results {

void ResultService::Initialize() { _messageSubscriber->Subscribe(_listening, this, &ResultService::OnGameOver); }

void ResultService::OnGameOver(const GameOverSync& sync) {
  _currencies.clear();
  _itemPrizeBundle = nullptr;
  _friendsRewardInfo.reset();

  // A consolation reward replaces the regular one: the sync's own coins and first-place product
  // are then ignored.
  if (sync.ConsolationReward) {
    AddReward(*sync.ConsolationReward);
  } else {
    AddReward({.Coins = sync.Coins, .Gems = sync.Diamonds, .Energy = sync.Energy, .Collectibles = sync.Collectibles});
    if (sync.FirstPlaceRewardProductId != 0) FindItemPrize(sync.FirstPlaceRewardProductId);
  }
  // Without friend records the friendship rewards are not looked at either.
  if (sync.Friends.empty()) return;
  ApplyFriendships(sync.Friends);
  if (sync.FriendshipRewards) AddReward(*sync.FriendshipRewards);
}

void ResultService::AddReward(const GameReward& reward) {
  // Adding rather than assigning lets a second reward join the first: 50 coins from the round and
  // 20 from friendships make 70. The test keeps currencies with nothing won out of the map.
  if (reward.Coins > 0) _currencies[CurrencyType::Coins] += reward.Coins;
  if (reward.Gems > 0) _currencies[CurrencyType::Diamonds] += reward.Gems;
  if (reward.Energy > 0) _currencies[CurrencyType::Energy] += reward.Energy;
  if (!reward.Collectibles) return;
  for (const auto& [id, amount] : *reward.Collectibles) _currencies[_inventory->GetCurrencyType(id)] += amount;
}

void ResultService::FindItemPrize(std::int64_t productId) {
  _itemPrizeBundle = _shopModel->TryGetEntity(productId);
  if (!_itemPrizeBundle) {
    CVLog::LogError(PTDLogType::Results, "Won first bingo prize but couldn't find shop entity with id: {0}", productId);
  }
}

void ResultService::ApplyFriendships(const std::vector<FriendshipLevelDto>& records) {
  Results::FriendsRewardInfo info;
  for (const FriendshipLevelDto& record : records) {
    // The model logs those that it cannot update.
    const Services::Friends::Domain::FriendPtr changed = _friendModel->GetFriend(record.FriendId);
    // Skipping before both push_backs keeps the two lists in step.
    if (!changed || !changed->Friendship) continue;
    info.NewFriends.push_back(changed);
    info.OldFriendshipLevels.push_back(*changed->Friendship);
  }
  // Comes after the loop, so that the levels copied there are those from before the update. It
  // gets every record, including those skipped above.
  _friendModel->UpdateFriendLevels(records);
  if (!info.NewFriends.empty()) _friendsRewardInfo = std::move(info);
}

}  // namespace Plumtide::Game::Results
