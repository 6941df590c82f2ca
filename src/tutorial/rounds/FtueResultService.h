#pragma once

#include "game/results/IResultService.h"
#include "tutorial/rounds/IFtueResultService.h"

namespace CV::Framework::Shop::Data::Entities {
class Bundle;
}

namespace Plumtide::Services::FTUE {

using Clubhouse::Catalog::Domain::CurrencyType;

/// What a tutorial round has won, as the round writes it and its results read it. The results scene is given the
/// round's own holder.
class FtueResultService final : public Object,
                                public Plumtide::Game::Results::IResultService,
                                public IFtueResultService {
 public:
  DESCRIBE_BASES(FtueResultService, IResultService)

  const std::vector<std::vector<int>>& BingoRanksPerCard() const override { return _bingoRanksPerCard; }
  const OrderedMap<CurrencyType, std::int64_t>& Currencies() const override { return _currencies; }
  std::shared_ptr<CV::Framework::Shop::Data::Entities::ShopEntity> ItemPrizeBundle() const override {
    return _itemPrizeBundle;
  }
  /// The tutorial makes no friends.
  const std::optional<Plumtide::Game::Results::FriendsRewardInfo>& FriendsRewardInfo() const override {
    return _friendsRewardInfo;
  }
  /// The bundle that the stage's claim pays, whose items the results script compares with the currencies.
  const std::shared_ptr<CV::Framework::Shop::Data::Entities::Bundle>& FtueInstantBundle() const {
    return _ftueInstantBundle;
  }

  void SetBingoRanksPerCard(std::vector<std::vector<int>> ranks) { _bingoRanksPerCard = std::move(ranks); }
  void SetCurrencies(OrderedMap<CurrencyType, std::int64_t> currencies) { _currencies = std::move(currencies); }
  void SetItemPrizeBundle(std::shared_ptr<CV::Framework::Shop::Data::Entities::ShopEntity> bundle) {
    _itemPrizeBundle = std::move(bundle);
  }
  void SetFriendsRewardInfo(std::optional<Plumtide::Game::Results::FriendsRewardInfo> info) {
    _friendsRewardInfo = std::move(info);
  }
  void SetFtueInstantBundle(std::shared_ptr<CV::Framework::Shop::Data::Entities::Bundle> bundle) {
    _ftueInstantBundle = std::move(bundle);
  }

 private:
  std::vector<std::vector<int>> _bingoRanksPerCard;
  OrderedMap<CurrencyType, std::int64_t> _currencies;
  std::shared_ptr<CV::Framework::Shop::Data::Entities::ShopEntity> _itemPrizeBundle;
  std::optional<Plumtide::Game::Results::FriendsRewardInfo> _friendsRewardInfo;
  std::shared_ptr<CV::Framework::Shop::Data::Entities::Bundle> _ftueInstantBundle;
};

}  // namespace Plumtide::Services::FTUE
