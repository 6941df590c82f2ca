// The rules of the lobby's panels that hold without a screen: prices, power-up rolls, party readiness and hearts.

#include <gmock/gmock.h>

#include "game/lobby/ui/CardSelection.h"
#include "game/lobby/ui/FriendsPanel.h"
#include "game/lobby/ui/PowerUpPanel.h"
#include "social/friends/FriendAvatarComponentView.h"
#include "social/friends/domain/User.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::LiveAmount;
using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCostData;
using Plumtide::Services::Friends::Domain::FriendInParty;
using Plumtide::Services::Friends::Domain::FriendInPartyPtr;

namespace Plumtide::Scenes::Lobby {
namespace {

using Services::Friends::FriendAvatarComponentView;

// Hands out shared balances, so a price made from one follows later changes to the wallet.
struct Wallet {
  // A currency other than coins gets the diamonds.
  LiveAmount Live(CurrencyType currency) { return currency == CurrencyType::Coins ? coins : diamonds; }

  std::shared_ptr<ReactiveProperty<std::int64_t>> coins = std::make_shared<ReactiveProperty<std::int64_t>>();
  std::shared_ptr<ReactiveProperty<std::int64_t>> diamonds = std::make_shared<ReactiveProperty<std::int64_t>>();
};

/// A pack that costs 100 coins or 5 diamonds a card.
std::shared_ptr<ReactiveCostQueue> PricesFor(Wallet& wallet, int cards) {
  // The order is the order of preference: coins are tried before diamonds. Three cards cost 300
  // coins or 15 diamonds.
  return Make<ReactiveCostQueue>(std::vector<CostPtr>{
      Make<ReactiveCostData>(CurrencyType::Coins, wallet.Live(CurrencyType::Coins), 100 * cards),
      Make<ReactiveCostData>(CurrencyType::Diamonds, wallet.Live(CurrencyType::Diamonds), 5 * cards)});
}

TEST(CardPrices, EachEntryPaysInTheFirstCurrencyThatTheWalletAffords) {
  Wallet wallet;
  *wallet.coins = 150;
  *wallet.diamonds = 20;
  // With 150 coins one card costs 100 and is paid in coins. Two cards would need 200 and three
  // 300, so these turn to diamonds, at 10 and 15. Each queue is checked against the full wallet:
  // both diamond prices count as affordable although together they come to 25 of the 20 held.
  const std::vector queues{PricesFor(wallet, 1), PricesFor(wallet, 2), PricesFor(wallet, 3)};
  // Reads the costs anew at each call, so the same lambda serves before and after the wallet
  // changes.
  const auto used = [&] {
    std::vector<std::pair<CurrencyType, std::int64_t>> costs;
    for (const auto& queue : queues) costs.emplace_back((*queue->UsedCost())->CurrencyType, (*queue->UsedCost())->Cost);
    return costs;
  };
  using enum CurrencyType;
  EXPECT_THAT(used(), testing::ElementsAre(std::pair{Coins, 100}, std::pair{Diamonds, 10}, std::pair{Diamonds, 15}));
  EXPECT_TRUE(*queues[2]->CanAffordAny());

  // The price follows the wallet, and with nothing left shows the last currency.
  *wallet.coins = 0;
  *wallet.diamonds = 0;
  EXPECT_THAT(used(), testing::ElementsAre(std::pair{Diamonds, 5}, std::pair{Diamonds, 10}, std::pair{Diamonds, 15}));
  EXPECT_FALSE(*queues[0]->CanAffordAny());
  *wallet.coins = 300;
  EXPECT_THAT(used(), testing::ElementsAre(std::pair{Coins, 100}, std::pair{Coins, 200}, std::pair{Coins, 300}));
}

TEST(CardPrices, AnEntryIsLockedBelowItsPacksLevel) {
  Wallet wallet;
  // Declared before the entry, so it outlives it. The entry follows this property and does not
  // keep the value it had at the start.
  ReactiveProperty<std::int16_t> level{4};
  const auto entry = Make<CardPackEntity>(Services::Lobby::Domain::CardPackData{.Id = 3, .UnlockLevel = 5},
                                          PricesFor(wallet, 1), 1, level);
  EXPECT_FALSE(*entry->IsUnlocked());
  // The bound is inclusive: level 5 opens a pack whose unlock level is 5.
  level = 5;
  EXPECT_TRUE(*entry->IsUnlocked());
}

// The first three fields are the input, the last two what the model must answer.
struct RollCase {
  bool FirstAffordable;
  bool SecondAffordable;
  bool HasSet;
  bool IsSoftCurrency;
  bool CanAfford;
};

class PowerUpPrices : public testing::TestWithParam<RollCase> {};

TEST_P(PowerUpPrices, TheFirstRollUsesTheFirstPriceUnlessOnlyTheSecondIsAffordable) {
  const RollCase& test = GetParam();
  // A balance of 10 covers both prices below, 5 coins and 2 diamonds, while 0 covers neither.
  const auto held = [](bool affordable) {
    return std::make_shared<ReactiveProperty<std::int64_t>>(affordable ? 10 : 0);
  };
  ReactiveProperty<bool> connected{true};
  const auto model = Make<PowerUpPanelModel>(
      Make<ReactiveCostData>(CurrencyType::Coins, held(test.FirstAffordable), 5),
      Make<ReactiveCostData>(CurrencyType::Diamonds, held(test.SecondAffordable), 2), connected);
  // An empty set is enough to make the next roll a re-roll, since the model asks whether there is
  // a set and not what it holds.
  if (test.HasSet) model->SetNewPowerUps(std::make_shared<Services::Lobby::Domain::PowerUps::PowerUpSetData>());
  EXPECT_EQ(*model->IsSoftCurrency, test.IsSoftCurrency);
  EXPECT_EQ(*model->CanAfford, test.CanAfford);
}

// The third row can pay neither price and falls back to the first. In the last two a set exists,
// so the second price applies even where the first is affordable: the fourth row holds 10 coins
// and still cannot pay.
INSTANTIATE_TEST_SUITE_P(, PowerUpPrices,
                         testing::Values(RollCase{true, true, false, true, true},
                                         RollCase{false, true, false, false, true},
                                         RollCase{false, false, false, true, false},
                                         RollCase{true, false, true, false, false},
                                         RollCase{true, true, true, false, true}));

TEST(PartyReadiness, TheLeaderIsReadyOnceEveryMemberHasAccepted) {
  ReactiveCollection<FriendInPartyPtr> party;
  ReactiveProperty<int> most{3};
  ReactiveProperty<Services::Friends::UserPtr> inviter;
  ReactiveProperty<LobbyState> state;
  const auto model = Make<FriendsPanelModel>(party, most, inviter, state);
  // A party without members has nobody to wait for, so its leader is ready at once.
  EXPECT_TRUE(*model->IsOwner);
  EXPECT_TRUE(*model->ReadyToPlay);

  const auto member = std::make_shared<FriendInParty>(std::make_shared<Services::Friends::Domain::RealFriend>(
      std::make_shared<CV::Framework::Friends::User>("Ilvara", 7), nullptr));
  // A new member has not accepted yet, which alone takes the leader's readiness away.
  party.Add(member);
  EXPECT_FALSE(*model->ReadyToPlay);
  member->InvitationState = Services::Friends::Domain::InvitationState::Accepted;
  EXPECT_TRUE(*model->ReadyToPlay);

  // An inviter makes the player a guest. A guest is not ready here even though the one member has
  // accepted.
  inviter = std::make_shared<CV::Framework::Friends::User>("Ilvara", 7);
  EXPECT_FALSE(*model->IsOwner);
  EXPECT_FALSE(*model->ReadyToPlay);
}

// From 500 to 10,000 the experience grows twentyfold but the hearts only ninefold. Another
// twentyfold, to 200,000, ends at the limit of 30.
TEST(FriendshipHearts, TheirNumberGrowsSlowerThanTheExperienceAndStopsAtThirty) {
  EXPECT_EQ(FriendAvatarComponentView::HeartsFor(0), 0);
  EXPECT_EQ(FriendAvatarComponentView::HeartsFor(500), 1);
  EXPECT_EQ(FriendAvatarComponentView::HeartsFor(10'000), 9);
  EXPECT_EQ(FriendAvatarComponentView::HeartsFor(200'000), 30);
}

}  // namespace
}  // namespace Plumtide::Scenes::Lobby
