#pragma once

#include <optional>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "social/friends/domain/Friend.h"
#include "ui/currency/CurrencyType.h"

namespace CV::Framework::Shop::Data::Entities {
class ShopEntity;
}

namespace Plumtide::Game::Results {

/// The friendships that a round has changed. Both lists are in the same order.
struct FriendsRewardInfo {
  /// As they are now.
  std::vector<Services::Friends::Domain::FriendPtr> NewFriends;
  std::vector<Services::Friends::Domain::FriendshipLevel> OldFriendshipLevels;
};

/// What the player has won in the last round, until the next one ends. The tutorial has a scripted one.
class IResultService {
 public:
  virtual ~IResultService() = default;

  /// For each card, the ranks of its bingos in the order in which they were won.
  virtual const std::vector<std::vector<int>>& BingoRanksPerCard() const = 0;
  /// Only those of which something was won.
  virtual const OrderedMap<Services::Clubhouse::Catalog::Domain::CurrencyType, std::int64_t>& Currencies() const = 0;
  /// Null unless the player has won the prize of first place.
  virtual std::shared_ptr<CV::Framework::Shop::Data::Entities::ShopEntity> ItemPrizeBundle() const = 0;
  virtual const std::optional<Results::FriendsRewardInfo>& FriendsRewardInfo() const = 0;
};

}  // namespace Plumtide::Game::Results
