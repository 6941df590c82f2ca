/*
 * Keeps the outcome of a round for the results screen: the ranks of the bingos on each card, the
 * currencies, an item prize and the reward for friends. Other classes read these through const
 * getters. Most of the state has its setters behind private methods, while the ranks are handed in
 * from outside through SetBingoRanksPerCard, so that call has to come before a reader copies them.
 */
#pragma once

#include "game/results/IResultService.h"
#include "game/round/messages/RoundSyncs.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Network::Messages {
class IMessageSubscriber;
}
namespace CV::Framework::Shop {
class IShopModel;
}
namespace Plumtide::Services::Friends {
class IFriendshipLevels;
}
namespace Plumtide::Services::Inventory {
class IInventoryService;
}

namespace Plumtide::Game::Results {

using Services::Clubhouse::Catalog::Domain::CurrencyType;

/// Sums up what the server pays at the end of a round, and applies the friendships that the round has deepened.
class ResultService final : public Object, public IResultService, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(ResultService, IResultService)

  void Initialize() override;
  // Only the listening scope is renewed, so the results that are already stored stay readable
  // afterwards.
  void Dispose() override { _listening.Renew(); }

  // One inner list per card, and an empty one for a card without a bingo. Each getter that returns
  // a reference shows later changes too, so a reader that needs a fixed state has to copy it, as
  // the card overview does.
  const std::vector<std::vector<int>>& BingoRanksPerCard() const override { return _bingoRanksPerCard; }
  const OrderedMap<CurrencyType, std::int64_t>& Currencies() const override { return _currencies; }
  // Null when there is no item prize, which the card overview takes as no prize badge on any card.
  std::shared_ptr<CV::Framework::Shop::Data::Entities::ShopEntity> ItemPrizeBundle() const override {
    return _itemPrizeBundle;
  }
  const std::optional<Results::FriendsRewardInfo>& FriendsRewardInfo() const override { return _friendsRewardInfo; }

  /// For the game service, which has the cards.
  void SetBingoRanksPerCard(std::vector<std::vector<int>> ranks) { _bingoRanksPerCard = std::move(ranks); }

 private:
  void OnGameOver(const PlatformClient::Messages::Sync::Game::GameOverSync& sync);
  void AddReward(const PlatformClient::Handlers::Sync::Game::Domain::GameReward& reward);
  void FindItemPrize(std::int64_t productId);
  void ApplyFriendships(const std::vector<PlatformClient::Messages::Sync::Lobby::Domain::FriendshipLevelDto>& records);

  Inject<Services::Friends::IFriendshipLevels> _friendModel;
  Inject<Services::Inventory::IInventoryService> _inventory;
  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<CV::Framework::Shop::IShopModel> _shopModel;
  Scope _listening{this};
  std::vector<std::vector<int>> _bingoRanksPerCard;
  OrderedMap<CurrencyType, std::int64_t> _currencies;
  std::shared_ptr<CV::Framework::Shop::Data::Entities::ShopEntity> _itemPrizeBundle;
  std::optional<Results::FriendsRewardInfo> _friendsRewardInfo;
};

}  // namespace Plumtide::Game::Results
